/*
 * Tests the window and run that print several register documents together: one combined PDF, one
 * PDF for each class, a print job and a preview, each checked against what a class prints alone.
 * Each test writes generated class documents into a fresh temporary folder, opens a
 * PrintSeveralWindow over them and drives it by clicks and keys. DialogService and PrintDialogs
 * run scripted, so queued file names, buttons and print answers are used instead of real dialogs,
 * and the dialogs and messages shown are recorded for checking. init resets settings, scripts and
 * a PrintSetup fixed to A4 landscape before every test function, and cleanup drops them again with
 * the folder. Pages are compared by their extracted text and by a low-resolution greyscale picture
 * made with pdftoppm.
 */
#include "core/documents/classdocument.h"
#include "core/documents/preferences.h"
#include "core/model/aclass.h"
#include "core/model/appsettings.h"
#include "core/model/pupil.h"
#include "gui/platform/dialogservice.h"
#include "gui/platform/helpbrowser.h"
#include "gui/platform/printdialogs.h"
#include "gui/platform/printsetup.h"
#include "gui/printjob/pagesetuptext.h"
#include "gui/shell/classesprintrun.h"
#include "gui/shell/printcommands.h"
#include "gui/shell/printseveralwindow.h"
#include "gui/windowkit/helppages.h"
#include "support/appfixture.h"
#include "support/modaldriver.h"
#include "support/pdftools.h"
#include "support/testfiles.h"

#include <QDir>
#include <QImage>
#include <QListWidget>
#include <QMimeData>
#include <QPrinter>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A class seen on the given weekdays (Monday first) over a short session,
// so that its sheet has a few pages and looks like no other.
aClass makeClass(const QString &name, int pupils, const QString &days, QDate start, int weeks)
{
    aClass c;
    c.setClassName(name);
    c.redimPupils(pupils);
    for (int i = 0; i < pupils; ++i) {
        pupil p;
        p.setForename(QStringLiteral("Pupil"));
        // Surnames carry the class name and a two-digit number, e.g. pupil 3 of class 7A gets "7A
        // 03", so the text of each class's sheet differs from every other class's.
        p.setSurname(QStringLiteral("%1 %2").arg(name).arg(i + 1, 2, 10, QLatin1Char('0')));
        p.setFullname(p.forename() + QLatin1Char(' ') + p.surname());
        p.setRegClass(QStringLiteral("7X"));
        c.setThePupil(i, p);
    }
    // days needs at least five characters, one '0' or '1' per weekday; only a '1' marks the day as
    // seen.
    for (int d = 0; d < 5; ++d)
        c.setDaysClassIsSeen(d, days.at(d) == QLatin1Char('1'));
    c.setSessionStartDate(start);
    // The session stops three days short of the given number of weeks: with 3 weeks it ends 7 * 3
    // - 3 = 18 days after the start.
    c.setSessionStopDate(start.addDays(7 * weeks - 3));
    // Every holiday and event slot is disabled first, so only the one holiday set below is
    // enabled.
    for (int i = 0; i < aClass::TableSize; ++i) {
        c.setHolidayDateEnabled(i, false);
        c.setEventDateEnabled(i, false);
    }
    c.setHolidayStopDate(0, start.addDays(11));
    c.setHolidayStartDate(0, start.addDays(21));
    c.setHolidayName(0, QStringLiteral("Half term"));
    c.setHolidayDateEnabled(0, true);
    return c;
}

// Each page of a PDF: its text as laid out and its picture at a low
// resolution, so that a page that differs in text, rules or shading shows.
struct Page {
    QString text;
    QImage picture;
};

// Renders every page of pdf at 24 dpi in greyscale into scratch, with file names taken from the
// PDF's base name, then pairs each page's extracted text with its picture.
QList<Page> pagesOf(const QString &pdf, const QString &scratch)
{
    QList<Page> pages;
    const int count = pdfPageCount(pdf);
    const QString prefix = QDir(scratch).filePath(QFileInfo(pdf).completeBaseName());
    runTool(QStringLiteral("pdftoppm"),
        { QStringLiteral("-r"), QStringLiteral("24"), QStringLiteral("-gray"), pdf, prefix });
    // The images are read back as prefix-N.pgm with N padded to the width of the page count, e.g.
    // 12 pages give digits 2 and page 3 is read from "-03.pgm".
    const int digits = int(QString::number(count).size());
    for (int n = 1; n <= count; ++n) {
        const QString number = QStringLiteral("%1").arg(n, digits, 10, QLatin1Char('0'));
        // A missing image file gives a null QImage, which the comparing test checks for on each
        // page.
        pages << Page { pdfPageText(pdf, n),
            QImage(prefix + QLatin1Char('-') + number + QStringLiteral(".pgm")) };
    }
    return pages;
}

// Looks a push button up by object name anywhere under window; the result is null when no button
// has that name.
QPushButton *buttonNamed(QWidget *window, const char *name)
{
    return window->findChild<QPushButton *>(QLatin1String(name));
}

} // namespace

// File > Print Several Classes: the run prints each class as it prints
// alone, in the list's order, and names what it leaves out.
class TestPrintSeveral : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // initTestCase runs once; init and cleanup wrap every test function, and each _data function's
    // rows run the matching test once per row.
    void initTestCase();
    void init();
    void cleanup();
    void onePdfHoldsEachClassAsPrintedAlone();
    void leftOutDocumentsAreNamedOnce_data();
    void leftOutDocumentsAreNamedOnce();
    void nothingPrintableWritesNothing();
    void printJobAndPreviewHoldEveryClass();
    void printDialogsPaperStaysInItsJob();
    void onePdfForEachClass();
    void existingPdfsAreReplacedOnlyWhenAllowed();
    void cancelLeavesNoHalfWrittenPdf_data();
    void cancelLeavesNoHalfWrittenPdf();
    void pdfNames_data();
    void pdfNames();
    void listIsEditedByButtonsAndKeys();
    void listIsRememberedAndTakesDrops();
    void menuOpensTheWindowAndLeavesTheDocument();
    void controlsAreNamedReachableAndFit();

private:
    // Writes the class as a document file in the temporary folder and returns its path.
    QString writeClass(const QString &name, const aClass &c);
    QStringList threeClasses();
    // Enough classes that a run lasts past the first few events.
    QStringList manyClasses(int count);
    // The out folder is created empty by init; several tests count its files, so only the outputs
    // under test are written there.
    QString out(const QString &name) const
    {
        return m_dir->filePath(QStringLiteral("out/") + name);
    }
    // Returns null when the window never becomes active, which each caller checks with QVERIFY
    // before sending keys or clicks.
    std::unique_ptr<PrintSeveralWindow> openWindow(const QStringList &documents);
    // The document printed alone to pdf, as File > Export as PDF prints it.
    bool printAlone(const QString &document, const QString &pdf);

    // Replaced in init and reset in cleanup, so each test function gets its own empty folder.
    std::unique_ptr<QTemporaryDir> m_dir;
    AppSettings m_settings;
    // Built on m_settings, so it has to be declared after it: members are initialised in
    // declaration order.
    Preferences m_preferences { m_settings };
    // Recreated in each init with the A4 landscape layout; the windows and PrintCommands under
    // test take it by reference, so a change in one is seen by the others.
    std::unique_ptr<PrintSetup> m_setup;
};

void TestPrintSeveral::initTestCase()
{
    // The settings of the test, never the user's.
    QStandardPaths::setTestModeEnabled(true);
    useOwnSettings();
    // The page comparisons need pdftoppm, so the whole case fails at once without it.
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty(),
        "pdftoppm (poppler-utils) is needed");
}

void TestPrintSeveral::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(QDir().mkpath(m_dir->filePath(QStringLiteral("out"))));
    // Cleared before every test so that nothing stored by an earlier test carries over into a new
    // window.
    QSettings(QStringLiteral("Quillory"), QStringLiteral("Quillory")).clear();
    // In scripted mode tests queue answers and read back what was shown; clearing the scripts
    // makes each test's counts start at zero.
    DialogService::setScripted(true);
    DialogService::clearScript();
    PrintDialogs::setScripted(true);
    PrintDialogs::clearScript();
    m_setup = std::make_unique<PrintSetup>();
    // A4 landscape, as confirmed in Page Setup.
    QPageLayout layout = m_setup->pageLayout();
    layout.setPageSize(QPageSize(QPageSize::A4));
    layout.setOrientation(QPageLayout::Landscape);
    // The layout goes through the same text form Page Setup writes; every run below is expected to
    // keep this A4 landscape.
    QVERIFY(m_setup->applyText(PageSetupText::toText(layout)));
}

void TestPrintSeveral::cleanup()
{
    m_setup.reset();
    // Scripts are cleared again so that answers a test queued but never used cannot answer a
    // dialog in a later test.
    DialogService::clearScript();
    PrintDialogs::clearScript();
    m_dir.reset();
}

QString TestPrintSeveral::writeClass(const QString &name, const aClass &c)
{
    const QString path = m_dir->filePath(name);
    putFile(path, documentBytes(c));
    return path;
}

// Three classes whose sheets differ in pupils, weekdays, pages and dates.
QStringList TestPrintSeveral::threeClasses()
{
    // The order of this list is the order in which the runs must print the classes.
    return {
        writeClass(QStringLiteral("7A Maths.qld"),
            makeClass(QStringLiteral("7A"), 3, QStringLiteral("10100"), QDate(2026, 9, 7), 3)),
        writeClass(QStringLiteral("8B Maths.qld"),
            makeClass(QStringLiteral("8B"), 48, QStringLiteral("11111"), QDate(2026, 9, 14), 5)),
        writeClass(QStringLiteral("9C Maths.qld"),
            makeClass(QStringLiteral("9C"), 12, QStringLiteral("00010"), QDate(2026, 11, 2), 4)),
    };
}

QStringList TestPrintSeveral::manyClasses(int count)
{
    QStringList documents;
    for (int i = 1; i <= count; ++i) {
        // Names are padded to three digits, e.g. "Class 007", so that a folder listing sorted by
        // name follows the list's order for up to 999 classes.
        const QString name = QStringLiteral("Class %1").arg(i, 3, 10, QLatin1Char('0'));
        documents << writeClass(name + QStringLiteral(".qld"),
            makeClass(name, 8, QStringLiteral("11111"), QDate(2026, 9, 7), 8));
    }
    return documents;
}

// Reads the document from disk and writes it through PrintCommands with an empty ClassDocument and
// no parent window; returns false if reading or writing fails, logging writePdf's error.
bool TestPrintSeveral::printAlone(const QString &document, const QString &pdf)
{
    aClass c;
    if (!RegisterDocument::readFile(document, c).ok)
        return false;
    ClassDocument open;
    QString error;
    const bool written
        = PrintCommands(open, m_preferences, *m_setup, nullptr).writePdf(pdf, c, &error);
    if (!written)
        qWarning("%s", qPrintable(error));
    return written;
}

// The tests send keys and shortcuts to the window, so it has to be active; a window that never
// becomes active gives null.
std::unique_ptr<PrintSeveralWindow> TestPrintSeveral::openWindow(const QStringList &documents)
{
    auto window = std::make_unique<PrintSeveralWindow>(m_preferences, *m_setup, m_settings);
    window->addDocuments(documents);
    window->show();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window.get()))
        return nullptr;
    return window;
}

void TestPrintSeveral::onePdfHoldsEachClassAsPrintedAlone()
{
    QStringList documents = threeClasses();
    const QString damaged = m_dir->filePath(QStringLiteral("Damaged.qld"));
    // The damaged document is only the first 40 bytes of a valid one, cut short so that reading it
    // fails.
    putFile(damaged,
        documentBytes(
            makeClass(QStringLiteral("D"), 5, QStringLiteral("11000"), QDate(2026, 9, 7), 2))
            .left(40));
    // Inserted between 8B and 9C, so the run has to skip it in mid-list and still keep the order
    // of the others.
    documents.insert(2, damaged);

    // Each class printed alone, as File > Export as PDF prints it.
    QList<Page> alone;
    // The pages of each class printed alone are joined in list order, without the damaged one,
    // giving the pages the combined PDF should have.
    for (const QString &document : documents) {
        if (document == damaged)
            continue;
        const QString single = out(QFileInfo(document).completeBaseName() + QStringLiteral(".pdf"));
        QVERIFY(printAlone(document, single));
        const QList<Page> pages = pagesOf(single, m_dir->path());
        QVERIFY(!pages.isEmpty());
        alone << pages;
    }

    auto window = openWindow(documents);
    QVERIFY(window);
    const QString together = out(QStringLiteral("Timetable.pdf"));
    // The queued name answers the save dialog that the export button opens.
    DialogService::queueFileName(together);
    QTest::mouseClick(buttonNamed(window.get(), "exportPdfButton"), Qt::LeftButton);

    // The PDF is read straight after the click, so the export has to have finished by the time the
    // click returns.
    const QList<Page> pages = pagesOf(together, m_dir->path());
    // Text and picture are compared page by page, so a change in the order or the layout of any
    // page fails the test.
    QCOMPARE(pages.size(), alone.size());
    for (int i = 0; i < pages.size(); ++i) {
        QCOMPARE(pages.at(i).text, alone.at(i).text);
        QVERIFY2(!pages.at(i).picture.isNull(), qPrintable(QString::number(i + 1)));
        QVERIFY2(pages.at(i).picture == alone.at(i).picture,
            qPrintable(QStringLiteral("page %1 looks different").arg(i + 1)));
    }

    // Exactly one message is shown, the report of what was left out, and it names only the damaged
    // file.
    QCOMPARE(DialogService::shownMessages().size(), 1);
    const DialogService::Message told = DialogService::shownMessages().first();
    QVERIFY2(
        told.explanation.contains(QStringLiteral("Damaged.qld")), qPrintable(told.explanation));
    for (const char *printed : { "7A Maths.qld", "8B Maths.qld", "9C Maths.qld" })
        QVERIFY(!told.explanation.contains(QLatin1String(printed)));
}

void TestPrintSeveral::leftOutDocumentsAreNamedOnce_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    // One good class is copied and each copy is spoiled in a single way, so each row has exactly
    // one reason to be left out.
    const aClass good
        = makeClass(QStringLiteral("G"), 2, QStringLiteral("10000"), QDate(2026, 9, 7), 2);
    aClass noPupils = good;
    noPupils.redimPupils(0);
    aClass noDays = good;
    for (int d = 0; d < 5; ++d)
        noDays.setDaysClassIsSeen(d, false);
    aClass backwards = good;
    // The session stop date is set 10 days before its start.
    backwards.setSessionStopDate(good.sessionStartDate().addDays(-10));
    QTest::newRow("no pupils") << "Empty.qld" << documentBytes(noPupils)
                               << "There are no names in the list.";
    QTest::newRow("no weekday") << "Nodays.qld" << documentBytes(noDays)
                                << "You have not set a day when you see this class.";
    QTest::newRow("session ends before it starts")
        << "Backwards.qld" << documentBytes(backwards) << "The session ends before it starts.";
    QTest::newRow("not a document")
        << "Notes.qld" << QByteArray("shopping list") << "is not a register document";
    // Empty bytes mean the file is never written, so this row uses a path that does not exist.
    QTest::newRow("missing") << "Gone.qld" << QByteArray() << "cannot be opened";
}

void TestPrintSeveral::leftOutDocumentsAreNamedOnce()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    const QString good = writeClass(QStringLiteral("Good.qld"),
        makeClass(QStringLiteral("G"), 2, QStringLiteral("10000"), QDate(2026, 9, 7), 2));
    const QString bad = m_dir->filePath(name);
    if (!bytes.isEmpty())
        putFile(bad, bytes);

    // The bad document comes first, so leaving it out must not stop the good one after it from
    // printing.
    ClassesPrintRun run({ bad, good }, m_preferences.record());
    // The documents are checked when the run lays them out with the confirmed page layout;
    // printedDocuments and problems are read only after that.
    run.layOut(m_setup->pageLayout());
    QCOMPARE(run.printedDocuments(), QStringList { good });
    const QList<ClassesPrintRun::Problem> problems = run.problems();
    QCOMPARE(problems.size(), 1);
    QCOMPARE(problems.first().document, bad);
    // The reason has to name the file and say why, e.g. "Empty.qld" together with "There are no
    // names in the list."
    QVERIFY2(problems.first().reason.contains(name), qPrintable(problems.first().reason));
    QVERIFY2(problems.first().reason.contains(reason), qPrintable(problems.first().reason));
    // The bad document is left as it was.
    QCOMPARE(QFile::exists(bad), !bytes.isEmpty());
    if (!bytes.isEmpty())
        QCOMPARE(contents(bad), bytes);
}

void TestPrintSeveral::nothingPrintableWritesNothing()
{
    const QString bad = m_dir->filePath(QStringLiteral("Broken.qld"));
    putFile(bad, "not a register");
    auto window = openWindow({ bad });
    QVERIFY(window);
    DialogService::queueFileName(out(QStringLiteral("All.pdf")));
    // Export and Print are both tried; each has to refuse on its own, which gives the two messages
    // counted below.
    QTest::mouseClick(buttonNamed(window.get(), "exportPdfButton"), Qt::LeftButton);
    QTest::mouseClick(buttonNamed(window.get(), "printButton"), Qt::LeftButton);
    QVERIFY(QDir(m_dir->filePath(QStringLiteral("out"))).isEmpty());
    // Refused before any file or print dialog.
    QVERIFY(DialogService::shownFileDialogs().isEmpty());
    QVERIFY(PrintDialogs::shown().isEmpty());
    QCOMPARE(DialogService::shownMessages().size(), 2);
    for (const DialogService::Message &m : DialogService::shownMessages()) {
        QVERIFY(m.message.startsWith(QStringLiteral("No class could be")));
        QVERIFY(m.explanation.contains(QStringLiteral("Broken.qld")));
    }
}

// The print dialog's job and the preview hold every page of every class:
// the job is caught as a PDF by giving the printer a file.
void TestPrintSeveral::printJobAndPreviewHoldEveryClass()
{
    const QStringList documents = threeClasses();
    int expected = 0;
    for (const QString &document : documents) {
        // One scratch PDF is reused: each printAlone overwrites it and its page count is added to
        // the total.
        const QString alone = m_dir->filePath(QStringLiteral("alone.pdf"));
        QVERIFY(printAlone(document, alone));
        expected += pdfPageCount(alone);
    }
    // With three classes, a total above 3 means some class spans more than one page, so a run that
    // printed one page for each class would not match.
    QVERIFY(expected > 3);

    auto window = openWindow(documents);
    QVERIFY(window);
    QTest::mouseClick(buttonNamed(window.get(), "previewButton"), Qt::LeftButton);
    QCOMPARE(PrintDialogs::previewPageCount(), expected);

    const QString job = out(QStringLiteral("job.pdf"));
    // Giving the shared printer a file name makes the print job write a PDF whose pages can be
    // counted.
    m_setup->printer()->setOutputFileName(job);
    // The first print dialog is answered with { false }, and the check below shows that nothing is
    // then written.
    PrintDialogs::queuePrint({ false });
    QTest::mouseClick(buttonNamed(window.get(), "printButton"), Qt::LeftButton);
    QVERIFY(!QFile::exists(job));
    // A default answer lets the second print dialog print.
    PrintDialogs::queuePrint({});
    QTest::mouseClick(buttonNamed(window.get(), "printButton"), Qt::LeftButton);
    QCOMPARE(pdfPageCount(job), expected);
    // The recorded titles show the preview came first and that each click on Print opened its own
    // dialog.
    QCOMPARE(PrintDialogs::shown(), (QStringList { "Print Preview", "Print", "Print" }));
    QVERIFY(DialogService::shownMessages().isEmpty());
}

// A print dialog's paper and orientation, chosen in the class window's Print
// or in this window's, are for that job: the run's export, its preview and
// the one PDF for each class keep the confirmed A4 landscape.
void TestPrintSeveral::printDialogsPaperStaysInItsJob()
{
    const QStringList documents = threeClasses();
    // An accepted print dialog answer that chooses A5 paper in portrait.
    const PrintDialogs::PrintAnswer a5Portrait
        = { true, 0, 0, 1, QPageSize(QPageSize::A5), QPageLayout::Portrait };
    // The results pdfPageSize is expected to give for an A5 portrait page and for an A4 landscape
    // page.
    const QSize a5(420, 595);
    const QSize a4Landscape(842, 595);
    aClass first;
    QVERIFY(RegisterDocument::readFile(documents.first(), first).ok);
    ClassDocument open;
    // The class window prints first with A5 chosen, so that a choice kept in the shared setup
    // would show up in the later runs of this window.
    open.open(first, QString());
    m_setup->printer()->setOutputFileName(out(QStringLiteral("single.pdf")));
    PrintDialogs::queuePrint(a5Portrait);
    PrintCommands(open, m_preferences, *m_setup, nullptr).FilePrint_Action();
    // The single-class job itself comes out A5.
    QCOMPARE(pdfPageSize(out(QStringLiteral("single.pdf"))), a5);

    auto window = openWindow(documents);
    QVERIFY(window);
    DialogService::queueFileName(out(QStringLiteral("All.pdf")));
    QTest::mouseClick(buttonNamed(window.get(), "exportPdfButton"), Qt::LeftButton);
    // The export after that job still uses A4 landscape.
    QCOMPARE(pdfPageSize(out(QStringLiteral("All.pdf"))), a4Landscape);

    m_setup->printer()->setOutputFileName(out(QStringLiteral("job.pdf")));
    PrintDialogs::queuePrint(a5Portrait);
    QTest::mouseClick(buttonNamed(window.get(), "printButton"), Qt::LeftButton);
    // A5 chosen in this window's own print dialog applies to its job, while the preview after it
    // is back to A4 landscape.
    QCOMPARE(pdfPageSize(out(QStringLiteral("job.pdf"))), a5);

    QTest::mouseClick(buttonNamed(window.get(), "previewButton"), Qt::LeftButton);
    QCOMPARE(PrintDialogs::previewPageLayout().pageSize().id(), QPageSize::A4);
    QCOMPARE(PrintDialogs::previewPageLayout().orientation(), QPageLayout::Landscape);
    QFile::remove(out(QStringLiteral("All.pdf")));
    // For the export of one PDF for each class, the queued name is the folder to write into.
    DialogService::queueFileName(m_dir->filePath(QStringLiteral("out")));
    QTest::mouseClick(buttonNamed(window.get(), "exportFolderButton"), Qt::LeftButton);
    for (const QString &document : documents)
        QCOMPARE(pdfPageSize(out(QFileInfo(document).completeBaseName() + ".pdf")), a4Landscape);
    // Any message, such as a question about replacing a file, fails the test, and its explanation
    // is printed.
    QVERIFY2(DialogService::shownMessages().isEmpty(),
        qPrintable(DialogService::shownMessages().value(0).explanation));
}

void TestPrintSeveral::onePdfForEachClass()
{
    const QStringList documents = threeClasses();
    // A copy of 7A's document in another folder gives two documents with the same base name.
    const QString other = m_dir->filePath(QStringLiteral("elsewhere/7A Maths.qld"));
    putFile(other, contents(documents.first()));
    auto window = openWindow(documents + QStringList { other });
    QVERIFY(window);
    DialogService::queueFileName(m_dir->filePath(QStringLiteral("out")));
    QTest::mouseClick(buttonNamed(window.get(), "exportFolderButton"), Qt::LeftButton);
    // The second 7A is written as "7A Maths (2).pdf"; the listing is sorted by name, and since a
    // space sorts before '.', it comes before "7A Maths.pdf".
    QCOMPARE(QDir(m_dir->filePath(QStringLiteral("out"))).entryList(QDir::Files),
        (QStringList { "7A Maths (2).pdf", "7A Maths.pdf", "8B Maths.pdf", "9C Maths.pdf" }));
    // Each PDF in the folder has as many pages as its class printed alone.
    for (const QString &document : documents) {
        const QString alone = m_dir->filePath(QStringLiteral("alone.pdf"));
        QVERIFY(printAlone(document, alone));
        QCOMPARE(pdfPageCount(out(QFileInfo(document).completeBaseName() + ".pdf")),
            pdfPageCount(alone));
    }
    QVERIFY(DialogService::shownMessages().isEmpty());
}

void TestPrintSeveral::existingPdfsAreReplacedOnlyWhenAllowed()
{
    const QStringList documents = threeClasses();
    // An existing file with one of the names the run is going to write.
    putFile(out(QStringLiteral("8B Maths.pdf")), "keep me");
    auto window = openWindow(documents);
    QVERIFY(window);

    DialogService::queueFileName(m_dir->filePath(QStringLiteral("out")));
    // Answering the replace question with button 1 cancels the whole export, as the checks below
    // show.
    DialogService::queueButton(1);
    QTest::mouseClick(buttonNamed(window.get(), "exportFolderButton"), Qt::LeftButton);
    QCOMPARE(DialogService::shownMessages().size(), 1);
    QVERIFY(
        DialogService::shownMessages().first().message.contains(QStringLiteral("“8B Maths.pdf”")));
    QCOMPARE(contents(out(QStringLiteral("8B Maths.pdf"))), QByteArray("keep me"));
    // Cancelled before anything was written.
    QCOMPARE(QDir(m_dir->filePath(QStringLiteral("out"))).entryList(QDir::Files),
        QStringList { "8B Maths.pdf" });

    DialogService::queueFileName(m_dir->filePath(QStringLiteral("out")));
    // Button 0 allows the replacement, so all three files are written and the old one becomes a
    // PDF.
    DialogService::queueButton(0);
    QTest::mouseClick(buttonNamed(window.get(), "exportFolderButton"), Qt::LeftButton);
    QVERIFY(contents(out(QStringLiteral("8B Maths.pdf"))).startsWith("%PDF-"));
    QCOMPARE(QDir(m_dir->filePath(QStringLiteral("out"))).entryList(QDir::Files).size(), 3);
}

void TestPrintSeveral::cancelLeavesNoHalfWrittenPdf_data()
{
    QTest::addColumn<bool>("folder");
    QTest::addColumn<QByteArray>("old");
    QTest::newRow("one PDF, new") << false << QByteArray();
    QTest::newRow("one PDF over an old one") << false << QByteArray("%PDF-1.4 the old sheets");
    QTest::newRow("one PDF each") << true << QByteArray();
}

// Cancel in the progress window stops the run between two classes: a PDF
// of the whole run is not written at all (the old one stays, no temporary
// file is left), and of one PDF each only whole ones are left. The window
// is free again afterwards.
void TestPrintSeveral::cancelLeavesNoHalfWrittenPdf()
{
    QFETCH(bool, folder);
    QFETCH(QByteArray, old);
    // Sixty classes of eight weeks each keep the run going long enough for the progress window to
    // appear and be cancelled before the last class.
    const int count = 60;
    const QStringList documents = manyClasses(count);
    const QDir outFolder(m_dir->filePath(QStringLiteral("out")));
    const QString together = out(QStringLiteral("School.pdf"));
    // In the row with old bytes, School.pdf exists before the run and has to come out of it
    // unchanged.
    if (!old.isEmpty())
        putFile(together, old);
    auto window = openWindow(documents);
    QVERIFY(window);

    bool sawProgress = false;
    QString label;
    // The handler inspects the progress dialog while the run is going, then clicks its Cancel
    // button.
    whenActive<QProgressDialog>([&](QProgressDialog *progress) {
        sawProgress = true;
        label = progress->labelText();
        // Window modal blocks the print window and its parents while the run is going.
        QCOMPARE(progress->windowModality(), Qt::WindowModal);
        QVERIFY(window->isRunning());
        auto *bar = progress->findChild<QProgressBar *>();
        QVERIFY(bar);
        QVERIFY(!bar->accessibleName().isEmpty());
        // The bar counts classes: its maximum is the number of documents, and it has not reached
        // it when Cancel is clicked.
        QCOMPARE(bar->maximum(), count);
        QVERIFY(bar->value() < count);
        auto *cancel = progress->findChild<QPushButton *>(QStringLiteral("cancelButton"));
        QVERIFY(cancel);
        QVERIFY(!cancel->accessibleName().isEmpty());
        QTest::mouseClick(cancel, Qt::LeftButton);
    });
    DialogService::queueFileName(folder ? outFolder.path() : together);
    QTest::mouseClick(buttonNamed(window.get(), folder ? "exportFolderButton" : "exportPdfButton"),
        Qt::LeftButton);

    QVERIFY(sawProgress);
    QVERIFY2(
        QRegularExpression(QStringLiteral("class \\d+ of %1").arg(count)).match(label).hasMatch(),
        qPrintable(label));
    QVERIFY(!window->isRunning());
    QCOMPARE(DialogService::shownMessages().size(), 1);
    QVERIFY2(DialogService::shownMessages().first().message.contains(QStringLiteral("cancelled")),
        qPrintable(DialogService::shownMessages().first().message));
    // Hidden files are listed too, so a leftover temporary file would show up here.
    const QStringList left = outFolder.entryList(QDir::Files | QDir::Hidden);
    if (!folder) {
        QCOMPARE(left, old.isEmpty() ? QStringList() : QStringList { "School.pdf" });
        if (!old.isEmpty())
            QCOMPARE(contents(together), old);
    } else {
        // Whole PDFs only, in the list's order, and not all of them.
        QVERIFY(left.size() < count);
        // The PDFs left have to be the first classes of the list, e.g. three files means Class 001
        // to Class 003, each with at least one page.
        for (int i = 0; i < left.size(); ++i) {
            QCOMPARE(left.at(i), QFileInfo(documents.at(i)).completeBaseName() + ".pdf");
            QVERIFY2(pdfPageCount(outFolder.filePath(left.at(i))) > 0, qPrintable(left.at(i)));
        }
    }

    // Uncancelled, the next run writes every class.
    DialogService::clearScript();
    DialogService::queueFileName(together);
    QTest::mouseClick(buttonNamed(window.get(), "exportPdfButton"), Qt::LeftButton);
    QVERIFY(DialogService::shownMessages().isEmpty());
    // Every class gives at least one page, so an uncancelled run of all 60 has at least 60.
    QVERIFY(pdfPageCount(together) >= count);
}

void TestPrintSeveral::pdfNames_data()
{
    QTest::addColumn<QStringList>("documents");
    QTest::addColumn<QStringList>("names");
    // Only the last extension is dropped and inner dots are kept: "Year 8.v2.qld" gives "Year
    // 8.v2.pdf".
    QTest::newRow("own names") << QStringList { "/a/7A.qld", "/a/Year 8.v2.qld" }
                               << QStringList { "7A.pdf", "Year 8.v2.pdf" };
    // Names that differ only in case count as a clash; they are numbered from (2) in list order,
    // and each keeps its own spelling.
    QTest::newRow("one name in two folders")
        << QStringList { "/a/register.qld", "/b/register.qld", "/c/Register.qld" }
        << QStringList { "register.pdf", "register (2).pdf", "Register (3).pdf" };
    // A document with nothing before ".qld" gets a general name instead.
    QTest::newRow("no name before the extension")
        << QStringList { "/a/.qld" } << QStringList { "Register sheets.pdf" };
}

void TestPrintSeveral::pdfNames()
{
    QFETCH(QStringList, documents);
    QFETCH(QStringList, names);
    QCOMPARE(ClassesPrintRun::pdfFileNames(documents), names);
}

void TestPrintSeveral::listIsEditedByButtonsAndKeys()
{
    const QStringList documents = threeClasses();
    // Opened with no documents, so nothing can be printed and Print starts disabled.
    auto window = openWindow({});
    QVERIFY(window);
    QListWidget *list = window->documentList;
    QVERIFY(!window->printButton->isEnabled());

    // The first Add dialog is answered with all three documents.
    DialogService::queueFileNames(documents);
    QTest::mouseClick(window->addButton, Qt::LeftButton);
    // A document already listed is not listed twice.
    DialogService::queueFileNames({ documents.at(1) });
    // Alt and the access key press a button, which clicks a moment later.
    QTest::keyClick(window.get(), Qt::Key_A, Qt::AltModifier);
    // QTRY_COMPARE polls until the second file dialog has been recorded.
    QTRY_COMPARE(DialogService::shownFileDialogs().size(), 2);
    // Adding documents[1] a second time leaves the list as it was.
    QCOMPARE(window->documents(), documents);
    QVERIFY(window->printButton->isEnabled());

    list->setFocus();
    list->setCurrentRow(2);
    // Ctrl+Up moves the current row up, turning [0, 1, 2] into [0, 2, 1] with the moved item still
    // current.
    QTest::keyClick(list, Qt::Key_Up, Qt::ControlModifier);
    QCOMPARE(window->documents(), (QStringList { documents[0], documents[2], documents[1] }));
    // Move Up then takes the same item to the top, where Move Up is disabled.
    QTest::mouseClick(window->moveUpButton, Qt::LeftButton);
    QCOMPARE(window->documents(), (QStringList { documents[2], documents[0], documents[1] }));
    QVERIFY(!window->moveUpButton->isEnabled());
    // Ctrl+Down and Move Down take it from the top back to the bottom, restoring the first order.
    QTest::keyClick(list, Qt::Key_Down, Qt::ControlModifier);
    QTest::mouseClick(window->moveDownButton, Qt::LeftButton);
    QCOMPARE(window->documents(), (QStringList { documents[0], documents[1], documents[2] }));
    QVERIFY(!window->moveDownButton->isEnabled());

    // Delete removes the current row, which is the last one at this point.
    QTest::keyClick(list, Qt::Key_Delete);
    QCOMPARE(window->documents(), (QStringList { documents[0], documents[1] }));
    list->setCurrentRow(0);
    QTest::mouseClick(window->removeButton, Qt::LeftButton);
    QCOMPARE(window->documents(), QStringList { documents[1] });
    QTest::mouseClick(window->removeButton, Qt::LeftButton);
    QVERIFY(window->documents().isEmpty());
    // With the list empty, Remove and the output buttons are disabled.
    QVERIFY(!window->removeButton->isEnabled());
    QVERIFY(!window->exportPdfButton->isEnabled());
}

void TestPrintSeveral::listIsRememberedAndTakesDrops()
{
    const QStringList documents = threeClasses();
    const QString notes = m_dir->filePath(QStringLiteral("notes.txt"));
    putFile(notes, "not a class");
    {
        auto window = openWindow({ documents.at(0) });
        QVERIFY(window);
        QMimeData data;
        // The files are dropped in the order 2, notes, 1; the text file is refused and the two
        // classes are appended in drop order.
        data.setUrls({ QUrl::fromLocalFile(documents.at(2)), QUrl::fromLocalFile(notes),
            QUrl::fromLocalFile(documents.at(1)) });
        QWidget *viewport = window->documentList->viewport();
        const QPoint at(10, 10);
        // Drag-enter and drop are both sent straight to the list's viewport, and each has to be
        // accepted.
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &drop);
        QVERIFY(drop.isAccepted());
        QCOMPARE(window->documents(), (QStringList { documents[0], documents[2], documents[1] }));
        // The refusal is reported in a message naming notes.txt; QTRY lets that message arrive
        // after the drop event returns.
        QTRY_COMPARE(DialogService::shownMessages().size(), 1);
        QVERIFY(DialogService::shownMessages().first().explanation.contains(
            QStringLiteral("notes.txt")));
    }
    // The first window was destroyed at the end of the block; a new window opened with no
    // documents restores the last list, order included.
    auto again = openWindow({});
    QVERIFY(again);
    QCOMPARE(again->documents(), (QStringList { documents[0], documents[2], documents[1] }));
}

// Reached from the menu, the window prints from the files: the open
// document, with its unsaved changes, stays exactly as it was.
void TestPrintSeveral::menuOpensTheWindowAndLeavesTheDocument()
{
    // AppFixture starts the whole application; adding a pupil leaves its open document modified
    // and unsaved.
    AppFixture f;
    f.start();
    f.addPupil(QStringLiteral("amy adams"), QStringLiteral("1A"));
    QVERIFY(f.document().isModified());
    const QStringList documents = threeClasses();
    // The remembered list is stored before the menu opens the window, which has to load it.
    f.settings->setValue(AppSettings::PrintSeveralDocuments, documents);
    const QString together = out(QStringLiteral("All.pdf"));
    DialogService::queueFileName(together);
    bool shown = false;
    // Inside the window, Alt+D opens the Export as PDF dialog, answered by the queued name, and
    // Escape then closes the window.
    whenActive<PrintSeveralWindow>([&shown](PrintSeveralWindow *window) {
        shown = true;
        QCOMPARE(window->documents().size(), 3);
        QTest::keyClick(window, Qt::Key_D, Qt::AltModifier);
        QTRY_COMPARE(DialogService::shownFileDialogs().size(), 1);
        QTest::keyClick(window, Qt::Key_Escape);
    });
    // shown is checked straight after trigger returns, so the window has been opened and closed by
    // then.
    f.app->menuItem(QStringLiteral("FilePrintSeveral"))->trigger();
    QVERIFY(shown);
    QCOMPARE(DialogService::shownFileDialogs(), QStringList { "Export as PDF" });
    QVERIFY(pdfPageCount(together) > 3);
    // The open document is still modified, still holds only its own pupil and still has no file.
    QVERIFY(f.document().isModified());
    QCOMPARE(f.surnames(), QStringList { "Adams" });
    QCOMPARE(f.document().file(), QString());
    f.stop();
}

void TestPrintSeveral::controlsAreNamedReachableAndFit()
{
    auto window = openWindow(threeClasses());
    QVERIFY(window);
    const QList<QWidget *> controls { window->documentList, window->addButton, window->removeButton,
        window->moveUpButton, window->moveDownButton, window->helpButton, window->previewButton,
        window->exportPdfButton, window->exportFolderButton, window->closeButton,
        window->printButton };
    // Tab visits every control in the order above, and comes round again
    // (with a middle row chosen, so that no button is disabled).
    window->documentList->setCurrentRow(1);
    window->documentList->setFocus();
    // Starting in the list, press i is expected to reach controls[i], and the last press wraps
    // back to the list through i % size.
    for (int i = 1; i <= controls.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), controls.at(i % controls.size()));
    }
    for (QWidget *control : controls) {
        QVERIFY2(!control->objectName().isEmpty(), control->metaObject()->className());
        QVERIFY2(!control->accessibleName().isEmpty(), qPrintable(control->objectName()));
        // Each control is at least as wide as its minimum size hint and lies wholly inside the
        // window.
        QVERIFY2(control->width() >= control->minimumSizeHint().width(),
            qPrintable(control->objectName()));
        QVERIFY2(window->rect().contains(
                     QRect(control->mapTo(window.get(), QPoint(0, 0)), control->size())),
            qPrintable(control->objectName()));
    }
    HelpBrowser::setScripted(true);
    HelpBrowser::clear();
    // Help pages are looked up in the source tree's help folder; F1 in the list and the Help
    // button both have to open the same page.
    HelpPages::setSearchFolders({ QStringLiteral(QUILLORY_SOURCE_HELP) });
    QTest::keyClick(window->documentList, Qt::Key_F1);
    QTest::mouseClick(window->helpButton, Qt::LeftButton);
    QStringList pages;
    // The page name is read from each opened URL's fragment.
    for (const QUrl &url : HelpBrowser::openedUrls())
        pages << url.fragment();
    QCOMPARE(pages, (QStringList { "print_several.htm", "print_several.htm" }));
    HelpPages::setSearchFolders({});
    HelpBrowser::setScripted(false);
    // Setting this environment variable to a folder saves a picture of the window there.
    if (const QByteArray dir = qgetenv("QUILLORY_SCREENSHOTS"); !dir.isEmpty())
        window->grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/printseveral.png"));
}

// QTEST_MAIN builds a main that creates the application and runs every slot; the moc include is
// needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestPrintSeveral)
#include "tst_printseveral.moc"

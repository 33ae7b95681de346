/*
 * Drives the window's print commands of PrintCommands against scripted dialogs and checks the
 * results by reading back the PDFs they write. Each test opens a class built by termClass in a
 * ClassDocument, points the shared QPrinter of PrintSetup at a PDF file in a fresh temporary
 * directory, and queues the answers the print, page setup, file and message dialogs will give. It
 * then runs one command and inspects which dialogs were shown and the text and page size of the
 * pages written. Tests about stored preferences write a preferences file and rebuild Preferences,
 * PrintSetup and PrintCommands through startAfresh, as a new run would. Several tests also run
 * PdfPrintCommand and ClassesPrintRun on the same class to check that every path agrees.
 */
#include "core/documents/classdocument.h"
#include "core/documents/preferences.h"
#include "core/documents/prefsstore.h"
#include "core/documents/registerdocument.h"
#include "core/model/aclass.h"
#include "core/model/appsettings.h"
#include "gui/dates/calendarpu.h"
#include "gui/platform/dialogservice.h"
#include "gui/platform/printdialogs.h"
#include "gui/platform/printsetup.h"
#include "gui/printjob/pagesetuptext.h"
#include "gui/printjob/pdfprintcommand.h"
#include "gui/shell/classesprintrun.h"
#include "gui/shell/printcommands.h"
#include "support/modaldriver.h"
#include "support/pdftools.h"
#include "support/schoolyear.h"

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QWidget>

#include <functional>
#include <memory>

namespace {

// Every weekday of the school year 2006-07, with a holiday in October and
// an event in the first week: several date pages on any paper.
aClass termClass(int pupils, const QString &days = QStringLiteral("11111"))
{
    // Starts from schoolYearClass, then enables holiday slot 0 with its stop date on 20 October
    // 2006 and its start date on 30 October 2006, and enables event slot 0 on 6 September 2006, so
    // the date pages include both kinds of marked day.
    aClass c = schoolYearClass(pupils, days);
    c.setHolidayStopDate(0, QDate(2006, 10, 20));
    c.setHolidayStartDate(0, QDate(2006, 10, 30));
    c.setHolidayDateEnabled(0, true);
    c.setEventDate(0, QDate(2006, 9, 6));
    c.setEventDateEnabled(0, true);
    return c;
}

// Serialises a layout of the given paper with 18-point margins on every side into the text form
// that PrintSetup and the preferences store take. For example, A4 landscape gives pages of 842 by
// 595 points, the size later read back from the PDFs.
QByteArray setupText(QPageSize::PageSizeId paper, QPageLayout::Orientation orientation)
{
    return PageSetupText::toText(
        QPageLayout(QPageSize(paper), orientation, QMarginsF(18, 18, 18, 18)));
}

using Command = bool (PrintCommands::*)();

} // namespace

// Registers the member-function pointer type with Qt's meta-type system so QTest data columns can
// carry which command a row runs. Rows call it on the current PrintCommands through ->*.
Q_DECLARE_METATYPE(Command)

class TestPrintCommands : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void refusalsComeBeforeAnyDialog_data();
    void refusalsComeBeforeAnyDialog();
    void printDrawsTheSheetsOnThePrinter();
    void printRangeCountsDatePages_data();
    void printRangeCountsDatePages();
    void copiesAreMadeOnceWhateverDoesThem();
    void refusedJobNamesWhereItWasGoing();
    void cancelledPrintPrintsNothing();
    void pageSetupConfirmedKeepsTheLastSetup();
    void pageSetupCancelledKeepsTheConfirmedOne();
    void printDialogsPaperStaysInItsJob();
    void previewShowsThePagesOfThePrint();
    void menuPdfMatchesThePrintPdfCommand_data();
    void menuPdfMatchesThePrintPdfCommand();
    void exportPdfAddsTheExtensionBeforeWriting();
    void exportPdfAsksBeforeReplacingTheNameWithExtension();
    void exportPdfFailureNamesTheFileAndTheReason();
    void exportPdfCancelledWritesNothing();
    void suggestedPdfName_data();
    void suggestedPdfName();
    void storedDefaultOrientationIsUsedByTheNextRunsPrint_data();
    void storedDefaultOrientationIsUsedByTheNextRunsPrint();
    void sessionEndingBeforeItStartsIsExplained_data();
    void sessionEndingBeforeItStartsIsExplained();
    void signInSheetAsksTheDayThenPrints();
    void signInSheetCancelledAtTheCalendarPrintsNothing();
    void everyPathGivesTheSameReason_data();
    void everyPathGivesTheSameReason();

private:
    // Every output file lives in the per-test temporary directory, so nothing written by one test
    // is seen by the next. Some names contain a missing folder on purpose.
    QString path(const QString &name) const { return m_dir->filePath(name); }
    QString printToPdf(const PrintDialogs::PrintAnswer &answer, const QString &name);
    void startAfresh();
    void restartWithPrefs(const QByteArray &setup, bool isDefault);

    // Recreated in init for each test; QTemporaryDir removes its directory and the files written
    // there when it is destroyed.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<QWidget> m_window;
    // Kept for the whole run and shared by every Preferences and PdfPrintCommand the tests build,
    // unlike the pointers around it, which init and startAfresh rebuild.
    AppSettings m_settings;
    std::unique_ptr<Preferences> m_preferences;
    std::unique_ptr<PrintSetup> m_setup;
    std::unique_ptr<ClassDocument> m_document;
    // Built over the document, preferences and setup by reference, with the window as parent;
    // whenever the preferences or setup are replaced, this is reset first and then built again.
    std::unique_ptr<PrintCommands> m_commands;
};

void TestPrintCommands::initTestCase()
{
    // Test mode makes standard locations resolve to test directories rather than the user's own.
    // The run then fails at once if the pdftotext tool is not on the path, and both dialog
    // services are put into scripted mode for every test.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(),
        "pdftotext (poppler-utils) is needed");
    DialogService::setScripted(true);
    PrintDialogs::setScripted(true);
}

void TestPrintCommands::init()
{
    // A fixed UK English locale keeps the expected texts, such as the long date on the sign-in
    // sheet, independent of the machine.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    // No preferences file is left from an earlier test, so Preferences starts without stored
    // values.
    QFile::remove(PrefsStore::path());
    // The commands object is destroyed first, before the preferences and setup it was built over
    // are replaced.
    m_commands.reset();
    m_preferences = std::make_unique<Preferences>(m_settings);
    m_setup = std::make_unique<PrintSetup>();
    // Queued answers and the record of shown dialogs are cleared, so each test counts only its
    // own.
    DialogService::clearScript();
    PrintDialogs::clearScript();
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_window = std::make_unique<QWidget>();
    m_document = std::make_unique<ClassDocument>();
    m_commands
        = std::make_unique<PrintCommands>(*m_document, *m_preferences, *m_setup, m_window.get());
}

void TestPrintCommands::cleanup()
{
    // Removes the preferences file that restartWithPrefs or a command may have written, so it
    // cannot affect the next test.
    QFile::remove(PrefsStore::path());
}

// Points the shared printer at a PDF file and runs the window's Print command with one scripted
// print-dialog answer. The path is returned whether or not anything was written, so callers can
// also check that a cancelled or refused job left no file.
QString TestPrintCommands::printToPdf(const PrintDialogs::PrintAnswer &answer, const QString &name)
{
    QPrinter *printer = m_setup->printer();
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(path(name));
    PrintDialogs::queuePrint(answer);
    m_commands->FilePrint_Action();
    return path(name);
}

// What a fresh start does: read the preferences file, then apply its
// default page setup.
void TestPrintCommands::startAfresh()
{
    // Destroyed first, for the same reason as in init.
    m_commands.reset();
    m_preferences = std::make_unique<Preferences>(m_settings);
    m_preferences->load();
    m_setup = std::make_unique<PrintSetup>();
    // The storedDefault rows expect a record that is unreadable, or not marked as the default, to
    // leave chosenText empty here.
    m_setup->applyDefault(m_preferences->record());
    m_commands
        = std::make_unique<PrintCommands>(*m_document, *m_preferences, *m_setup, m_window.get());
}

// Writes a prefs record holding only the page setup text and whether it was made the default, then
// rebuilds as a new run would. A failing save check returns only from this helper; QTest still
// records the failure with the store's error text.
void TestPrintCommands::restartWithPrefs(const QByteArray &setup, bool isDefault)
{
    prefs written;
    written.pPrintSettings = setup;
    written.pDefaultOrientationSet = isDefault;
    QString error;
    QVERIFY2(PrefsStore::saveThePrefs(written, &error), qPrintable(error));
    startAfresh();
}

void TestPrintCommands::refusalsComeBeforeAnyDialog_data()
{
    // Each of the three commands gets three rows. With no pupils, the no-names refusal is expected
    // even when no days are set either, so names are checked before days.
    QTest::addColumn<Command>("command");
    QTest::addColumn<int>("pupils");
    QTest::addColumn<QString>("days");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("explanation");

    const QString noNames = QStringLiteral("There are no names in the list");
    const QString noNamesWhy = QStringLiteral(
        "There must be at least one name in the list box before you can print a register sheet");
    const QString noDays = QStringLiteral("You have not set a day when you see this class");
    const QString noDaysWhy = QStringLiteral("You must have chosen at least one day when you see "
                                             "the class before you can print a register sheet");
    // Pairs a row-name prefix, fed to addRow's %s, with the command the row runs.
    const QList<std::pair<const char *, Command>> commands {
        { "print", &PrintCommands::FilePrint_Action },
        { "preview", &PrintCommands::printPreview },
        { "pdf", &PrintCommands::exportPdf },
    };
    for (const auto &[name, command] : commands) {
        QTest::addRow("%s, no names", name) << command << 0 << "11111"
                                            << "No Names" << noNames << noNamesWhy;
        QTest::addRow("%s, no names and no days", name) << command << 0 << "00000"
                                                        << "No Names" << noNames << noNamesWhy;
        QTest::addRow("%s, no days", name) << command << 3 << "00000"
                                           << "No days chosen" << noDays << noDaysWhy;
    }
}

void TestPrintCommands::refusalsComeBeforeAnyDialog()
{
    QFETCH(Command, command);
    QFETCH(int, pupils);
    QFETCH(QString, days);
    QFETCH(QString, title);
    QFETCH(QString, message);
    QFETCH(QString, explanation);
    m_document->open(termClass(pupils, days), QString());
    // A print answer is queued so that reaching the print dialog would be answered and recorded;
    // the checks below expect it never was.
    PrintDialogs::queuePrint({});

    // The command is expected to return true even when it refuses. It must show exactly one Note
    // message with a single OK button, and no print dialog or file dialog.
    QVERIFY((m_commands.get()->*command)());
    QCOMPARE(DialogService::shownMessages().size(), 1);
    const DialogService::Message shown = DialogService::shownMessages().first();
    QCOMPARE(shown.title, title);
    QCOMPARE(shown.message, message);
    QCOMPARE(shown.explanation, explanation);
    QCOMPARE(shown.icon, DialogService::Icon::Note);
    QCOMPARE(shown.buttons, QStringList { QStringLiteral("&OK") });
    QVERIFY(PrintDialogs::shown().isEmpty());
    QVERIFY(DialogService::shownFileDialogs().isEmpty());
}

void TestPrintCommands::printDrawsTheSheetsOnThePrinter()
{
    m_document->open(termClass(3), QString());
    m_setup->applyText(setupText(QPageSize::A4, QPageLayout::Landscape));
    const QString pdf = printToPdf({}, QStringLiteral("printed.pdf"));

    QCOMPARE(PrintDialogs::shown(), QStringList { QStringLiteral("Print") });
    QVERIFY(DialogService::shownMessages().isEmpty());
    // Three pupils need only one name page, so the six pages are the six date pages of the year on
    // A4 landscape, 842 by 595 points. The first page starts in September and the last reaches
    // July.
    QCOMPARE(pdfPageCount(pdf), 6);
    QCOMPARE(pdfPageSize(pdf), QSize(842, 595));
    const QString first = pdfPageText(pdf, 1);
    QVERIFY2(first.contains(QStringLiteral("Pupil2 Surname2")), qPrintable(first));
    QVERIFY(first.contains(QStringLiteral("Maths 3X")));
    QVERIFY(first.contains(QStringLiteral("September")));
    QVERIFY(!first.contains(QStringLiteral("July")));
    QVERIFY(pdfPageText(pdf, 6).contains(QStringLiteral("July")));
}

void TestPrintCommands::printRangeCountsDatePages_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QList<int>>("pagesOfTheWholeRun");

    // Forty pupils take two name pages under each of six date pages.
    QTest::newRow("all") << 0 << 0 << QList<int> { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12 };
    // Date page n covers pages 2n-1 and 2n of the whole run; for example, date page 2 gives pages
    // 3 and 4.
    QTest::newRow("first date page") << 1 << 1 << QList<int> { 1, 2 };
    QTest::newRow("second date page") << 2 << 2 << QList<int> { 3, 4 };
    QTest::newRow("two date pages") << 2 << 3 << QList<int> { 3, 4, 5, 6 };
    // A range running past the sixth date page is cut at the end: 6 to 9 gives only pages 11 and
    // 12.
    QTest::newRow("past the end") << 6 << 9 << QList<int> { 11, 12 };
}

void TestPrintCommands::printRangeCountsDatePages()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QList<int>, pagesOfTheWholeRun);
    m_document->open(termClass(40), QString());
    m_setup->applyText(setupText(QPageSize::A4, QPageLayout::Landscape));
    // The whole run is printed first with default answers, then part of it. Each page of the part
    // must match, text for text, the whole-run page the row names.
    const QStringList whole = pdfPageTexts(printToPdf({}, QStringLiteral("whole.pdf")));
    QCOMPARE(whole.size(), 12);

    const QStringList part
        = pdfPageTexts(printToPdf({ true, from, to, 1 }, QStringLiteral("part.pdf")));
    QCOMPARE(part.size(), pagesOfTheWholeRun.size());
    for (int i = 0; i < part.size(); ++i)
        QCOMPARE(part.at(i), whole.at(pagesOfTheWholeRun.at(i) - 1));
}

void TestPrintCommands::copiesAreMadeOnceWhateverDoesThem()
{
    m_document->open(termClass(3), QString());
    m_setup->applyText(setupText(QPageSize::A4, QPageLayout::Landscape));
    const QString pdf = printToPdf({ true, 0, 0, 3 }, QStringLiteral("copies.pdf"));
    // A print system that makes copies itself gets one; otherwise the
    // program repeats the run.
    const int runs = m_setup->printer()->supportsMultipleCopies() ? 1 : 3;
    const QStringList texts = pdfPageTexts(pdf);
    // With three copies and no copying by the print system, the file holds 18 pages. Each page i
    // must equal page i mod 6; for example, index 12 repeats index 0.
    QCOMPARE(texts.size(), 6 * runs);
    for (int i = 6; i < texts.size(); ++i)
        QCOMPARE(texts.at(i), texts.at(i % 6));
}

void TestPrintCommands::refusedJobNamesWhereItWasGoing()
{
    m_document->open(termClass(3), QString());
    // The folder does not exist in the temporary directory, so the PDF cannot be created. The one
    // message's explanation must contain the full target path, and no file may appear.
    const QString pdf = printToPdf({}, QStringLiteral("no such folder/sheets.pdf"));
    QCOMPARE(DialogService::shownMessages().size(), 1);
    const DialogService::Message m = DialogService::shownMessages().first();
    QVERIFY2(m.explanation.contains(pdf), qPrintable(m.explanation));
    QVERIFY(!QFile::exists(pdf));
}

void TestPrintCommands::sessionEndingBeforeItStartsIsExplained_data()
{
    QTest::addColumn<Command>("command");
    QTest::newRow("print") << Command(&PrintCommands::FilePrint_Action);
    QTest::newRow("preview") << Command(&PrintCommands::printPreview);
}

void TestPrintCommands::sessionEndingBeforeItStartsIsExplained()
{
    QFETCH(Command, command);
    m_document->open(termClass(3), QString());
    // A stop date of 1 September 2006 ends the session before the school year's first day. Only
    // print and preview are tried, and the explanation must come before any print dialog.
    m_document->setSessionStopDate(QDate(2006, 9, 1));
    PrintDialogs::queuePrint({});

    (m_commands.get()->*command)();
    QCOMPARE(DialogService::shownMessages().size(), 1);
    const DialogService::Message shown = DialogService::shownMessages().first();
    QCOMPARE(shown.title, QStringLiteral("Nothing to print"));
    QVERIFY2(shown.explanation.contains(QStringLiteral("session ends before it starts")),
        qPrintable(shown.explanation));
    QVERIFY(PrintDialogs::shown().isEmpty());
}

void TestPrintCommands::cancelledPrintPrintsNothing()
{
    m_document->open(termClass(3), QString());
    // An answer of false cancels the print dialog: the dialog is shown, nothing is said, and no
    // file is created.
    const QString pdf = printToPdf({ false }, QStringLiteral("cancelled.pdf"));
    QCOMPARE(PrintDialogs::shown(), QStringList { QStringLiteral("Print") });
    QVERIFY(DialogService::shownMessages().isEmpty());
    QVERIFY(!QFile::exists(pdf));
}

void TestPrintCommands::pageSetupConfirmedKeepsTheLastSetup()
{
    // Page Setup is confirmed twice. Only the second setup is kept, both in chosenText and on the
    // printer, and neither touches the class or marks the document modified.
    const aClass before = m_document->theClass();
    PrintDialogs::queuePageSetup({ true, QPageSize(QPageSize::A5), QPageLayout::Landscape });
    QVERIFY(!m_commands->FilePageSetup_Action());
    PrintDialogs::queuePageSetup({ true, QPageSize(QPageSize::Letter), QPageLayout::Portrait });
    QVERIFY(!m_commands->FilePageSetup_Action());

    const auto kept = PageSetupText::fromText(m_setup->chosenText());
    QVERIFY(kept);
    QCOMPARE(kept->pageSize().id(), QPageSize::Letter);
    QCOMPARE(kept->orientation(), QPageLayout::Portrait);
    QCOMPARE(m_setup->printer()->pageLayout().pageSize().id(), QPageSize::Letter);
    QVERIFY(!m_document->isModified());
    QVERIFY(m_document->theClass() == before);
}

void TestPrintCommands::pageSetupCancelledKeepsTheConfirmedOne()
{
    PrintDialogs::queuePageSetup({ true, QPageSize(QPageSize::A5), QPageLayout::Landscape });
    m_commands->FilePageSetup_Action();
    const QByteArray confirmed = m_setup->chosenText();

    // Something else (a print dialog, say) turned the paper meanwhile; Page
    // Setup starts again from what the user last confirmed there.
    m_setup->printer()->setPageOrientation(QPageLayout::Portrait);
    // The cancelled answer asks for A3 portrait; none of it may stick. The printer returns to the
    // confirmed A5 landscape rather than the portrait just set, and both dialogs count as shown.
    PrintDialogs::queuePageSetup({ false, QPageSize(QPageSize::A3), QPageLayout::Portrait });
    m_commands->FilePageSetup_Action();

    QCOMPARE(m_setup->chosenText(), confirmed);
    QCOMPARE(m_setup->printer()->pageLayout().pageSize().id(), QPageSize::A5);
    QCOMPARE(m_setup->printer()->pageLayout().orientation(), QPageLayout::Landscape);
    QCOMPARE(PrintDialogs::shown().size(), 2);
}

// Page Setup confirmed A4 portrait; a print dialog (and the print dialog of
// a preview) then chose A5 landscape for its own job. Everything after it
// starts again from the confirmed setup.
void TestPrintCommands::printDialogsPaperStaysInItsJob()
{
    m_document->open(termClass(3), QString());
    PrintDialogs::queuePageSetup({ true, QPageSize(QPageSize::A4), QPageLayout::Portrait });
    m_commands->FilePageSetup_Action();
    const QByteArray confirmed = m_setup->chosenText();
    // Accepted, whole range, one copy, on A5 landscape. A5 is 420 by 595 points, so its landscape
    // pages measure 595 by 420.
    const PrintDialogs::PrintAnswer a5Landscape
        = { true, 0, 0, 1, QPageSize(QPageSize::A5), QPageLayout::Landscape };
    // A4 portrait in points, the confirmed setup every later job must fall back to.
    const QSize a4Portrait(595, 842);

    const QString job = printToPdf(a5Landscape, QStringLiteral("dialog.pdf"));
    QCOMPARE(pdfPageSize(job), QSize(595, 420));
    // The dialog's paper change stays in its own job and must not reach chosenText.
    QCOMPARE(m_setup->chosenText(), confirmed);

    DialogService::queueFileName(path(QStringLiteral("export.pdf")));
    // The export uses the confirmed A4 portrait, not the A5 landscape of the last print dialog.
    QVERIFY(m_commands->exportPdf());
    QCOMPARE(pdfPageSize(path(QStringLiteral("export.pdf"))), a4Portrait);

    // The preview's own Print button: its dialog turns the paper too.
    PrintDialogs::queuePreviewPrint();
    PrintDialogs::queuePrint(a5Landscape);
    QVERIFY(m_commands->printPreview());
    QCOMPARE(PrintDialogs::previewPageLayout().pageSize().id(), QPageSize::A4);
    QCOMPARE(PrintDialogs::previewPageLayout().orientation(), QPageLayout::Portrait);
    // The earlier job's file still holds its A5 landscape pages.
    QCOMPARE(pdfPageSize(job), QSize(595, 420));

    // With nothing queued, a second preview must still open on the confirmed A4 portrait.
    PrintDialogs::clearScript();
    QVERIFY(m_commands->printPreview());
    QCOMPARE(PrintDialogs::previewPageLayout().pageSize().id(), QPageSize::A4);
    QCOMPARE(PrintDialogs::previewPageLayout().orientation(), QPageLayout::Portrait);

    // A print dialog left as it opens prints on the confirmed paper.
    QCOMPARE(pdfPageSize(printToPdf({}, QStringLiteral("again.pdf"))), a4Portrait);

    // Page Setup opens on the confirmed setup: OK with nothing changed
    // keeps it.
    PrintDialogs::queuePageSetup({ true, std::nullopt, std::nullopt });
    // The queued answer accepts without naming a paper or orientation, so whatever the dialog
    // opened on is what gets confirmed.
    m_commands->FilePageSetup_Action();
    const auto kept = PageSetupText::fromText(m_setup->chosenText());
    QVERIFY(kept);
    QCOMPARE(kept->pageSize().id(), QPageSize::A4);
    QCOMPARE(kept->orientation(), QPageLayout::Portrait);
    // isPortrait must agree with the kept text.
    QVERIFY(m_setup->isPortrait());
}

void TestPrintCommands::previewShowsThePagesOfThePrint()
{
    m_document->open(termClass(40), QString());
    m_setup->applyText(setupText(QPageSize::A4, QPageLayout::Landscape));
    // A range and copies left from an earlier print do not cut the preview.
    printToPdf({ true, 2, 2, 3 }, QStringLiteral("earlier.pdf"));
    // Clearing the script leaves the preview with no queued print answer, so only the preview
    // window is recorded as shown.
    PrintDialogs::clearScript();
    QVERIFY(m_commands->printPreview());
    QCOMPARE(PrintDialogs::shown(), QStringList { QStringLiteral("Print Preview") });
    const QString pdf = printToPdf({}, QStringLiteral("printed.pdf"));
    // The preview must count the same pages as a full print with default answers. Forty pupils
    // give two name pages under each of six date pages, which makes 12.
    QCOMPARE(PrintDialogs::previewPageCount(), pdfPageCount(pdf));
    QCOMPARE(PrintDialogs::previewPageCount(), 12);
}

void TestPrintCommands::menuPdfMatchesThePrintPdfCommand_data()
{
    // The PDF command and the menu's export must agree on paper size and on every page's text, for
    // both a large and a small class.
    QTest::addColumn<QByteArray>("setup");
    QTest::addColumn<int>("pupils");
    QTest::addColumn<QSize>("paper");
    QTest::newRow("A4 landscape") << setupText(QPageSize::A4, QPageLayout::Landscape) << 40
                                  << QSize(842, 595);
    QTest::newRow("Letter portrait")
        << setupText(QPageSize::Letter, QPageLayout::Portrait) << 3 << QSize(612, 792);
}

void TestPrintCommands::menuPdfMatchesThePrintPdfCommand()
{
    QFETCH(QByteArray, setup);
    QFETCH(int, pupils);
    QFETCH(QSize, paper);
    // Stores the setup as the default, so the command and the rebuilt window both start from it.
    restartWithPrefs(setup, true);

    const QString document = path(QStringLiteral("class.qld"));
    {
        QFile f(document);
        // The class is written to a register file for the command path and read back for the
        // window path, so both print the same data.
        QVERIFY(f.open(QIODevice::WriteOnly) && RegisterDocument::write(termClass(pupils), &f));
    }
    PdfPrintCommand::Options options;
    options.documentPath = document;
    options.outputPath = path(QStringLiteral("command.pdf"));
    QString errors;
    QTextStream errorStream(&errors);
    // The run result is compared as an int against Printed.
    QCOMPARE(PdfPrintCommand(options, m_settings, errorStream).run(), int(PdfPrintCommand::Printed));

    // The command reset the session; start the window's run afresh.
    startAfresh();
    aClass read;
    QVERIFY(RegisterDocument::readFile(document, read).ok);
    m_document->open(read, QString());
    DialogService::queueFileName(path(QStringLiteral("menu.pdf")));
    // The export writes to the queued file name, and no message may be shown.
    QVERIFY(m_commands->exportPdf());
    QVERIFY(DialogService::shownMessages().isEmpty());

    const QString menu = path(QStringLiteral("menu.pdf"));
    QCOMPARE(pdfPageSize(menu), paper);
    QCOMPARE(pdfPageSize(menu), pdfPageSize(options.outputPath));
    const QStringList fromMenu = pdfPageTexts(menu);
    QVERIFY(!fromMenu.isEmpty());
    // Besides size, every page's extracted text must match, in order.
    QCOMPARE(fromMenu, pdfPageTexts(options.outputPath));
}

void TestPrintCommands::exportPdfAddsTheExtensionBeforeWriting()
{
    m_document->open(termClass(3), QString());
    // A name without an extension gets .pdf added before writing, so no file named only sheets
    // appears. Exactly one Export as PDF file dialog is shown.
    DialogService::queueFileName(path(QStringLiteral("sheets")));
    m_commands->exportPdf();
    QCOMPARE(DialogService::shownFileDialogs(), QStringList { QStringLiteral("Export as PDF") });
    QVERIFY(!QFile::exists(path(QStringLiteral("sheets"))));
    QVERIFY(pdfPageCount(path(QStringLiteral("sheets.pdf"))) > 0);

    // An upper-case .PDF counts as an extension already present, so nothing is appended.
    DialogService::queueFileName(path(QStringLiteral("upper.PDF")));
    m_commands->exportPdf();
    QVERIFY(pdfPageCount(path(QStringLiteral("upper.PDF"))) > 0);
    QVERIFY(!QFile::exists(path(QStringLiteral("upper.PDF.pdf"))));
}

void TestPrintCommands::exportPdfAsksBeforeReplacingTheNameWithExtension()
{
    m_document->open(termClass(3), QString());
    // A file already holds the name that adding .pdf will produce, so the export must ask with a
    // Caution message before replacing it.
    const QString existing = path(QStringLiteral("sheets.pdf"));
    {
        QFile f(existing);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write("keep me") == 7);
    }
    DialogService::queueFileName(path(QStringLiteral("sheets")));
    DialogService::queueButton(1); // Cancel
    m_commands->exportPdf();
    QCOMPARE(DialogService::shownMessages().size(), 1);
    QCOMPARE(DialogService::shownMessages().first().icon, DialogService::Icon::Caution);
    QFile kept(existing);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("keep me"));
    kept.close();

    DialogService::queueFileName(path(QStringLiteral("sheets")));
    DialogService::queueButton(0); // Replace
    m_commands->exportPdf();
    // Choosing Replace writes the sheets over the seven bytes.
    QVERIFY(pdfPageCount(existing) > 0);
}

void TestPrintCommands::exportPdfFailureNamesTheFileAndTheReason()
{
    m_document->open(termClass(3), QString());
    // The folder is missing, so writing fails. The message must name the file, and the explanation
    // must carry the system's reason.
    const QString target = path(QStringLiteral("no such folder/sheets.pdf"));
    DialogService::queueFileName(target);
    QVERIFY(m_commands->exportPdf());

    QCOMPARE(DialogService::shownMessages().size(), 1);
    const DialogService::Message m = DialogService::shownMessages().first();
    QVERIFY2(m.message.contains(QStringLiteral("sheets.pdf")), qPrintable(m.message));
    QVERIFY2(
        m.explanation.contains(QStringLiteral("No such file or directory"), Qt::CaseInsensitive),
        qPrintable(m.explanation));
    QVERIFY(!QFile::exists(target));
}

void TestPrintCommands::exportPdfCancelledWritesNothing()
{
    m_document->open(termClass(3), QString());
    // With no file name queued, the export counts as cancelled. It still returns true, shows no
    // message and leaves the directory empty.
    QVERIFY(m_commands->exportPdf());
    QCOMPARE(DialogService::shownFileDialogs().size(), 1);
    QVERIFY(DialogService::shownMessages().isEmpty());
    QVERIFY(QDir(m_dir->path()).isEmpty());
}

void TestPrintCommands::suggestedPdfName_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("expected");
    // Slashes in a class name become hyphens, and an empty or all-space name falls back to a fixed
    // name.
    QTest::newRow("plain") << "Maths 3X"
                           << "Maths 3X.pdf";
    QTest::newRow("slash") << "7/8 Maths"
                           << "7-8 Maths.pdf";
    QTest::newRow("empty") << ""
                           << "Register sheets.pdf";
    QTest::newRow("spaces only") << "   "
                                 << "Register sheets.pdf";
}

void TestPrintCommands::suggestedPdfName()
{
    QFETCH(QString, className);
    QFETCH(QString, expected);
    // Called on the class itself, without a PrintCommands object.
    QCOMPARE(PrintCommands::suggestedPdfName(className), expected);
}

void TestPrintCommands::storedDefaultOrientationIsUsedByTheNextRunsPrint_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<bool>("isDefault");
    QTest::addColumn<bool>("applied");
    // The default row expects the 842 by 595 page this text describes.
    const QByteArray landscape = setupText(QPageSize::A4, QPageLayout::Landscape);
    QTest::newRow("made the default") << landscape << true << true;
    // Stored but never made the default: the print system's own paper.
    QTest::newRow("not the default") << landscape << false << false;
    // Text that is not in PageSetupText's form cannot be applied, even when it is marked as the
    // default.
    QTest::newRow("unreadable default")
        << QByteArray("paper A4\norientation landscape\n") << true << false;
}

void TestPrintCommands::storedDefaultOrientationIsUsedByTheNextRunsPrint()
{
    QFETCH(QByteArray, stored);
    QFETCH(bool, isDefault);
    QFETCH(bool, applied);
    restartWithPrefs(stored, isDefault);
    // The preferences keep the stored bytes unchanged in every row; only whether they were applied
    // depends on the row.
    QCOMPARE(m_preferences->record().pPrintSettings, stored);
    QCOMPARE(m_setup->chosenText(), applied ? stored : QByteArray());

    m_document->open(termClass(3), QString());
    const QString pdf = printToPdf({}, QStringLiteral("next run.pdf"));
    QVERIFY(PrintDialogs::shown() == QStringList { QStringLiteral("Print") });
    const QSize printed = pdfPageSize(pdf);
    // When applied, the pages must be A4 landscape. Otherwise only portrait is checked, because
    // the print system's own paper differs by machine.
    if (applied)
        QCOMPARE(printed, QSize(842, 595));
    else
        QVERIFY2(printed.width() < printed.height(), "the print system's default is portrait");
}

// The calendar opens on today, and Return takes it; the preview's Print
// button then prints the sign-in sheet of that day: every pupil, no day
// columns.
void TestPrintCommands::signInSheetAsksTheDayThenPrints()
{
    m_document->open(termClass(3, QStringLiteral("10101")), QString());
    QPrinter *printer = m_setup->printer();
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(path(QStringLiteral("sign-in.pdf")));
    // The preview's Print button is queued, and then the print dialog that button opens accepts
    // with defaults; the output goes to sign-in.pdf.
    PrintDialogs::queuePreviewPrint();
    PrintDialogs::queuePrint({});
    // whenActive hands the calendar to the lambda once it is active, so the scripted key press
    // reaches the modal calendar.
    whenActive<calendarPU>([](calendarPU *calendar) {
        QCOMPARE(calendar->shownDate(), QDate::currentDate());
        QTest::keyClick(calendar, Qt::Key_Return);
    });
    QVERIFY(m_commands->printSignInSheet());
    const QString text = pdfText(path(QStringLiteral("sign-in.pdf")));
    // Today's long date must appear. The sheet must contain Signature but not the register's
    // Number of pupils line, and each pupil's full name must appear exactly once.
    QVERIFY2(text.contains(QLocale().toString(QDate::currentDate(), QLocale::LongFormat)),
        qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("Signature")), qPrintable(text));
    QVERIFY2(!text.contains(QStringLiteral("Number of pupils")), qPrintable(text));
    for (const pupil &p : m_document->theClass().pupils())
        QCOMPARE(text.count(p.fullname()), 1);
    // The register prints as before afterwards.
    printToPdf({}, QStringLiteral("register.pdf"));
    // After the sign-in sheet, a normal print must again produce the register with its Number of
    // pupils line.
    QVERIFY(pdfText(path(QStringLiteral("register.pdf"))).contains(QStringLiteral("Number of pupils")));
}

void TestPrintCommands::signInSheetCancelledAtTheCalendarPrintsNothing()
{
    m_document->open(termClass(3, QStringLiteral("10101")), QString());
    // Escape closes the calendar without a day. No print dialog or message may follow, and the
    // command still returns true.
    whenActive<calendarPU>([](calendarPU *calendar) { QTest::keyClick(calendar, Qt::Key_Escape); });
    QVERIFY(m_commands->printSignInSheet());
    QVERIFY(PrintDialogs::shown().isEmpty());
    QVERIFY(DialogService::shownMessages().isEmpty());
}

void TestPrintCommands::everyPathGivesTheSameReason_data()
{
    QTest::addColumn<QByteArray>("setup");
    QTest::addColumn<QString>("days");
    QTest::addColumn<QDate>("stop");
    QTest::addColumn<bool>("signIn");
    QTest::addColumn<QString>("said");

    // Two inches square: narrower than the names' column alone.
    const QByteArray tiny = PageSetupText::toText(QPageLayout(
        QPageSize(QSizeF(144, 144), QPageSize::Point), QPageLayout::Portrait, QMarginsF()));
    const QByteArray a4 = setupText(QPageSize::A4, QPageLayout::Landscape);
    const QString everyDay = QStringLiteral("11111");
    // 20 July 2007 gives a normal session end; only the last row ends the session on 1 September
    // 2006, before it starts.
    const QDate july(2007, 7, 20);
    // The rows cover paper too small for each kind of sheet, no teaching days, and a session that
    // ends before it starts.
    QTest::newRow("paper too small") << tiny << everyDay << july << false
                                     << "The paper is too small for a register sheet.";
    QTest::newRow("paper too small for a sign-in sheet")
        << tiny << everyDay << july << true << "The paper is too small for a sign-in sheet.";
    QTest::newRow("no teaching days") << a4 << QStringLiteral("00000") << july << false
                                      << "You have not set a day when you see this class";
    QTest::newRow("session ends before it starts")
        << a4 << everyDay << QDate(2006, 9, 1) << false << "The session ends before it starts.";
}

// The window's Print, quillory --print-pdf and Print Several Classes say
// why a class does not print in the same words.
void TestPrintCommands::everyPathGivesTheSameReason()
{
    QFETCH(QByteArray, setup);
    QFETCH(QString, days);
    QFETCH(QDate, stop);
    QFETCH(bool, signIn);
    QFETCH(QString, said);
    restartWithPrefs(setup, true);
    aClass theClass = termClass(3, days);
    theClass.setSessionStopDate(stop);
    const QString document = path(QStringLiteral("class.qld"));
    {
        QFile f(document);
        QVERIFY(f.open(QIODevice::WriteOnly) && RegisterDocument::write(theClass, &f));
    }

    PdfPrintCommand::Options options;
    options.documentPath = document;
    options.outputPath = path(QStringLiteral("command.pdf"));
    // A sign-in date makes the command ask for today's sign-in sheet instead of the register.
    if (signIn)
        options.signInDate = QDate::currentDate();
    QString errors;
    QTextStream errorStream(&errors);
    // The command must fail, write the row's reason to its error stream and leave no output file.
    QCOMPARE(PdfPrintCommand(options, m_settings, errorStream).run(), int(PdfPrintCommand::Failed));
    QVERIFY2(errors.contains(said), qPrintable(errors));
    QVERIFY(!QFile::exists(options.outputPath));

    // The command reset the session; start the window's run afresh.
    startAfresh();
    m_document->open(theClass, QString());
    PrintDialogs::queuePrint({});
    if (signIn) {
        whenActive<calendarPU>(
            [](calendarPU *calendar) { QTest::keyClick(calendar, Qt::Key_Return); });
        QVERIFY(m_commands->printSignInSheet());
    } else {
        m_commands->FilePrint_Action();
    }
    QCOMPARE(DialogService::shownMessages().size(), 1);
    const DialogService::Message shown = DialogService::shownMessages().first();
    // The window may put the reason in either the message or the explanation; one of them must
    // equal it exactly.
    QVERIFY2(shown.message == said || shown.explanation == said, qPrintable(shown.explanation));
    QVERIFY(PrintDialogs::shown().isEmpty());

    // Sign-in rows end here; the several-classes run is checked for registers only.
    if (signIn)
        return;
    // The run is built from the document file and the stored preferences, then laid out on the
    // current page layout. Its one problem must give the same reason, after the file name in curly
    // quotes and a colon.
    ClassesPrintRun several({ document }, m_preferences->record());
    several.layOut(m_setup->pageLayout());
    QVERIFY(!several.printsAnything());
    QCOMPARE(several.problems().size(), 1);
    const QString reason = several.problems().first().reason;
    QVERIFY2(reason.startsWith(QStringLiteral("“class.qld”: ") + said), qPrintable(reason));
}

// Generates main, which creates the application object the widgets need and runs every private
// slot as a test.
QTEST_MAIN(TestPrintCommands)
#include "tst_printcommands.moc"

/*
 * Drives the running application through AppFixture to check several user paths end to end: print
 * commands picking up names still only in the list, a print refused from inside the preview being
 * reported, sorted insertion, the locked form class on a double-click take-back, pasted tabs and
 * line breaks, unreadable or ambiguous dates in documents and preferences, and plain-text message
 * boxes. The helpers in the anonymous namespace build a class with only session dates set,
 * serialise preferences to bytes and blank out one stored date so it cannot be read. init scripts
 * the print dialogs before each test, and cleanup stops the fixture and drops any queued answers.
 * Tests check outcomes through the messages DialogService records in f.dialogs().
 */
#include "core/documents/datetext.h"
#include "core/documents/prefsfile.h"
#include "core/documents/prefsstore.h"
#include "core/documents/registerdocument.h"
#include "core/model/aclass.h"
#include "core/model/prefs.h"
#include "gui/platform/dialogservice.h"
#include "gui/platform/printdialogs.h"
#include "gui/platform/printsetup.h"
#include "support/appfixture.h"
#include "support/modaldriver.h"
#include "support/pdftools.h"
#include "support/testfiles.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QMessageBox>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// Picks which menu command the data-driven print test triggers; each row of its _data function
// maps to one case of the switch.
enum class PrintCommand { Print, PrintPreview, ExportPdf };

// A session with teaching days in any week: September to December 2006.
aClass sessionDates()
{
    aClass c;
    c.setSessionStartDate(QDate(2006, 9, 4));
    c.setSessionStopDate(QDate(2006, 12, 8));
    // Every holiday and event slot is switched off, so the only dates in play are the session
    // start and stop set above.
    for (int i = 0; i < aClass::TableSize; ++i) {
        c.setHolidayDateEnabled(i, false);
        c.setEventDateEnabled(i, false);
    }
    return c;
}

// Writes the preferences through PrefsFile into memory, so a test can store those exact bytes or
// spoil one date in them first.
QByteArray prefsBytes(const prefs &p)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    PrefsFile::write(p, &buffer);
    return bytes;
}

// Puts text of the same length in place of the stored text of date, which
// must occur once: the file then holds one date no reader can read.
QByteArray spoilDate(QByteArray bytes, QDate date)
{
    // The search is for the text exactly as DateText writes it, so the bytes must come from a
    // writer that uses the same form.
    const QByteArray text = DateText::write(date).toUtf8();
    const qsizetype at = bytes.indexOf(text);
    // A missing date, or one written twice, aborts the whole run: spoiling a second copy, or none,
    // would make the count of replaced dates that the tests compare wrong.
    if (at < 0 || bytes.indexOf(text, at + 1) >= 0)
        qFatal("the date to spoil must occur once");
    // A run of 'x' as long as the date text leaves every other byte at its old offset.
    bytes.replace(at, text.size(), QByteArray(text.size(), 'x'));
    return bytes;
}

// Only the titles are kept, in the order shown, so a comparison or a failure message can tell
// which dialogs appeared.
QStringList titles(const QList<DialogService::Message> &messages)
{
    QStringList out;
    for (const DialogService::Message &m : messages)
        out << m.title;
    return out;
}

} // namespace

class TestReviewedPaths : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void printCommandsTakeFreshlyTypedNames_data();
    void printCommandsTakeFreshlyTypedNames();
    void printRefusedFromInsidePreviewIsTold();
    void addThatReSortsTheList();
    void doubleClickTakeBackKeepsTheLockedFormClass();
    void pastedTabsAndLineBreaksBecomeSpaces();
    void openingADocumentWithUnreadableDatesTellsIt();
    void openingAnAmbiguousDocumentTellsTheReadingOnce();
    void unreadablePreferenceDatesToldOnceAfterStartUp();
    void messageBoxShowsAngleBracketsOfAFileName();

private:
    // An empty prefsFile means the preferences built from sessionDates(); any other bytes are
    // stored as given.
    void startWithSessionDefaults(const QByteArray &prefsFile = QByteArray());
    void trigger(const char *item);

    // One fixture serves every test function; cleanup stops it after each.
    AppFixture f;
    // Made once for the whole test object, so files written here by one data row are still present
    // in the next.
    QTemporaryDir m_dir;
};

// The class gets its session dates from the default dates in the
// preferences, as a new document does.
void TestReviewedPaths::startWithSessionDefaults(const QByteArray &prefsFile)
{
    // Switched on before any path is asked for, so QStandardPaths answers with its test folders.
    QStandardPaths::setTestModeEnabled(true);
    QDir().mkpath(PrefsStore::folder());
    prefs p;
    p.pClass = sessionDates();
    // The preferences file must be in place before f.start(), since the start-up test expects its
    // dates to be read then.
    putFile(PrefsStore::path(), prefsFile.isEmpty() ? prefsBytes(p) : prefsFile);
    f.start();
}

void TestReviewedPaths::trigger(const char *item)
{
    // Menu states are refreshed first, so the enabled check reflects the current document; the
    // item name is the failure message.
    f.app->enableMenuItems();
    QAction *action = f.app->menuItem(QLatin1String(item));
    QVERIFY2(action && action->isEnabled(), item);
    action->trigger();
}

void TestReviewedPaths::init()
{
    // Scripted print dialogs answer from a queue instead of waiting for a user; the queue is
    // emptied so each test sets its own answers.
    PrintDialogs::setScripted(true);
    PrintDialogs::clearScript();
}

void TestReviewedPaths::cleanup()
{
    f.stop();
    // Answers a test queued but never used would otherwise be taken by the next test's dialogs.
    PrintDialogs::clearScript();
}

void TestReviewedPaths::printCommandsTakeFreshlyTypedNames_data()
{
    QTest::addColumn<PrintCommand>("command");
    QTest::newRow("File > Print") << PrintCommand::Print;
    QTest::newRow("File > Print Preview") << PrintCommand::PrintPreview;
    QTest::newRow("File > Export as PDF") << PrintCommand::ExportPdf;
}

// Names typed a moment ago live in the list, not yet in the class: each
// command copies them over before its refusals (an empty list) and before
// the drawing.
void TestReviewedPaths::printCommandsTakeFreshlyTypedNames()
{
    QFETCH(PrintCommand, command);
    startWithSessionDefaults();
    f.addPupil(QStringLiteral("zoe young"), QStringLiteral("3B"));
    f.addPupil(QStringLiteral("adam baker"), QStringLiteral("3B"));
    QTest::mouseClick(f.window->daySeen[0], Qt::LeftButton);
    QVERIFY(f.window->daySeen[0]->isChecked());
    const QString pdf = m_dir.filePath(QStringLiteral("sheets.pdf"));
    // m_dir is shared across data rows, so a PDF left by the previous row could otherwise be read
    // back as this row's output.
    QFile::remove(pdf);

    switch (command) {
    case PrintCommand::Print: {
        QPrinter *printer = f.app->printSetup().printer();
        // Sending the printer to a PDF file lets the printed text be read back below.
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(pdf);
        PrintDialogs::queuePrint({});
        trigger("FilePrint");
        break;
    }
    case PrintCommand::PrintPreview:
        // A preview writes no file, so only its dialog and page count are checked.
        trigger("FilePrintPreview");
        QCOMPARE(PrintDialogs::shown(), QStringList { QStringLiteral("Print Preview") });
        QVERIFY(PrintDialogs::previewPageCount() > 0);
        break;
    case PrintCommand::ExportPdf:
        DialogService::queueFileName(pdf);
        trigger("FileExportPdf");
        break;
    }
    // No message at all means no refusal such as the one for an empty list; on failure the titles
    // that did appear are listed.
    QVERIFY2(f.dialogs().isEmpty(), qPrintable(titles(f.dialogs()).join(QLatin1String(", "))));
    // Two pupils in the class show the typed names were copied from the list into the class.
    QCOMPARE(f.document().theClass().pupilCount(), 2);
    if (command != PrintCommand::PrintPreview) {
        const QString text = pdfText(pdf);
        QVERIFY2(text.contains(QStringLiteral("Baker")) && text.contains(QStringLiteral("Young")),
            qPrintable(text.left(400)));
    }
}

void TestReviewedPaths::printRefusedFromInsidePreviewIsTold()
{
    startWithSessionDefaults();
    f.addPupil(QStringLiteral("adam baker"));
    QTest::mouseClick(f.window->daySeen[2], Qt::LeftButton);
    QPrinter *printer = f.app->printSetup().printer();
    printer->setOutputFormat(QPrinter::PdfFormat);
    // The folder does not exist, so writing the PDF fails once the print is confirmed.
    const QString nowhere = m_dir.filePath(QStringLiteral("no such folder/sheets.pdf"));
    printer->setOutputFileName(nowhere);
    // Queued in the order they are met: the print button inside the preview first, then the print
    // dialog it opens.
    PrintDialogs::queuePreviewPrint();
    PrintDialogs::queuePrint({});

    trigger("FilePrintPreview");

    QCOMPARE(PrintDialogs::shown(),
        (QStringList { QStringLiteral("Print Preview"), QStringLiteral("Print") }));
    QCOMPARE(f.dialogs().size(), 1);
    const DialogService::Message told = f.dialogs().first();
    QCOMPARE(told.title, QStringLiteral("Print"));
    QCOMPARE(told.message, QStringLiteral("The register sheets were not printed"));
    // The explanation has to name the file that could not be written.
    QVERIFY2(told.explanation.contains(nowhere), qPrintable(told.explanation));
}

void TestReviewedPaths::addThatReSortsTheList()
{
    f.start();
    f.addPupil(QStringLiteral("zoe young"));
    f.addPupil(QStringLiteral("mia carter"));
    QCOMPARE(f.surnames(), (QStringList { QStringLiteral("Carter"), QStringLiteral("Young") }));
    // Lands first, ahead of two rows already placed, and a same surname
    // goes by forenames.
    f.addPupil(QStringLiteral("adam baker"));
    f.addPupil(QStringLiteral("abe young"));
    QCOMPARE(f.surnames(),
        (QStringList { QStringLiteral("Baker"), QStringLiteral("Carter"), QStringLiteral("Young"),
            QStringLiteral("Young") }));
    // Abe sorts before Zoe among the two Youngs, so Abe Young is third; no class was given, so the
    // last column is empty.
    QCOMPARE(f.row(2), (QStringList { QStringLiteral("Abe"), QStringLiteral("Young"), QString() }));
    QCOMPARE(f.window->numberOfStudentsinTheList->text(), QStringLiteral("4"));
    QVERIFY(f.window->isWindowModified());
}

// With the form class locked the field keeps the common class: a pupil
// taken back for editing does not bring their own with them.
void TestReviewedPaths::doubleClickTakeBackKeepsTheLockedFormClass()
{
    f.start();
    f.addPupil(QStringLiteral("ann baker"), QStringLiteral("3B"));
    f.addPupil(QStringLiteral("tom cole"), QStringLiteral("4C"));
    // Typing 5E and then locking the form class makes 5E the common class, different from both
    // pupils' own.
    f.window->regClass->setFocus();
    f.window->regClass->selectAll();
    QTest::keyClicks(f.window->regClass, QStringLiteral("5E"));
    QTest::mouseClick(f.window->formAllSameBtn, Qt::LeftButton);
    QVERIFY(f.window->entry().formClassTheSame);
    QVERIFY(f.window->nameEditField->text().isEmpty());

    HoverListbox *list = f.window->ListBox1;
    // Row 1 is Tom Cole, since Baker sorts ahead of Cole.
    const QRect rect = list->visualRect(list->model()->index(1, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, rect.center());

    QCOMPARE(f.window->nameEditField->text(), QStringLiteral("Tom Cole"));
    QCOMPARE(f.window->regClass->text(), QStringLiteral("5E"));
    // Taking a pupil back for editing removes them from the list, so the count drops to 1.
    QCOMPARE(f.surnames(), QStringList { QStringLiteral("Baker") });
    QCOMPARE(f.window->numberOfStudentsinTheList->text(), QStringLiteral("1"));
    QVERIFY(f.window->isWindowModified());
    QVERIFY(f.dialogs().isEmpty());
    // Focus may arrive only after further events, hence the retrying check.
    QTRY_VERIFY(f.window->nameEditField->hasFocus());
}

// A name pasted from a spreadsheet or a web page may carry tabs and line
// breaks; in a row they would shift the columns, and Undo Clear, which
// keeps the rows as tab-separated lines, would bring back other rows.
void TestReviewedPaths::pastedTabsAndLineBreaksBecomeSpaces()
{
    f.start();
    f.addPupil(QStringLiteral("tom cole"), QStringLiteral("4C"));
    // Tabs, a CR LF pair and a trailing tab all appear in one clipboard text.
    QApplication::clipboard()->setText(QStringLiteral("mary\tann\r\nbaker\t"));
    f.window->nameEditField->setFocus();
    QTest::keyClick(f.window->nameEditField, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(f.window->nameEditField, Qt::Key_Return);
    QCOMPARE(
        f.row(0), (QStringList { QStringLiteral("Mary Ann"), QStringLiteral("Baker"), QString() }));

    const QStringList before = f.window->listCommands().rowTexts();
    // The first click clears the list; the second click on the same button brings the rows back
    // from their saved lines.
    QTest::mouseClick(f.window->clearListBox, Qt::LeftButton);
    QCOMPARE(f.window->ListBox1->rowCount(), 0);
    QTest::mouseClick(f.window->clearListBox, Qt::LeftButton);
    QCOMPARE(f.window->listCommands().rowTexts(), before);
    // Tom Cole keeps his class in the third column, showing the pasted row did not shift any
    // column on the way back.
    QCOMPARE(f.row(1),
        (QStringList { QStringLiteral("Tom"), QStringLiteral("Cole"), QStringLiteral("4C") }));
}

void TestReviewedPaths::openingADocumentWithUnreadableDatesTellsIt()
{
    f.start();
    aClass c = sessionDates();
    // Each of these dates is written once in the document, as spoilDate requires, and each is then
    // spoiled.
    c.setHolidayStopDate(0, QDate(1999, 1, 2));
    c.setEventDate(3, QDate(1998, 3, 4));
    QByteArray bytes = spoilDate(documentBytes(c), QDate(1999, 1, 2));
    bytes = spoilDate(bytes, QDate(1998, 3, 4));
    const QString path = m_dir.filePath(QStringLiteral("dates.qld"));
    putFile(path, bytes);

    DialogService::queueFileName(path);
    trigger("FileOpen");

    QCOMPARE(titles(f.dialogs()), QStringList { QStringLiteral("Some dates replaced") });
    const DialogService::Message told = f.dialogs().first();
    QVERIFY2(told.message.contains(QStringLiteral("dates.qld")), qPrintable(told.message));
    // Two matches the two dates spoiled above.
    QVERIFY2(told.explanation.startsWith(QStringLiteral("2 date(s) in this file could not be "
                                                        "read in any form and were set to today")),
        qPrintable(told.explanation));
    // Dates replaced while opening leave the document unmodified.
    QVERIFY(!f.window->isWindowModified());
}

// A document from a day-first machine whose days are all 12 or less, opened
// where dates are written month first: read as this machine reads them, and
// said once, with the session start as read.
void TestReviewedPaths::openingAnAmbiguousDocumentTellsTheReadingOnce()
{
    f.start();
    aClass c = sessionDates();
    for (int i = 0; i < aClass::TableSize; ++i) {
        c.setHolidayStopDate(i, QDate(2006, 10, 1 + i));
        c.setHolidayStartDate(i, QDate(2006, 11, 2 + i));
        c.setEventDate(i, QDate(2006, 12, 1 + i));
    }
    const QLocale british(QStringLiteral("en_GB"));
    const QString path = m_dir.filePath(QStringLiteral("from a UK desktop.qld"));
    // Every date is written the British way, day first, with a four-digit year.
    putFile(path, documentBytesWith(c, [&](QDate d) { return shortDateText(d, british, 4); }));

    // The default locale is month first only while the file opens, and is put back to C straight
    // after.
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    DialogService::queueFileName(path);
    trigger("FileOpen");
    QLocale::setDefault(QLocale::c());

    // 4 September 2006 was written 04/09/2006, which month first reads as 9 April 2006; 8
    // December, 08/12/2006, becomes 12 August 2006.
    QCOMPARE(f.document().theClass().sessionStartDate(), QDate(2006, 4, 9));
    QCOMPARE(f.document().theClass().sessionStopDate(), QDate(2006, 8, 12));
    QCOMPARE(titles(f.dialogs()), QStringList { QStringLiteral("Dates read one way of several") });
    const DialogService::Message told = f.dialogs().first();
    QVERIFY2(told.message.contains(QStringLiteral("from a UK desktop.qld")), qPrintable(told.message));
    QVERIFY2(told.explanation.contains(QStringLiteral(
                 "read as month/day/year, the way this computer writes dates, so the session "
                 "start date is 9 April 2006; read as day/month/year, it would be "
                 "4 September 2006.")),
        qPrintable(told.explanation));
    QVERIFY(!f.window->isWindowModified());
}

void TestReviewedPaths::unreadablePreferenceDatesToldOnceAfterStartUp()
{
    prefs p;
    p.pClass = sessionDates();
    // Event slot 2 gets a date that is then spoiled in the preference bytes.
    p.pClass.setEventDate(2, QDate(1997, 5, 6));
    startWithSessionDefaults(spoilDate(prefsBytes(p), QDate(1997, 5, 6)));
    // Start-up may note the problem but must not show it before the window exists.
    QVERIFY2(f.dialogs().isEmpty(), "told before the window was up");

    f.app->reportStartUpProblems();
    QCOMPARE(titles(f.dialogs()), QStringList { QStringLiteral("Some dates replaced") });
    const DialogService::Message told = f.dialogs().first();
    QVERIFY2(told.explanation.startsWith(QStringLiteral("1 date(s) in “qulPrefs.qlp”")),
        qPrintable(told.explanation));

    // A second report must add no message: the problem is told only once.
    f.app->reportStartUpProblems();
    QCOMPARE(f.dialogs().size(), 1);
}

// The real message box, not the script: a file name is text, never markup.
void TestReviewedPaths::messageBoxShowsAngleBracketsOfAFileName()
{
    f.start();
    // The real QMessageBox is used here; scripting is restored right after the one message.
    DialogService::setScripted(false);
    QStringList shown;
    QStringList formats;
    bool answered = false;
    // The handler records every visible, non-empty label with its text format, then clicks the
    // first button so tell() can return.
    whenActive<QMessageBox>([&](QMessageBox *box) {
        for (QLabel *label : box->findChildren<QLabel *>()) {
            if (label->text().isEmpty() || !label->isVisible())
                continue;
            shown << label->text();
            formats << QString::number(int(label->textFormat()));
        }
        answered = true;
        box->buttons().first()->click();
    });
    DialogService::tell(f.window, DialogService::Icon::Note, QStringLiteral("Not opened"),
        QStringLiteral("“<b>x</b>.qld” could not be opened."),
        QStringLiteral("“<i>y</i>.qld” is damaged."));
    DialogService::setScripted(true);

    QVERIFY2(answered, "the message box never showed");
    QVERIFY2(shown.contains(QStringLiteral("“<b>x</b>.qld” could not be opened.")),
        qPrintable(shown.join(QLatin1String(" / "))));
    QVERIFY2(shown.contains(QStringLiteral("“<i>y</i>.qld” is damaged.")),
        qPrintable(shown.join(QLatin1String(" / "))));
    // Each shown label must be plain text, so the tags in the file names appear as typed instead
    // of as formatting.
    for (const QString &format : std::as_const(formats))
        QCOMPARE(format, QString::number(int(Qt::PlainText)));
}

QTEST_MAIN(TestReviewedPaths)
#include "tst_reviewedpaths.moc"

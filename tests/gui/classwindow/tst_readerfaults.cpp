/*
 * Checks that the class window survives a reader child that crashes, hangs or runs out of memory
 * while importing a class list or a calendar. Each test first builds up unsaved, undoable work
 * with startWithWork and keeps a snapshot of it. It then sets the fault variable, drives the
 * import as a user would and checks the one message shown. checkUntouched then compares the window
 * against the snapshot. Last, it clears the fault and imports the same file again, to prove the
 * window still reads it. init and cleanup give each test a fresh fixture and temporary directory.
 */
#include "core/documents/documentstate.h"
#include "gui/classwindow/classlistpreview.h"
#include "gui/dates/icalendarpreview.h"
#include "gui/shell/menubar.h"
#include "support/appfixture.h"
#include "support/classlistfixtures.h"
#include "support/modaldriver.h"
#include "support/sanitizers.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTemporaryDir>
#include <QtTest>

// A reader that crashes, hangs or floods its memory while the class window
// imports a class list or a calendar: the window lives on, tells the
// teacher that the file could not be read and why, and its document and
// undo history are as they were. Each fault is made on purpose in the
// reader child through QUILLORY_READER_TEST_FAULT.
class TestReaderFaults : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void classListImportSurvives_data();
    void classListImportSurvives();
    void calendarImportSurvives();

private:
    // What the teacher has before the import: typed pupils, a class name
    // typed into its field (an undoable step) and no save since.
    struct Before {
        QStringList surnames;
        QString className;
        // Empty while Undo is disabled, so a failed import that adds or drops an undo step shows
        // up as a changed caption.
        QString undoCaption;
        bool modified = false;
    };
    Before startWithWork();
    void checkUntouched(const Before &before);
    QString undoCaption();
    // Import through the list's context menu, as a keyboard user reaches it.
    void importThroughContextMenu(const QString &path);

    // Started in init and stopped in cleanup, so each test begins with a new window and document.
    AppFixture f;
    // Holds the class-list workbook the test writes; reset after the fixture stops so nothing
    // still has the file open.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestReaderFaults::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    f.start();
}

void TestReaderFaults::cleanup()
{
    // Cleared here as well as in the tests, because a failing QCOMPARE returns early and would
    // otherwise leave the fault set for the next test.
    qunsetenv("QUILLORY_READER_TEST_FAULT");
    f.stop();
    m_dir.reset();
}

// Types the class name after adding pupils, so the snapshot's undo caption belongs to the typing
// step rather than to the pupil additions.
TestReaderFaults::Before TestReaderFaults::startWithWork()
{
    f.addPupil(QStringLiteral("anna smith"), QStringLiteral("7A"));
    f.addPupil(QStringLiteral("ben jones"), QStringLiteral("7A"));
    f.window->className->setFocus();
    QTest::keyClicks(f.window->className, QStringLiteral("Maths 7"));
    return { f.surnames(), f.window->className->text(), undoCaption(),
        f.window->isWindowModified() };
}

QString TestReaderFaults::undoCaption()
{
    // Refreshes the menu's enabled states first, so the Undo item reflects the document as it is
    // now.
    f.app->enableMenuItems();
    QAction *undo = f.app->menuItem(QStringLiteral("EditUndo"));
    return undo->isEnabled() ? undo->text() : QString();
}

void TestReaderFaults::checkUntouched(const Before &before)
{
    QVERIFY(f.window->isVisible());
    QCOMPARE(f.surnames(), before.surnames);
    QCOMPARE(f.window->className->text(), before.className);
    QCOMPARE(undoCaption(), before.undoCaption);
    QCOMPARE(f.window->isWindowModified(), before.modified);
}

void TestReaderFaults::importThroughContextMenu(const QString &path)
{
    // Queued before the menu opens, so the file dialog the import command shows takes this path
    // instead of waiting for input.
    DialogService::queueFileName(path);
    // Armed before the event is sent, since opening the menu can run its own loop inside
    // sendEvent; Down then Return picks the first item.
    whenActive<QMenu>([](QMenu *menu) {
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    // The menu a keyboard's Menu key opens on the list.
    QContextMenuEvent open(QContextMenuEvent::Keyboard, QPoint(10, 10),
        f.window->ListBox1->viewport()->mapToGlobal(QPoint(10, 10)));
    QCoreApplication::sendEvent(f.window->ListBox1->viewport(), &open);
}

void TestReaderFaults::classListImportSurvives_data()
{
    QTest::addColumn<QByteArray>("fault");
    QTest::addColumn<QString>("reason");
    QTest::newRow("crash") << QByteArray("crash") << "the reader crashed";
    // The hang row also checks the time limit the message reports, 10 seconds.
    QTest::newRow("hang") << QByteArray("hang") << "the reader was stopped after 10 seconds";
    QTest::newRow("flood") << QByteArray("flood") << "the reader ran out of memory";
}

void TestReaderFaults::classListImportSurvives()
{
    QFETCH(QByteArray, fault);
    QFETCH(QString, reason);
    // The flood fault depends on an address-space limit in the reader, and that limit cannot
    // coexist with AddressSanitizer.
    if (Sanitizers::active && fault == "flood")
        QSKIP("AddressSanitizer cannot run under the reader's address-space limit");
    const QString list = m_dir->filePath(QStringLiteral("classes.xlsx"));
    QFile file(list);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(ClassListFixtures::xlsxTwoClasses());
    file.close();
    const Before before = startWithWork();

    // Set after startWithWork so only the import is affected, and before the import so the reader
    // child starts with it.
    qputenv("QUILLORY_READER_TEST_FAULT", fault);
    importThroughContextMenu(list);
    // Exactly one file dialog and exactly one message: the failure must not retry or stack up
    // further dialogs.
    QCOMPARE(DialogService::shownFileDialogs().size(), 1);
    QCOMPARE(f.dialogs().size(), 1);
    const DialogService::Message told = f.dialogs().first();
    QCOMPARE(told.title, QStringLiteral("Not imported"));
    QCOMPARE(told.message, QStringLiteral("No pupils were imported from “classes.xlsx”."));
    QCOMPARE(told.explanation,
        QStringLiteral("The workbook could not be read: %1. Nothing was imported.").arg(reason));
    checkUntouched(before);

    // The same window reads the same file once the reader behaves.
    qunsetenv("QUILLORY_READER_TEST_FAULT");
    // Resets the scripted dialogs and recorded messages, so the empty check below sees only what
    // the second import shows.
    DialogService::clearScript();
    bool previewShown = false;
    whenActive<ClassListPreview>([&previewShown](ClassListPreview *preview) {
        previewShown = true;
        QTest::keyClick(preview, Qt::Key_Return);
    });
    importThroughContextMenu(list);
    QVERIFY(previewShown);
    QVERIFY(f.dialogs().isEmpty());
    // Four sorted surnames: the two typed pupils plus those the workbook adds, which shows the
    // import ran on the same window.
    QCOMPARE(f.surnames(), (QStringList { "Jones", "O'Neill", "Smith", "Smith" }));
    QCOMPARE(undoCaption(), QStringLiteral("Undo Import"));
}

void TestReaderFaults::calendarImportSurvives()
{
    const Before before = startWithWork();
    // The session dates are set after the snapshot and before record is taken, so the record
    // comparison also covers them.
    f.document().setSessionStartDate(QDate(2026, 9, 1));
    f.document().setSessionStopDate(QDate(2027, 7, 16));
    const aClass record = f.document().theClass();
    const bool modified = f.window->isWindowModified();
    const QString calendar = QStringLiteral(QUILLORY_FIXTURES "/icalendar/term-dates.ics");

    // Only the crash fault is run for the calendar; its message names the file and the reason in
    // one sentence.
    qputenv("QUILLORY_READER_TEST_FAULT", "crash");
    DialogService::queueFileName(calendar);
    f.app->menuItem(QStringLiteral("FileImportdates"))->trigger();
    QCOMPARE(f.dialogs().size(), 1);
    const DialogService::Message told = f.dialogs().first();
    QCOMPARE(told.title, QStringLiteral("Dates not imported"));
    QCOMPARE(told.explanation,
        QStringLiteral("“term-dates.ics” could not be read: the reader crashed."));
    QVERIFY(f.document().theClass() == record);
    QCOMPARE(f.window->isWindowModified(), modified);
    checkUntouched(before);

    qunsetenv("QUILLORY_READER_TEST_FAULT");
    DialogService::clearScript();
    bool previewShown = false;
    whenActive<ICalendarPreview>([&previewShown](ICalendarPreview *preview) {
        previewShown = true;
        // Escape dismisses the preview; the second half only proves the reader reaches the preview
        // once the fault is cleared.
        QTest::keyClick(preview, Qt::Key_Escape);
    });
    DialogService::queueFileName(calendar);
    f.app->menuItem(QStringLiteral("FileImportdates"))->trigger();
    QVERIFY(previewShown);
    QVERIFY(f.dialogs().isEmpty());
}

QTEST_MAIN(TestReaderFaults)
#include "tst_readerfaults.moc"

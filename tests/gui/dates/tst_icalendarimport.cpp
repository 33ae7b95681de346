/*
 * Drives the application's date import and export from end to end. Each test starts a fresh
 * application with a two-pupil class and a session, queues a file name or button answer with
 * DialogService, and triggers a File menu item. While the preview's modal loop runs,
 * whenPreviewActive lets the test work the preview through the keyboard. Afterwards, enabledRows
 * flattens the class's ticked holiday and event rows into strings for comparison, along with the
 * window's and document's modified state and any recorded messages. init and cleanup give each
 * test its own application and temporary folder.
 */
#include "core/dates/calendarpreviewmodel.h"
#include "core/documents/documentstate.h"
#include "gui/dates/icalendarpreview.h"
#include "gui/platform/dialogservice.h"
#include "gui/platform/helpbrowser.h"
#include "gui/windowkit/helppages.h"
#include "support/appfixture.h"
#include "support/modaldriver.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

// After an import, tests compare the class's session dates against these to show the import leaves
// them alone.
const QDate SessionStart(2026, 9, 1);
const QDate SessionStop(2027, 7, 16);

QString calendarFixture(const char *name)
{
    // QUILLORY_FIXTURES must be a string literal from the build, because it is joined to the
    // subfolder by adjacent-literal concatenation inside QStringLiteral.
    return QStringLiteral(QUILLORY_FIXTURES "/icalendar/") + QLatin1String(name);
}

// "H 2026-10-23 2026-11-02 Half term" for each enabled holiday row, then
// "E 2026-11-05 Bonfire" for each enabled event row.
QStringList enabledRows(const aClass &c)
{
    QStringList rows;
    // The class holds ten rows of each kind. Disabled rows are skipped, so within each kind the
    // strings follow row index.
    for (int i = 0; i < 10; ++i) {
        // The date from HolidayStopDate is printed before the one from HolidayStartDate.
        // exportAndImportBack stores the earlier date through setHolidayStopDate, so both sides
        // agree on the order.
        if (c.holidayDateEnabled(i))
            rows << QStringLiteral("H %1 %2 %3")
                        .arg(c.HolidayStopDate(i).toString(Qt::ISODate),
                            c.HolidayStartDate(i).toString(Qt::ISODate), c.holidayName(i));
    }
    for (int i = 0; i < 10; ++i) {
        if (c.eventDateEnabled(i))
            rows << QStringLiteral("E %1 %2").arg(
                c.eventDate(i).toString(Qt::ISODate), c.eventName(i));
    }
    return rows;
}

// Runs action in the preview once it is the active window, from inside its
// modal loop. A preview that never becomes active is rejected and fails
// the test, as is one the action leaves open, so no test can hang.
void whenPreviewActive(const std::function<void(ICalendarPreview *)> &action, bool *shown)
{
    // shown is set before the action runs, so a test can still tell the preview opened even when a
    // failed check inside the action returns early.
    whenActive<ICalendarPreview>([action, shown](ICalendarPreview *preview) {
        *shown = true;
        action(preview);
        if (preview->isVisible())
            preview->reject();
    });
}

// Finds the preview's limit message by object name, so tests can check whether it is visible and
// what it says.
QLabel *note(ICalendarPreview *p)
{
    return p->findChild<QLabel *>(QStringLiteral("limitNote"));
}

} // namespace

class TestICalendarImport : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void openDialogOffersBothKinds();
    void keyboardImport();
    void escapeChangesNothing();
    void onlyTenOfAKind();
    void kindIntoAFullKindIsLeftOut();
    void refusals_data();
    void refusals();
    void helpKeyAndButtonOpenTheCalendarPage();
    void exportAndImportBack();
    void exportAsksBeforeReplacing();
    void exportFailureIsTold();

private:
    // Starts the application with a class of two pupils and the session.
    void startWithClass();
    void importThroughMenu(
        const QString &path, const std::function<void(ICalendarPreview *)> &action);
    void exportThroughMenu(const QString &typed);

    // Started in init through startWithClass and stopped in cleanup, so every test begins from the
    // same class.
    AppFixture m_app;
    // Recreated for each test and dropped after it, so each test's exports go to an empty folder
    // that is then removed.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Set only by the whenPreviewActive callback. Tests check it after the menu trigger returns to
    // prove the action ran at all.
    bool m_previewShown = false;
};

void TestICalendarImport::initTestCase()
{
    // Fixes the locale so that dialog text matches the English strings the tests compare.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    // In scripted mode HelpBrowser records the URLs it is asked to open, and
    // helpKeyAndButtonOpenTheCalendarPage reads them back.
    HelpBrowser::setScripted(true);
    HelpPages::setSearchFolders({ QStringLiteral(QUILLORY_SOURCE_HELP) });
}

void TestICalendarImport::init()
{
    // Cleared for each test so openedUrls counts only the current test's requests.
    HelpBrowser::clear();
    m_dir = std::make_unique<QTemporaryDir>();
    m_previewShown = false;
    startWithClass();
}

void TestICalendarImport::cleanup()
{
    m_app.stop();
    // The application is stopped before the temporary folder is deleted.
    m_dir.reset();
}

void TestICalendarImport::startWithClass()
{
    m_app.start();
    m_app.addPupil(QStringLiteral("Anna Smith"));
    m_app.addPupil(QStringLiteral("Ben Jones"));
    m_app.document().setSessionStartDate(SessionStart);
    m_app.document().setSessionStopDate(SessionStop);
    // As if just saved: what follows is all the import's doing.
    m_app.document().state().markWritten();
}

void TestICalendarImport::importThroughMenu(
    const QString &path, const std::function<void(ICalendarPreview *)> &action)
{
    // The queued name answers the open-file dialog the menu item shows.
    DialogService::queueFileName(path);
    // The callback must be armed before the trigger, because the trigger blocks in the preview's
    // modal loop until the preview closes.
    whenPreviewActive(action, &m_previewShown);
    m_app.app->menuItem(QStringLiteral("FileImportdates"))->trigger();
}

void TestICalendarImport::exportThroughMenu(const QString &typed)
{
    // The name is queued exactly as typed; exportAndImportBack shows that a name without a suffix
    // ends up as term.ics.
    DialogService::queueFileName(m_dir->filePath(typed));
    m_app.app->menuItem(QStringLiteral("FileExportDatesIcs"))->trigger();
}

void TestICalendarImport::openDialogOffersBothKinds()
{
    // No file name is queued here; the test reads only what DialogService recorded about the
    // dialog.
    m_app.app->menuItem(QStringLiteral("FileImportdates"))->trigger();
    QCOMPARE(DialogService::shownFileDialogs(), QStringList { QStringLiteral("Import dates") });
    // The first filter offers documents and calendars together, so one dialog serves both kinds of
    // import.
    QCOMPARE(DialogService::shownFileFilters().value(0),
        QStringLiteral("Register documents and calendars (*.qld *.ics);;Quillory Document "
                       "(*.qld);;iCalendar (*.ics);;Any File (*)"));
    QVERIFY(!m_app.window->isWindowModified());
}

// Space unticks the first entry; the second, the first Monday's assembly,
// becomes a holiday through its kind list (F2, Up, Return), and Return in
// the list imports.
void TestICalendarImport::keyboardImport()
{
    const aClass before = m_app.document().theClass();
    importThroughMenu(calendarFixture("term-dates.ics"), [](ICalendarPreview *p) {
        QTableView *table = p->table();
        // The table has focus from the start, so key presses reach it without a click.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(table));
        // All 14 entries are listed and all start chosen, with no kind over the limit, so the
        // limit note stays hidden.
        QCOMPARE(table->model()->rowCount(), 14);
        QVERIFY(note(p)->isHidden());
        QCOMPARE(p->chosen().size(), 14);

        QTest::keyClick(table, Qt::Key_Space);
        QVERIFY(!p->model()->isIncluded(0));
        // Down then Right reaches the second row's Kind cell, which F2 then edits.
        QTest::keyClick(table, Qt::Key_Down);
        QTest::keyClick(table, Qt::Key_Right);
        QCOMPARE(table->currentIndex(), p->model()->index(1, CalendarPreviewModel::Kind));
        QTest::keyClick(table, Qt::Key_F2);
        auto *kind = table->findChild<QComboBox *>(QStringLiteral("kindEditor"));
        QVERIFY(kind);
        QCOMPARE(kind->currentText(), QStringLiteral("Event"));
        // The list offers Holiday above Event, so Up from Event picks Holiday, and Return commits
        // it.
        QTest::keyClick(kind, Qt::Key_Up);
        QTest::keyClick(kind, Qt::Key_Return);
        // The editor's removal is polled, since it disappears only once the event loop runs.
        QTRY_VERIFY(!table->findChild<QComboBox *>(QStringLiteral("kindEditor")));
        QVERIFY(p->isVisible());
        QCOMPARE(p->model()->entry(1).kind, CalendarEntry::Kind::Holiday);

        // With the editor closed, Return goes to the table and accepts the whole preview.
        QTest::keyClick(table, Qt::Key_Return);
        QVERIFY(!p->isVisible());
    });
    QVERIFY(m_previewShown);

    const QString halfTerm = QStringLiteral(
        "Half term, autumn; week 1 (all year groups) and a long description that is folded");
    // With the first entry unticked, 13 rows remain. The former assembly now leads the holidays
    // with two dates, and the other assemblies stay events.
    QCOMPARE(enabledRows(m_app.document().theClass()),
        QStringList({
            QStringLiteral("H 2026-09-04 2026-09-08 Assembly"),
            QStringLiteral("H 2026-10-23 2026-11-02 ") + halfTerm,
            QStringLiteral("H 2026-12-18 2027-01-04 Christmas holiday"),
            QStringLiteral("H 2027-04-30 2027-05-04 May Day"),
            QStringLiteral("H 2027-07-14 2027-09-01 Summer holiday"),
            QStringLiteral("E 2026-09-21 Assembly"),
            QStringLiteral("E 2026-09-28 Assembly"),
            QStringLiteral("E 2026-10-05 Assembly"),
            QStringLiteral("E 2026-10-12 Assembly"),
            QStringLiteral("E 2026-10-15 Open evening"),
            QStringLiteral("E 2026-10-26 Assembly"),
            QStringLiteral("E 2027-03-11 Open evening"),
            QStringLiteral("E 2027-06-07 Residential trip"),
        }));
    // The rows left over are switched off; the rest of the class stays.
    QVERIFY(!m_app.document().theClass().holidayDateEnabled(5));
    QCOMPARE(m_app.document().theClass().holidayName(5), before.holidayName(5));
    QCOMPARE(m_app.document().theClass().sessionStartDate(), SessionStart);
    QCOMPARE(m_app.document().theClass().sessionStopDate(), SessionStop);
    // Importing dates leaves the two pupils from startWithClass in place.
    QCOMPARE(m_app.window->ListBox1->rowCount(), 2);
    // A successful import marks both the window and the document modified, and it shows no
    // message.
    QVERIFY(m_app.window->isWindowModified());
    QVERIFY(m_app.document().isModified());
    QVERIFY(m_app.dialogs().isEmpty());
}

void TestICalendarImport::escapeChangesNothing()
{
    const aClass before = m_app.document().theClass();
    importThroughMenu(calendarFixture("term-dates.ics"), [](ICalendarPreview *p) {
        // An untick is made before Escape to show that even an edited preview is discarded.
        QTest::keyClick(p->table(), Qt::Key_Space);
        QTest::keyClick(p->table(), Qt::Key_Escape);
        QVERIFY(!p->isVisible());
    });
    QVERIFY(m_previewShown);
    QVERIFY(m_app.document().theClass() == before);
    QVERIFY(!m_app.window->isWindowModified());
    QVERIFY(!m_app.document().isModified());
}

// Twelve whole-day closures and twelve club meetings: the eleventh and
// twelfth of each start unticked, and ticking one more is refused until
// another of its kind is unticked.
void TestICalendarImport::onlyTenOfAKind()
{
    importThroughMenu(calendarFixture("busy-year.ics"), [](ICalendarPreview *p) {
        CalendarPreviewModel *m = p->model();
        // Twelve closures and twelve clubs make 24 rows, and each kind is capped at ten ticked.
        QCOMPARE(m->rowCount(), 24);
        QVERIFY(note(p)->isVisible());
        QVERIFY(note(p)->text().contains(QStringLiteral("Only ten holidays and ten events fit")));
        QCOMPARE(m->includedCount(CalendarEntry::Kind::Holiday), 10);
        QCOMPARE(m->includedCount(CalendarEntry::Kind::Event), 10);
        // Rows alternate closure, club; rows 20 to 23 are the later two of each.
        for (int row = 0; row < 24; ++row)
            QCOMPARE(m->isIncluded(row), row < 20);

        QTableView *table = p->table();
        // Rows alternate starting with a closure, so row 22 is a closure. Ticking it while ten
        // holidays are ticked is refused, and the note explains why.
        table->setCurrentIndex(m->index(22, CalendarPreviewModel::Include));
        QTest::keyClick(table, Qt::Key_Space);
        QVERIFY(!m->isIncluded(22));
        QVERIFY(note(p)->text().contains(QStringLiteral("Ten holidays are already ticked")));

        // Unticking row 0, the first closure, frees a place, so the same Space on row 22 now
        // succeeds.
        table->setCurrentIndex(m->index(0, CalendarPreviewModel::Include));
        QTest::keyClick(table, Qt::Key_Space);
        table->setCurrentIndex(m->index(22, CalendarPreviewModel::Include));
        QTest::keyClick(table, Qt::Key_Space);
        QVERIFY(m->isIncluded(22));
        QVERIFY(!m->isIncluded(0));
        QTest::keyClick(table, Qt::Key_Return);
    });
    QVERIFY(m_previewShown);
    // Closure 1 and Closure 11 stay unticked, so the ten holidays run from Closure 2 to Closure 10
    // and then Closure 12, filling rows 0 to 9 in order.
    QCOMPARE(m_app.document().theClass().holidayName(0), QStringLiteral("Closure 2"));
    QCOMPARE(m_app.document().theClass().holidayName(9), QStringLiteral("Closure 12"));
    // The ten ticked clubs are rows 1 to 19, and the tenth of them falls on 2026-11-10.
    QCOMPARE(m_app.document().theClass().eventName(9), QStringLiteral("Chess club"));
    QCOMPARE(m_app.document().theClass().eventDate(9), QDate(2026, 11, 10));
    // Both kinds are full, so every one of the twenty class rows is enabled.
    for (int i = 0; i < 10; ++i)
        QVERIFY(m_app.document().theClass().holidayDateEnabled(i)
            && m_app.document().theClass().eventDateEnabled(i));
}

// The first club meeting, ticked, made a holiday while ten holidays are
// ticked: it is left out rather than pushing the class past ten.
void TestICalendarImport::kindIntoAFullKindIsLeftOut()
{
    const aClass before = m_app.document().theClass();
    importThroughMenu(calendarFixture("busy-year.ics"), [](ICalendarPreview *p) {
        CalendarPreviewModel *m = p->model();
        QTableView *table = p->table();
        // Row 1 is the first club meeting and is ticked at the start.
        QVERIFY(m->isIncluded(1));
        table->setCurrentIndex(m->index(1, CalendarPreviewModel::Kind));
        QTest::keyClick(table, Qt::Key_F2);
        auto *kind = table->findChild<QComboBox *>(QStringLiteral("kindEditor"));
        QVERIFY(kind);
        QTest::keyClick(kind, Qt::Key_Up);
        QTest::keyClick(kind, Qt::Key_Return);
        // The row becomes a holiday but is unticked rather than making eleven holidays, which
        // drops the event count from ten to nine.
        QTRY_COMPARE(m->entry(1).kind, CalendarEntry::Kind::Holiday);
        QVERIFY(!m->isIncluded(1));
        QCOMPARE(m->includedCount(CalendarEntry::Kind::Holiday), 10);
        QCOMPARE(m->includedCount(CalendarEntry::Kind::Event), 9);
        QVERIFY(note(p)->text().contains(QStringLiteral("Ten holidays are already ticked")));
        // Escape then discards even this change, so the class compares equal to the copy taken
        // before.
        QTest::keyClick(table, Qt::Key_Escape);
    });
    QVERIFY(m_previewShown);
    QVERIFY(m_app.document().theClass() == before);
}

void TestICalendarImport::refusals_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("reason");
    // Each row pairs a fixture with a fragment the explanation must contain. An empty calendar and
    // one with nothing inside the session give the same reason.
    QTest::newRow("damaged") << calendarFixture("cut-short.ics") << QStringLiteral("is damaged");
    QTest::newRow("empty calendar")
        << calendarFixture("empty.ics") << QStringLiteral("has no entry between");
    QTest::newRow("nothing within the session")
        << calendarFixture("outside-session.ics") << QStringLiteral("has no entry between");
    QTest::newRow("not a calendar")
        << calendarFixture("not-a-calendar.ics") << QStringLiteral("is not an iCalendar file");
}

void TestICalendarImport::refusals()
{
    QFETCH(QString, path);
    QFETCH(QString, reason);
    const aClass before = m_app.document().theClass();
    DialogService::queueFileName(path);
    m_app.app->menuItem(QStringLiteral("FileImportdates"))->trigger();
    // A refused file shows exactly one message and never opens the preview, so no
    // whenPreviewActive callback is armed here.
    QCOMPARE(m_app.dialogs().size(), 1);
    const DialogService::Message m = m_app.dialogs().first();
    QCOMPARE(m.message, QStringLiteral("The dates could not be imported."));
    // On failure, QVERIFY2 prints the whole explanation.
    QVERIFY2(m.explanation.contains(reason), qPrintable(m.explanation));
    QVERIFY(m_app.document().theClass() == before);
    QVERIFY(!m_app.window->isWindowModified());
    // No preview may be left among the top-level windows.
    for (QWidget *w : QApplication::topLevelWidgets())
        QVERIFY(!qobject_cast<ICalendarPreview *>(w));
}

void TestICalendarImport::helpKeyAndButtonOpenTheCalendarPage()
{
    importThroughMenu(calendarFixture("term-dates.ics"), [](ICalendarPreview *p) {
        // F1 on the table and a click on the help button each ask for the page once, giving two
        // recorded URLs.
        QTest::keyClick(p->table(), Qt::Key_F1);
        QTest::mouseClick(
            p->findChild<QPushButton *>(QStringLiteral("helpButton")), Qt::LeftButton);
        // Asking for help leaves the preview open, so the helper's reject is what closes it.
        QVERIFY(p->isVisible());
    });
    QVERIFY(m_previewShown);
    QCOMPARE(HelpBrowser::openedUrls().size(), 2);
    for (const QUrl &url : HelpBrowser::openedUrls())
        QCOMPARE(url.fragment(), QStringLiteral("school_calendar.htm"));
    QVERIFY(m_app.dialogs().isEmpty());
}

// A class's holidays and events go out as a calendar and come back the
// same into a class whose rows held something else.
void TestICalendarImport::exportAndImportBack()
{
    ClassDocument &document = m_app.document();
    const QList<std::tuple<QDate, QDate, QString>> holidays = {
        { QDate(2026, 10, 23), QDate(2026, 11, 2), QStringLiteral("Half term") },
        { QDate(2026, 12, 18), QDate(2027, 1, 4), QStringLiteral("Christmas, New Year") },
    };
    // Rows past the two holidays and two events are disabled, so only these four go out.
    document.changeDates([&](aClass &c) {
        for (int i = 0; i < 10; ++i) {
            c.setHolidayDateEnabled(i, i < holidays.size());
            c.setEventDateEnabled(i, i < 2);
        }
        for (int i = 0; i < holidays.size(); ++i) {
            c.setHolidayStopDate(i, std::get<0>(holidays.at(i)));
            c.setHolidayStartDate(i, std::get<1>(holidays.at(i)));
            c.setHolidayName(i, std::get<2>(holidays.at(i)));
        }
        c.setEventDate(0, QDate(2026, 11, 5));
        c.setEventName(0, QStringLiteral("Photographs"));
        c.setEventDate(1, QDate(2027, 6, 18));
        c.setEventName(1, QStringLiteral("Sports day"));
    });
    // Marking the document written makes the later not-modified check about the export alone.
    document.state().markWritten();
    const QStringList exported = enabledRows(document.theClass());

    // The name is typed without a suffix, and the file appears as term.ics.
    exportThroughMenu(QStringLiteral("term"));
    const QString path = m_dir->filePath(QStringLiteral("term.ics"));
    QVERIFY(QFile::exists(path));
    QVERIFY(m_app.dialogs().isEmpty());
    QVERIFY(!m_app.window->isWindowModified());

    // All twenty rows are enabled first, so the import must switch off the rows it does not fill
    // for the comparison to match.
    for (int i = 0; i < 10; ++i) {
        document.setHolidayEnabled(i, true);
        document.setEventEnabled(i, true);
    }
    importThroughMenu(path, [](ICalendarPreview *p) {
        // Four rows come back: the two holidays and the two events.
        QCOMPARE(p->model()->rowCount(), 4);
        QTest::keyClick(p->table(), Qt::Key_Return);
    });
    QVERIFY(m_previewShown);
    QCOMPARE(enabledRows(m_app.document().theClass()), exported);
}

void TestICalendarImport::exportAsksBeforeReplacing()
{
    const QString existing = m_dir->filePath(QStringLiteral("term.ics"));
    {
        QFile f(existing);
        // Nine known bytes let a later read tell whether the file was replaced.
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write("last year") == 9);
    }
    // Reads the file afresh on each call. An unreadable file yields an empty array, which fails
    // both checks that follow.
    const auto contents = [&existing] {
        QFile f(existing);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    // The queued index answers the replace question; here the answer is Cancel.
    DialogService::queueButton(1); // Cancel
    exportThroughMenu(QStringLiteral("term"));
    QCOMPARE(m_app.dialogs().size(), 1);
    // The question names the file with its suffix, and after Cancel the old contents remain.
    QVERIFY(m_app.dialogs().first().message.contains(QStringLiteral("“term.ics”")));
    QCOMPARE(contents(), QByteArray("last year"));

    DialogService::queueButton(0); // Replace
    exportThroughMenu(QStringLiteral("term"));
    // The second answer replaces the file, which now starts with a calendar header ending in CRLF.
    QVERIFY(contents().startsWith("BEGIN:VCALENDAR\r\n"));

    // The save dialog itself confirmed a name given whole.
    exportThroughMenu(QStringLiteral("term.ics"));
    // Only the two earlier questions are recorded, so this export asked nothing more.
    QCOMPARE(m_app.dialogs().size(), 2);
}

// On the real file system: a folder that is not there.
void TestICalendarImport::exportFailureIsTold()
{
    // The folder gone is never created inside the temporary folder, so writing there fails.
    exportThroughMenu(QStringLiteral("gone/term.ics"));
    QCOMPARE(m_app.dialogs().size(), 1);
    const DialogService::Message m = m_app.dialogs().first();
    QCOMPARE(m.message, QStringLiteral("The dates could not be exported"));
    // Named once, with its folder, and the system's reason.
    QCOMPARE(m.explanation.count(QStringLiteral("term.ics")), 1);
    QVERIFY2(m.explanation.contains(QDir::toNativeSeparators(m_dir->filePath("gone/term.ics"))),
        qPrintable(m.explanation));
    QVERIFY2(m.explanation.contains(QStringLiteral("No such file or directory")),
        qPrintable(m.explanation));
    QVERIFY(!QFile::exists(m_dir->filePath(QStringLiteral("gone/term.ics"))));
}

// Builds the application object the widgets need and runs each private slot as a test, with init
// and cleanup around every one.
QTEST_MAIN(TestICalendarImport)
#include "tst_icalendarimport.moc"

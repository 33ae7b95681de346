/*
 * Drives two paths through keys and clicks as a teacher reaches them: storing the event tab's
 * values as defaults and then resetting that tab, and moving the calendar with its month menu.
 * init fixes the locale, clock, scripted dialogs and an empty preferences folder, and opens a
 * document with dated events. cleanup closes the windows before the document and rebuilds the
 * preferences from settings, so stored defaults do not carry into the next test. Each test opens
 * its own window through openDatesWindow, over a shown main window.
 */
#include "core/documents/classdocument.h"
#include "core/documents/preferences.h"
#include "core/documents/prefsfile.h"
#include "core/documents/prefsstore.h"
#include "core/model/appsettings.h"
#include "core/model/prefs.h"
#include "gui/dates/calendarpu.h"
#include "gui/dates/dateswindow.h"
#include "gui/dates/daycell.h"
#include "gui/platform/clock.h"
#include "gui/platform/dialogservice.h"
#include "gui/windowkit/inputbox.h"
#include "gui/windowkit/tooltipswitch.h"
#include "support/modaldriver.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>

#include <memory>

namespace {

// Formats a date the way the window's fields show it, in the default locale's long format. It must
// run after init has set that locale.
QString longDate(QDate d)
{
    return QLocale().toString(d, QLocale::LongFormat);
}

// Index of the events tab in TabPanel1, reached by Control+Tab.
constexpr int EventsTab = 2;

} // namespace

// The event tab's defaults and reset, and the calendar's month menu, as a
// teacher reaches them.
class TestDatesReviewedPaths : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void eventTabSetAsDefaultThenReset();
    void monthMenuMovesTheCalendar_data();
    void monthMenuMovesTheCalendar();

private:
    void openDatesWindow();
    // Finds a named child or ends the run with the control's name, so a renamed control fails with
    // a clear message instead of a null dereference.
    template <typename T> T *child(QWidget *in, const QString &name) const
    {
        T *found = in->findChild<T *>(name);
        if (!found)
            qFatal("no control %s", qPrintable(name));
        return found;
    }
    void chooseInCalendar(QLineEdit *field, QDate pick);

    // cleanup destroys these in the order calendar, window, parent, document, so no widget
    // outlives the document it shows.
    std::unique_ptr<ClassDocument> m_document;
    AppSettings m_settings;
    // Built from m_settings. cleanup assigns a fresh value so each test starts with unchanged
    // preferences.
    Preferences m_preferences { m_settings };
    // Made once in initTestCase and kept for the whole test case.
    std::unique_ptr<ToolTipSwitch> m_toolTips;
    std::unique_ptr<QMainWindow> m_parent;
    std::unique_ptr<DatesWindow> m_window;
    std::unique_ptr<calendarPU> m_cal;
};

void TestDatesReviewedPaths::initTestCase()
{
    // Test mode points QStandardPaths at test locations, so the preferences folder wiped in init
    // and cleanup is separate from the user's.
    QStandardPaths::setTestModeEnabled(true);
    m_toolTips = std::make_unique<ToolTipSwitch>(m_settings);
}

void TestDatesReviewedPaths::init()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    // The clock is fixed to 27 September 2006, so "today" never depends on the machine running the
    // tests.
    Clock::useFake(QDate(2006, 9, 27), 5000);
    DialogService::setScripted(true);
    DialogService::clearScript();
    // Removes any stored preferences, so each test starts from the built-in defaults.
    QDir(PrefsStore::folder()).removeRecursively();
    aClass c;
    c.setSessionStartDate(QDate(2006, 9, 4));
    c.setSessionStopDate(QDate(2007, 7, 20));
    // Event i falls on 1 November plus i days. Only event 1 is named and enabled, so after the
    // reset it must be back to 2 November, "Open day", on.
    for (int i = 0; i < aClass::TableSize; ++i)
        c.setEventDate(i, QDate(2006, 11, 1).addDays(i));
    c.setEventName(1, QStringLiteral("Open day"));
    c.setEventDateEnabled(1, true);
    m_document = std::make_unique<ClassDocument>();
    m_document->open(c, QString());
}

void TestDatesReviewedPaths::cleanup()
{
    m_cal.reset();
    m_window.reset();
    m_parent.reset();
    m_document.reset();
    m_preferences = Preferences(m_settings);
    Clock::useReal();
    QDir(PrefsStore::folder()).removeRecursively();
}

void TestDatesReviewedPaths::openDatesWindow()
{
    m_parent = std::make_unique<QMainWindow>();
    m_parent->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_parent.get()));
    // The parent is shown first, so the dates window opens over an exposed window.
    m_window = std::make_unique<DatesWindow>(*m_document, m_preferences, m_parent.get());
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestDatesReviewedPaths::chooseInCalendar(QLineEdit *field, QDate pick)
{
    bool shown = false;
    // Matches year as well as month, so picks in another year are reached. The pick is confirmed
    // with the OK button, and shown proves that the click on the field opened a calendar.
    whenActive<calendarPU>([&](calendarPU *cal) {
        shown = true;
        QWidget *grid = cal->findChild<QWidget *>(QStringLiteral("dayGrid"));
        while (cal->shownDate().month() != pick.month() || cal->shownDate().year() != pick.year())
            QTest::keyClick(grid, cal->shownDate() < pick ? Qt::Key_PageDown : Qt::Key_PageUp);
        while (cal->shownDate() != pick)
            QTest::keyClick(grid, cal->shownDate() < pick ? Qt::Key_Right : Qt::Key_Left);
        QTest::mouseClick(
            cal->findChild<QPushButton *>(QStringLiteral("okButton")), Qt::LeftButton);
    });
    QTest::mouseClick(field, Qt::LeftButton);
    QVERIFY(shown);
}

// Set as default on the event tab stores the events' names, dates and flags
// and nothing else; Reset then returns the events to what they were when
// the window opened, not to the defaults just stored.
void TestDatesReviewedPaths::eventTabSetAsDefaultThenReset()
{
    const prefs before = m_preferences.record();
    openDatesWindow();
    auto *tabs = child<QTabWidget>(m_window.get(), QStringLiteral("TabPanel1"));
    // Control+Tab moves one tab on per press until the events tab is current.
    while (tabs->currentIndex() != EventsTab)
        QTest::keyClick(tabs, Qt::Key_Tab, Qt::ControlModifier);
    auto *name = child<QLabel>(m_window.get(), QStringLiteral("eventName1"));
    auto *date = child<QLineEdit>(m_window.get(), QStringLiteral("eventDate1"));
    auto *active = child<QCheckBox>(m_window.get(), QStringLiteral("eventActive1"));

    // F2 on the name label opens the rename box. The handler replaces the whole text with "Sports
    // day" and presses OK.
    whenActive<inputBox>([](inputBox *box) {
        auto *field = box->findChild<QLineEdit *>(QStringLiteral("EditField1"));
        field->selectAll();
        QTest::keyClicks(field, QStringLiteral("Sports day"));
        box->findChild<QPushButton *>(QStringLiteral("OKButton"))->click();
    });
    QTest::keyClick(name, Qt::Key_F2);
    chooseInCalendar(date, QDate(2006, 12, 6));
    // The click turns event 1 off; it was on when the window opened.
    QTest::mouseClick(active, Qt::LeftButton);
    QCOMPARE(name->text(), QStringLiteral("Sports day"));
    QVERIFY(!active->isChecked());

    auto *makeDefaults = child<QPushButton>(m_window.get(), QStringLiteral("makeDefaults"));
    QCOMPARE(makeDefaults->text(), QStringLiteral("Set as default event names and dates"));
    // Storing the defaults shows no message when the write succeeds.
    QTest::mouseClick(makeDefaults, Qt::LeftButton);
    QVERIFY(DialogService::shownMessages().isEmpty());

    QFile file(PrefsStore::path());
    QVERIFY(file.open(QIODevice::ReadOnly));
    prefs stored;
    // Reads the stored file directly rather than through Preferences, so the check covers what
    // actually reached disk.
    QVERIFY(PrefsFile::read(&file, QStringLiteral("qulPrefs.qlp"), stored).ok);
    QCOMPARE(stored.pClass.eventName(1), QStringLiteral("Sports day"));
    QCOMPARE(stored.pClass.eventDate(1), QDate(2006, 12, 6));
    QCOMPARE(stored.pClass.eventDateEnabled(1), false);
    // Event 2 keeps the document's 3 November and its flag, which shows that the whole event table
    // was stored, not only the row that was edited.
    QCOMPARE(stored.pClass.eventDate(2), QDate(2006, 11, 3));
    QCOMPARE(stored.pClass.eventDateEnabled(2), m_document->theClass().eventDateEnabled(2));
    // The session and holiday defaults are not this tab's.
    QCOMPARE(stored.pClass.sessionStartDate(), before.pClass.sessionStartDate());
    QCOMPARE(stored.pClass.HolidayStopDate(0), before.pClass.HolidayStopDate(0));
    QCOMPARE(stored.pClass.holidayName(0), before.pClass.holidayName(0));

    // Button 0 is "Throw away", so the reset goes ahead.
    DialogService::queueButton(0);
    QTest::mouseClick(
        child<QPushButton>(m_window.get(), QStringLiteral("ResetButton")), Qt::LeftButton);
    QCOMPARE(DialogService::shownMessages().size(), 1);
    QCOMPARE(DialogService::shownMessages().first().title, QStringLiteral("Throw away changes?"));
    const aClass &c = m_document->theClass();
    // Event 1 is back to its values at opening, both in the class and on screen, and its date
    // field is enabled again with the flag.
    QCOMPARE(c.eventName(1), QStringLiteral("Open day"));
    QCOMPARE(c.eventDate(1), QDate(2006, 11, 2));
    QCOMPARE(c.eventDateEnabled(1), true);
    QCOMPARE(name->text(), QStringLiteral("Open day"));
    QCOMPARE(date->text(), longDate(QDate(2006, 11, 2)));
    QVERIFY(active->isChecked());
    QVERIFY(date->isEnabled());
    // The defaults stay as set.
    QCOMPARE(m_preferences.defaultClass().eventName(1), QStringLiteral("Sports day"));
}

// Columns: the date the calendar opens on, the key pressed in the month menu and how often, the
// full date label expected, the highlighted day and how many day cells show. For example, 31
// January with one Down lands on 28 February, so 28 is highlighted and 28 cells show.
void TestDatesReviewedPaths::monthMenuMovesTheCalendar_data()
{
    QTest::addColumn<QDate>("opened");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("presses");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("highlighted");
    QTest::addColumn<int>("days");

    QTest::newRow("July back to March") << QDate(2006, 7, 27) << int(Qt::Key_Up) << 4
                                        << QStringLiteral("Monday, 27 March 2006") << 27 << 31;
    QTest::newRow("31 January on to February")
        << QDate(2007, 1, 31) << int(Qt::Key_Down) << 1
        << QStringLiteral("Wednesday, 28 February 2007") << 28 << 28;
    QTest::newRow("leap February") << QDate(2008, 3, 30) << int(Qt::Key_Up) << 1
                                   << QStringLiteral("Friday, 29 February 2008") << 29 << 29;
    QTest::newRow("to December with End")
        << QDate(2006, 7, 27) << int(Qt::Key_End) << 1
        << QStringLiteral("Wednesday, 27 December 2006") << 27 << 31;
}

// Choosing a month in the month menu shows that month of the same year with
// the same day selected (the month's last, when it is shorter), and only
// the selected day's cell is highlighted, on screen as in the cells' state.
void TestDatesReviewedPaths::monthMenuMovesTheCalendar()
{
    QFETCH(QDate, opened);
    QFETCH(int, key);
    QFETCH(int, presses);
    QFETCH(QString, label);
    QFETCH(int, highlighted);
    QFETCH(int, days);

    // The calendar is built alone, not from the window, and placed at a fixed spot.
    m_cal = std::make_unique<calendarPU>(opened);
    m_cal->placeAt(QPoint(10, 10));
    m_cal->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_cal.get()));
    auto *menu = child<QComboBox>(m_cal.get(), QStringLiteral("PopupMonth"));
    menu->setFocus();
    // Each press moves the focused combo's current month: Up goes back, Down goes on, and End goes
    // to December.
    for (int i = 0; i < presses; ++i)
        QTest::keyClick(menu, Qt::Key(key));

    // The label gives the new full date, while the year field keeps the year the calendar opened
    // on.
    QCOMPARE(child<QLabel>(m_cal.get(), QStringLiteral("StaticText2"))->text(), label);
    QCOMPARE(child<QLineEdit>(m_cal.get(), QStringLiteral("yearField"))->text(),
        QString::number(opened.year()));
    int shownDays = 0;
    // Hidden cells pad the grid, so counting the shown ones gives the days of the month. The
    // highlight is checked both in the cell's state and in a pixel of its drawing, where only the
    // selected cell is cyan.
    for (int i = 0; i < calendarPU::CellCount; ++i) {
        auto *cell = child<DayCell>(m_cal.get(), QStringLiteral("dayField%1").arg(i));
        if (cell->isHidden())
            continue;
        ++shownDays;
        const bool selected = cell->day() == highlighted;
        QCOMPARE(cell->isHighlighted(), selected);
        const QColor drawn = cell->grab().toImage().pixelColor(1, 1);
        QCOMPARE(drawn == QColor(0x00, 0xff, 0xff), selected);
    }
    QCOMPARE(shownDays, days);
    // Nothing is chosen until the calendar is confirmed.
    QVERIFY(!m_cal->chosenDate());
}

QTEST_MAIN(TestDatesReviewedPaths)
#include "tst_datesreviewedpaths.moc"

/*
 * Covers the dates window one behaviour at a time against the document built by filledClass. It
 * checks what the window shows on opening, how the tabs switch the buttons, tooltips, enabling
 * flags, sorting, renaming by clicks and keys, choosing dates in the calendar, reset, stored
 * defaults and closing. init opens a fresh document, parent and window before every test, with a
 * fixed clock, British locale, scripted dialogs, tooltips on and an empty preferences folder.
 * openWindow may run again inside a test to rebuild the window after reopenWith or a settings
 * change. m_modified spies on documentModified so tests can count how often the window reported a
 * change.
 */
#include "core/documents/classdocument.h"
#include "core/documents/preferences.h"
#include "core/documents/prefsstore.h"
#include "core/model/appsettings.h"
#include "gui/dates/calendarpu.h"
#include "gui/dates/dateswindow.h"
#include "gui/platform/clock.h"
#include "gui/platform/dialogservice.h"
#include "gui/windowkit/inputbox.h"
#include "gui/windowkit/tooltipswitch.h"
#include "support/helprecorder.h"
#include "support/modaldriver.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <memory>

namespace {

// Formats a date the way the window's fields show it, using the default locale that init sets.
QString longDate(QDate d)
{
    return QLocale().toString(d, QLocale::LongFormat);
}

// A class with distinct dates everywhere, so a test sees which one moved.
aClass filledClass()
{
    aClass c;
    c.setSessionStartDate(QDate(2006, 9, 4));
    c.setSessionStopDate(QDate(2007, 7, 20));
    for (int i = 0; i < aClass::TableSize; ++i) {
        // Holidays fall a week apart: row i stops on 1 October plus 7i days and starts two days
        // later. Row 2 therefore stops on 15 October, and row 4 on 29 October.
        c.setHolidayStopDate(i, QDate(2006, 10, 1).addDays(7 * i));
        c.setHolidayStartDate(i, QDate(2006, 10, 3).addDays(7 * i));
        c.setEventDate(i, QDate(2006, 11, 1).addDays(i));
    }
    // The window has no controls for row 10, so this name must never reach a label.
    c.setHolidayName(10, QStringLiteral("never shown"));
    // Holiday 2 and event 5 are the only rows turned off here, giving the enabling, sorting and
    // calendar tests a known disabled row.
    c.setHolidayDateEnabled(2, false);
    c.setEventDateEnabled(5, false);
    return c;
}

} // namespace

class TestDatesWindow : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void opensOnTheSessionTab();
    void tabsSetTheButtons_data();
    void tabsSetTheButtons();
    void toolTips_data();
    void toolTips();
    void rowsFollowTheClass();
    void flagsEnableTheirRow();
    void allOnAllOff();
    void sortRows_data();
    void sortRows();
    void renaming_data();
    void renaming();
    void quickClicksOnTwoLabelsRenameTheSecond();
    void renameFromTheKeyboard();
    void longNamesKeepTheWindowOnScreen();
    void choosingADate_data();
    void choosingADate();
    void calendarOpensBesideItsField_data();
    void calendarOpensBesideItsField();
    void cancelledCalendarStillMarksModified_data();
    void cancelledCalendarStillMarksModified();
    void disabledRowOpensNoCalendar();
    void laterStartThanStopIsAccepted();
    void helpPages_data();
    void helpPages();
    void resetDeclined();
    void resetRestoresItsTabOnly_data();
    void resetRestoresItsTabOnly();
    void defaultsSurviveARestart();
    void defaultsNotSavedAreReported();
    void closeButton();
    void returnClosesFromAnyControl_data();
    void returnClosesFromAnyControl();

private:
    void openWindow();
    void goToTab(int tab);
    // Finds a named child of the window or ends the run with the control's name.
    template <typename T> T *child(const QString &name) const
    {
        T *found = m_window->findChild<T *>(name);
        if (!found)
            qFatal("no control %s", qPrintable(name));
        return found;
    }
    QPushButton *button(const char *name) const { return child<QPushButton>(QLatin1String(name)); }
    void chooseInCalendar(QLineEdit *field, QDate pick);
    // The document as if just opened with these changes to its class.
    void reopenWith(const std::function<void(aClass &)> &change);

    // cleanup resets the spy before the window it watches, then the parent and finally the
    // document.
    std::unique_ptr<ClassDocument> m_document;
    AppSettings m_settings;
    Preferences m_preferences { m_settings };
    std::unique_ptr<ToolTipSwitch> m_toolTips;
    std::unique_ptr<QMainWindow> m_parent;
    std::unique_ptr<DatesWindow> m_window;
    std::unique_ptr<QSignalSpy> m_modified;
};

void TestDatesWindow::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    m_toolTips = std::make_unique<ToolTipSwitch>(m_settings);
}

void TestDatesWindow::init()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    Clock::useFake(QDate(2006, 9, 27), 5000);
    DialogService::setScripted(true);
    DialogService::clearScript();
    m_settings.setValue(AppSettings::ToolTipsShown, true);
    QDir(PrefsStore::folder()).removeRecursively();
    m_document = std::make_unique<ClassDocument>();
    m_document->open(filledClass(), QString());
    m_parent = std::make_unique<QMainWindow>();
    m_parent->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_parent.get()));
    openWindow();
}

void TestDatesWindow::cleanup()
{
    m_modified.reset();
    m_window.reset();
    m_parent.reset();
    m_document.reset();
    m_preferences = Preferences(m_settings);
    Clock::useReal();
    QDir(PrefsStore::folder()).removeRecursively();
}

void TestDatesWindow::openWindow()
{
    // The old spy goes first, so counts always refer to the window built here.
    m_modified.reset();
    m_window = std::make_unique<DatesWindow>(*m_document, m_preferences, m_parent.get());
    // The spy is attached before show, so a signal sent while showing would be counted.
    // opensOnTheSessionTab expects none.
    m_modified = std::make_unique<QSignalSpy>(m_window.get(), &DatesWindow::documentModified);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

// Copies the current class, applies the change and opens the copy again into the same document, so
// it counts as freshly opened. The window must then be rebuilt with openWindow to show it.
void TestDatesWindow::reopenWith(const std::function<void(aClass &)> &change)
{
    aClass c = m_document->theClass();
    change(c);
    m_document->open(c, QString());
}

void TestDatesWindow::goToTab(int tab)
{
    auto *tabs = child<QTabWidget>(QStringLiteral("TabPanel1"));
    // As a teacher does it without a mouse: Control+Tab moves to the next tab.
    while (tabs->currentIndex() != tab)
        QTest::keyClick(tabs, Qt::Key_Tab, Qt::ControlModifier);
}

// Opens the calendar from the field with a click and confirms pick in it
// (the calendar's own picking is tested on its own).
void TestDatesWindow::chooseInCalendar(QLineEdit *field, QDate pick)
{
    bool shown = false;
    // Walks month by month with PageDown or PageUp, matching the year too, then day by day with
    // the arrow keys, and confirms with OK. shown proves that the click on the field opened a
    // calendar.
    whenActive<calendarPU>([&](calendarPU *cal) {
        shown = true;
        while (cal->shownDate().month() != pick.month() || cal->shownDate().year() != pick.year())
            QTest::keyClick(cal->findChild<QWidget *>(QStringLiteral("dayGrid")),
                cal->shownDate() < pick ? Qt::Key_PageDown : Qt::Key_PageUp);
        while (cal->shownDate() != pick)
            QTest::keyClick(cal->findChild<QWidget *>(QStringLiteral("dayGrid")),
                cal->shownDate() < pick ? Qt::Key_Right : Qt::Key_Left);
        QTest::mouseClick(
            cal->findChild<QPushButton *>(QStringLiteral("okButton")), Qt::LeftButton);
    });
    QTest::mouseClick(field, Qt::LeftButton);
    QVERIFY(shown);
}

void TestDatesWindow::opensOnTheSessionTab()
{
    // The session tab, index 0, has no rows, so Sort, All on and All off are disabled. Close is
    // the default button and the window is window-modal.
    QCOMPARE(child<QTabWidget>(QStringLiteral("TabPanel1"))->currentIndex(), 0);
    QCOMPARE(button("makeDefaults")->text(), QStringLiteral("Set as default session dates"));
    QVERIFY(!button("Sort")->isEnabled());
    QVERIFY(!button("AllOn")->isEnabled());
    QVERIFY(!button("AllOff")->isEnabled());
    QVERIFY(button("closeDatesWindow")->isDefault());
    QCOMPARE(m_window->windowModality(), Qt::WindowModal);
    QCOMPARE(child<QLineEdit>(QStringLiteral("sessionStartDate"))->text(),
        QStringLiteral("Monday, 4 September 2006"));
    QCOMPARE(child<QLineEdit>(QStringLiteral("sessionStopDate"))->text(),
        QStringLiteral("Friday, 20 July 2007"));
    // Opening changes nothing.
    QCOMPARE(m_document->theClass(), filledClass());
    QCOMPARE(m_modified->count(), 0);
    QVERIFY(!m_document->isModified());
}

// Both row tabs enable the row buttons and give makeDefaults their own caption.
void TestDatesWindow::tabsSetTheButtons_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("rowButtons");
    QTest::newRow("holidays") << 1 << QStringLiteral("Set as default holiday names and dates")
                              << true;
    QTest::newRow("events") << 2 << QStringLiteral("Set as default event names and dates") << true;
}

void TestDatesWindow::tabsSetTheButtons()
{
    QFETCH(int, tab);
    QFETCH(QString, caption);
    QFETCH(bool, rowButtons);
    goToTab(tab);
    QCOMPARE(button("makeDefaults")->text(), caption);
    QCOMPARE(button("Sort")->isEnabled(), rowButtons);
    QCOMPARE(button("AllOn")->isEnabled(), rowButtons);
    QCOMPARE(button("AllOff")->isEnabled(), rowButtons);
    // Switching back with setCurrentIndex instead of the keyboard still restores the session
    // caption and disables the row buttons.
    child<QTabWidget>(QStringLiteral("TabPanel1"))->setCurrentIndex(0);
    QCOMPARE(button("makeDefaults")->text(), QStringLiteral("Set as default session dates"));
    QVERIFY(!button("Sort")->isEnabled());
    QVERIFY(!button("AllOff")->isEnabled());
}

void TestDatesWindow::toolTips_data()
{
    QTest::addColumn<bool>("on");
    QTest::newRow("off") << false;
    QTest::newRow("on") << true;
}

void TestDatesWindow::toolTips()
{
    QFETCH(bool, on);
    // The setting is changed before openWindow, so the rebuilt window is the one that takes it.
    m_settings.setValue(AppSettings::ToolTipsShown, on);
    openWindow();
    const QList<QWidget *> controls = m_window->findChildren<QWidget *>();
    int tipped = 0;
    for (QWidget *w : controls)
        tipped += w->toolTip().isEmpty() ? 0 : 1;
    if (!on) {
        QCOMPARE(tipped, 0);
        return;
    }
    QCOMPARE(child<QCheckBox>(QStringLiteral("eventActive9"))->toolTip(),
        QStringLiteral("Click here to enable or disable this event"));
    QCOMPARE(child<QLabel>(QStringLiteral("HolidayName4"))->toolTip(),
        QStringLiteral("The name of this holiday. Double click on the name to edit it."));
    QCOMPARE(button("Sort")->toolTip(),
        QStringLiteral("Click here to sort the above dates\ninto chronological order"));
    // On opening, the button's tip has no line break. After a visit to the holidays tab and back,
    // it carries the two-line session text checked below.
    const QString oneLine = button("makeDefaults")->toolTip();
    QVERIFY(!oneLine.contains(QLatin1Char('\n')));
    goToTab(1);
    child<QTabWidget>(QStringLiteral("TabPanel1"))->setCurrentIndex(0);
    QCOMPARE(button("makeDefaults")->toolTip(),
        QStringLiteral("Click here to make the above dates the\ndefault dates for all new "
                       "register sheets"));
}

void TestDatesWindow::rowsFollowTheClass()
{
    // Every row mirrors the class: dates in long form, and event names defaulting to "Event n"
    // with n = row + 1. Flags are off only for holiday 2 and event 5, which also disables those
    // rows' date fields.
    for (int i = 0; i < DatesWindow::Rows; ++i) {
        QCOMPARE(child<QLineEdit>(QStringLiteral("HolStopDate%1").arg(i))->text(),
            longDate(m_document->theClass().HolidayStopDate(i)));
        QCOMPARE(child<QLineEdit>(QStringLiteral("HolStartDate%1").arg(i))->text(),
            longDate(m_document->theClass().HolidayStartDate(i)));
        QCOMPARE(child<QLineEdit>(QStringLiteral("eventDate%1").arg(i))->text(),
            longDate(m_document->theClass().eventDate(i)));
        QCOMPARE(child<QLabel>(QStringLiteral("eventName%1").arg(i))->text(),
            QStringLiteral("Event %1").arg(i + 1));
        QCOMPARE(
            child<QCheckBox>(QStringLiteral("holidayDateEnabled%1").arg(i))->isChecked(), i != 2);
        QCOMPARE(child<QLineEdit>(QStringLiteral("HolStopDate%1").arg(i))->isEnabled(), i != 2);
        QCOMPARE(child<QLineEdit>(QStringLiteral("eventDate%1").arg(i))->isEnabled(), i != 5);
    }
    // The window has no control for row 10.
    QVERIFY(!m_window->findChild<QWidget *>(QStringLiteral("HolStopDate10")));
}

void TestDatesWindow::flagsEnableTheirRow()
{
    goToTab(1);
    // Space on the focused box turns holiday 2 on. Both of its date fields become enabled, and
    // exactly one change is signalled.
    auto *box = child<QCheckBox>(QStringLiteral("holidayDateEnabled2"));
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Space);
    QVERIFY(m_document->theClass().holidayDateEnabled(2));
    QVERIFY(child<QLineEdit>(QStringLiteral("HolStopDate2"))->isEnabled());
    QVERIFY(child<QLineEdit>(QStringLiteral("HolStartDate2"))->isEnabled());
    QVERIFY(m_document->isModified());
    QCOMPARE(m_modified->count(), 1);
    // A second Space turns it off again and disables its fields.
    QTest::keyClick(box, Qt::Key_Space);
    QVERIFY(!m_document->theClass().holidayDateEnabled(2));
    QVERIFY(!child<QLineEdit>(QStringLiteral("HolStartDate2"))->isEnabled());
}

void TestDatesWindow::allOnAllOff()
{
    goToTab(1);
    // All off on the holidays tab touches holidays only. The events keep their own flags, with
    // event 5 still off.
    QTest::mouseClick(button("AllOff"), Qt::LeftButton);
    for (int i = 0; i < DatesWindow::Rows; ++i) {
        QVERIFY(!m_document->theClass().holidayDateEnabled(i));
        QVERIFY(!child<QLineEdit>(QStringLiteral("HolStopDate%1").arg(i))->isEnabled());
        QCOMPARE(m_document->theClass().eventDateEnabled(i), i != 5);
    }
    QVERIFY(m_document->isModified());
    goToTab(2);
    const int before = m_modified->count();
    // On the events tab only event 5 was off, yet a change is still signalled, and the holidays
    // stay off.
    QTest::mouseClick(button("AllOn"), Qt::LeftButton);
    for (int i = 0; i < DatesWindow::Rows; ++i)
        QVERIFY(m_document->theClass().eventDateEnabled(i));
    QVERIFY(child<QLineEdit>(QStringLiteral("eventDate5"))->isEnabled());
    // Marked even though only one box changed.
    QVERIFY(m_modified->count() > before);
    QVERIFY(!m_document->theClass().holidayDateEnabled(0));
}

void TestDatesWindow::sortRows_data()
{
    QTest::addColumn<int>("tab");
    QTest::newRow("holidays") << 1;
    QTest::newRow("events") << 2;
}

// Rows 0 to 2 dated 5 May, 1 March, 1 March; row 1 disabled; the rest
// disabled too. The window shows the sorted rows and their flags.
void TestDatesWindow::sortRows()
{
    QFETCH(int, tab);
    const bool holidays = tab == 1;
    const QList<QDate> dates
        = { QDate(2007, 5, 5), QDate(2007, 3, 1), QDate(2007, 3, 1), QDate(2007, 1, 1) };
    // Rows 0 to 3 get the listed dates and the rest 1 January 2006. Rows 0, 2 and 3 are enabled,
    // so row 3 on 1 January 2007 is on as well.
    reopenWith([&](aClass &c) {
        for (int i = 0; i < DatesWindow::Rows; ++i) {
            const QDate d = i < dates.size() ? dates.at(i) : QDate(2006, 1, 1);
            const bool on = i == 0 || i == 2 || i == 3;
            holidays ? c.setHolidayStopDate(i, d) : c.setEventDate(i, d);
            holidays ? c.setHolidayDateEnabled(i, on) : c.setEventDateEnabled(i, on);
        }
    });
    // c is a reference to the live class, so after the click it shows the sorted rows.
    const aClass &c = m_document->theClass();
    // The window is rebuilt so it shows the reopened class.
    openWindow();
    goToTab(tab);
    QTest::mouseClick(button("Sort"), Qt::LeftButton);

    const QString nameCtl
        = holidays ? QStringLiteral("HolidayName%1") : QStringLiteral("eventName%1");
    const QString dateCtl
        = holidays ? QStringLiteral("HolStopDate%1") : QStringLiteral("eventDate%1");
    const QString boxCtl
        = holidays ? QStringLiteral("holidayDateEnabled%1") : QStringLiteral("eventActive%1");
    // Labels count from 1, so each entry of order is the original row plus one. Enabled rows 3 (1
    // January), 2 (1 March) and 0 (5 May) come first as 4, 3, 1. Row 1 shares 1 March but is off,
    // so it joins the disabled rows 2, 5, 6 and on in row order.
    const QString stem = holidays ? QStringLiteral("Holiday %1") : QStringLiteral("Event %1");
    // Enabled: 4 (1 Jan), 3 (1 Mar), 1 (5 May); then disabled 2, 5, 6 ... in order.
    const QList<int> order = { 4, 3, 1, 2, 5, 6, 7, 8, 9, 10 };
    for (int i = 0; i < DatesWindow::Rows; ++i) {
        QCOMPARE(child<QLabel>(nameCtl.arg(i))->text(), stem.arg(order.at(i)));
        // Only the first three rows stay on after the sort, both on screen and in the class. Each
        // field's text matches the date now stored in its row.
        QCOMPARE(child<QCheckBox>(boxCtl.arg(i))->isChecked(), i < 3);
        QCOMPARE(child<QLineEdit>(dateCtl.arg(i))->isEnabled(), i < 3);
        const QDate stored = holidays ? c.HolidayStopDate(i) : c.eventDate(i);
        QCOMPARE(child<QLineEdit>(dateCtl.arg(i))->text(), longDate(stored));
        QCOMPARE(holidays ? c.holidayDateEnabled(i) : c.eventDateEnabled(i), i < 3);
    }
    QCOMPARE(holidays ? c.HolidayStopDate(0) : c.eventDate(0), QDate(2007, 1, 1));
    QVERIFY(m_document->isModified());
}

void TestDatesWindow::renaming_data()
{
    // ticksBetween is how far the fake clock moves between the two clicks: 20 still pairs as a
    // double click and 21 does not. typed is what goes into the box, and result is the name
    // expected afterwards.
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("ticksBetween");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("result");
    QTest::addColumn<bool>("modified");

    QTest::newRow("double click renames a holiday")
        << QStringLiteral("HolidayName1") << 10 << QStringLiteral("Half term")
        << QStringLiteral("Half term") << true;
    QTest::newRow("double click renames an event")
        << QStringLiteral("eventName3") << 20 << QStringLiteral("Sports day")
        << QStringLiteral("Sports day") << true;
    QTest::newRow("clicks 21 ticks apart open nothing")
        << QStringLiteral("HolidayName1") << 21 << QStringLiteral("") << QStringLiteral("Holiday 2")
        << false;
    // Typing the same name in another letter case keeps the old name and does not mark the
    // document.
    QTest::newRow("only the letter case changed")
        << QStringLiteral("HolidayName1") << 5 << QStringLiteral("HOLIDAY 2")
        << QStringLiteral("Holiday 2") << false;
    QTest::newRow("an empty name is ignored")
        << QStringLiteral("HolidayName1") << 5 << QStringLiteral("") << QStringLiteral("Holiday 2")
        << false;
}

void TestDatesWindow::renaming()
{
    QFETCH(QString, label);
    QFETCH(int, ticksBetween);
    QFETCH(QString, typed);
    QFETCH(QString, result);
    QFETCH(bool, modified);

    // Holiday labels start with "Holiday", so this chooses tab 1 for holidays and tab 2 for
    // events.
    goToTab(label.startsWith(QLatin1String("Holiday")) ? 1 : 2);
    auto *name = child<QLabel>(label);
    QString prompt;
    whenActive<inputBox>([&](inputBox *box) {
        prompt = box->prompt();
        auto *field = box->findChild<QLineEdit *>(QStringLiteral("EditField1"));
        // Delete clears the text offered in the box before the new name is typed.
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, typed);
        QTest::keyClick(field, Qt::Key_Return);
    });
    // A first click opens nothing, so the prompt stays empty.
    QTest::mouseClick(name, Qt::LeftButton, {}, QPoint(3, 3));
    QVERIFY(prompt.isEmpty());
    Clock::advanceTicks(ticksBetween);
    // The second click lands a few pixels away from the first and still pairs with it when the
    // ticks allow.
    QTest::mouseClick(name, Qt::LeftButton, {}, QPoint(5, 6));
    if (ticksBetween > 20) {
        QVERIFY(prompt.isEmpty());
        // A third click at the same tick pairs with the second; the driver
        // empties the name, which changes nothing.
        QTest::mouseClick(name, Qt::LeftButton, {}, QPoint(5, 6));
        QVERIFY(!prompt.isEmpty());
    } else {
        // A paired double click opened the rename box, whose prompt ends with the OK instruction.
        QVERIFY(prompt.contains(QLatin1String("then click on the 'OK' button.")));
    }
    QCOMPARE(name->text(), result);
    // The label's last character gives the row, so "eventName3" gives 3.
    const int row = label.right(1).toInt();
    QCOMPARE(label.startsWith(QLatin1String("Holiday")) ? m_document->theClass().holidayName(row)
                                                        : m_document->theClass().eventName(row),
        result);
    QCOMPARE(m_document->isModified(), modified);
}

// The last click is shared by all the labels: a quick second click at the
// same spot of another label renames that label.
void TestDatesWindow::quickClicksOnTwoLabelsRenameTheSecond()
{
    goToTab(1);
    QString offered;
    whenActive<inputBox>([&offered](inputBox *box) {
        auto *field = box->findChild<QLineEdit *>(QStringLiteral("EditField1"));
        // The box offers the current name selected, so typing replaces it. For row 2 the offered
        // name is "Holiday 3".
        offered = field->selectedText();
        QTest::keyClicks(field, QStringLiteral("Easter"));
        QTest::keyClick(field, Qt::Key_Return);
    });
    QTest::mouseClick(
        child<QLabel>(QStringLiteral("HolidayName1")), Qt::LeftButton, {}, QPoint(4, 4));
    // Eight ticks is within the double-click limit, even though the second click lands on another
    // label.
    Clock::advanceTicks(8);
    QTest::mouseClick(
        child<QLabel>(QStringLiteral("HolidayName2")), Qt::LeftButton, {}, QPoint(4, 4));
    QCOMPARE(offered, QStringLiteral("Holiday 3"));
    QCOMPARE(child<QLabel>(QStringLiteral("HolidayName2"))->text(), QStringLiteral("Easter"));
    QCOMPARE(m_document->theClass().holidayName(2), QStringLiteral("Easter"));
    QCOMPARE(m_document->theClass().holidayName(1), QStringLiteral("Holiday 2"));
    QVERIFY(m_document->isModified());
}

// A name of 240 characters is shown cut short; the window stays no wider
// than the screen, and the label still holds the whole name.
void TestDatesWindow::longNamesKeepTheWindowOnScreen()
{
    const QString longName
        = QStringLiteral("October half term and the two INSET days ").repeated(6);
    reopenWith([&](aClass &c) {
        c.setHolidayName(3, longName);
        c.setEventName(0, longName);
    });
    openWindow();
    // availableGeometry leaves out taskbars and docks. On failure the message prints both widths.
    const QRect screen = m_window->screen()->availableGeometry();
    QVERIFY2(m_window->width() <= screen.width(),
        qPrintable(QStringLiteral("%1 > %2").arg(m_window->width()).arg(screen.width())));
    QCOMPARE(child<QLabel>(QStringLiteral("HolidayName3"))->text(), longName);
    QCOMPARE(child<QLabel>(QStringLiteral("eventName0"))->text(), longName);
}

void TestDatesWindow::renameFromTheKeyboard()
{
    goToTab(2);
    auto *name = child<QLabel>(QStringLiteral("eventName0"));
    name->setFocus();
    whenActive<inputBox>([](inputBox *box) {
        auto *field = box->findChild<QLineEdit *>(QStringLiteral("EditField1"));
        QTest::keyClicks(field, QStringLiteral("Parents' evening"));
        QTest::keyClick(field, Qt::Key_Return);
    });
    // Space on a focused name label opens the rename box, as a double click does.
    QTest::keyClick(name, Qt::Key_Space);
    QCOMPARE(m_document->theClass().eventName(0), QStringLiteral("Parents' evening"));
}

void TestDatesWindow::choosingADate_data()
{
    // byKey chooses between opening the calendar with Space on the focused field and a mouse click
    // on it.
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("tab");
    QTest::addColumn<bool>("byKey");
    QTest::newRow("session start by click") << QStringLiteral("sessionStartDate") << 0 << false;
    QTest::newRow("session stop by Space") << QStringLiteral("sessionStopDate") << 0 << true;
    QTest::newRow("holiday stop date by click") << QStringLiteral("HolStopDate4") << 1 << false;
    QTest::newRow("holiday start date by Space") << QStringLiteral("HolStartDate4") << 1 << true;
    QTest::newRow("event date by click") << QStringLiteral("eventDate7") << 2 << false;
}

// The calendar opens on the field's date; a double click on the 12th picks
// it, and only that one date of the class changes.
void TestDatesWindow::choosingADate()
{
    QFETCH(QString, field);
    QFETCH(int, tab);
    QFETCH(bool, byKey);
    goToTab(tab);
    auto *edit = child<QLineEdit>(field);
    const aClass before = m_document->theClass();
    QDate opened;
    whenActive<calendarPU>([&](calendarPU *cal) {
        opened = cal->shownDate();
        // Looks for the shown cell reading "12". Two quick clicks on it pick the day.
        for (QLabel *cell : cal->findChildren<QLabel *>()) {
            if (cell->objectName().startsWith(QLatin1String("dayField")) && !cell->isHidden()
                && cell->text() == QLatin1String("12")) {
                QTest::mouseClick(cell, Qt::LeftButton, {}, QPoint(2, 2));
                QTest::mouseClick(cell, Qt::LeftButton, {}, QPoint(2, 2));
                break;
            }
        }
        // reject runs only if the calendar is still open, so a failed pick ends the calendar
        // instead of leaving it waiting.
        if (cal->isVisible())
            cal->reject();
    });
    if (byKey) {
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_Space);
    } else {
        QTest::mouseClick(edit, Qt::LeftButton);
    }
    QVERIFY(opened.isValid());
    // The chosen date is the 12th of the month the calendar opened on; for session start, 4
    // September 2006 gives 12 September 2006.
    const QDate chosen(opened.year(), opened.month(), 12);
    QCOMPARE(edit->text(), longDate(chosen));
    aClass expected = before;
    if (field == QLatin1String("sessionStartDate"))
        expected.setSessionStartDate(chosen);
    else if (field == QLatin1String("sessionStopDate"))
        expected.setSessionStopDate(chosen);
    else if (field.startsWith(QLatin1String("HolStop")))
        expected.setHolidayStopDate(4, chosen);
    else if (field.startsWith(QLatin1String("HolStart")))
        expected.setHolidayStartDate(4, chosen);
    else
        expected.setEventDate(7, chosen);
    // Exactly that one field of the class changed, and one change was signalled.
    QVERIFY(m_document->theClass() == expected);
    QVERIFY(m_document->isModified());
    QCOMPARE(m_modified->count(), 1);
}

void TestDatesWindow::calendarOpensBesideItsField_data()
{
    // Session start and the event field use offset (20, 40); session stop and both holiday fields
    // use (8, 45).
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("tab");
    QTest::addColumn<QPoint>("offset");
    QTest::newRow("session start") << QStringLiteral("sessionStartDate") << 0 << QPoint(20, 40);
    QTest::newRow("session stop") << QStringLiteral("sessionStopDate") << 0 << QPoint(8, 45);
    QTest::newRow("holiday stop") << QStringLiteral("HolStopDate0") << 1 << QPoint(8, 45);
    QTest::newRow("holiday start") << QStringLiteral("HolStartDate1") << 1 << QPoint(8, 45);
    QTest::newRow("event") << QStringLiteral("eventDate0") << 2 << QPoint(20, 40);
}

// The calendar's top left corner lies at the field's left plus the
// horizontal offset and the field's top less its height plus the vertical
// offset.
void TestDatesWindow::calendarOpensBesideItsField()
{
    QFETCH(QString, field);
    QFETCH(int, tab);
    QFETCH(QPoint, offset);
    // The window is moved to a fixed spot so the expected corner is reproducible.
    m_window->move(60, 40);
    goToTab(tab);
    auto *edit = child<QLineEdit>(field);
    QPoint at(-1, -1);
    whenActive<calendarPU>([&](calendarPU *cal) {
        at = cal->pos();
        cal->reject();
    });
    QTest::mouseClick(edit, Qt::LeftButton);
    // For a field whose global top left is (x, y) with height h, the session start calendar must
    // sit at (x + 20, y + 40 − h).
    const QPoint expected
        = edit->mapToGlobal(QPoint(0, 0)) + QPoint(offset.x(), offset.y() - edit->height());
    QCOMPARE(at, expected);
}

void TestDatesWindow::cancelledCalendarStillMarksModified_data()
{
    // how: 0 uses the Cancel button, 1 Escape, and 2 Control+period.
    QTest::addColumn<int>("how");
    QTest::newRow("Cancel button") << 0;
    QTest::newRow("Escape") << 1;
    QTest::newRow("Control-period") << 2;
}

// A day is highlighted, then the calendar is cancelled: the date and its
// field stay as they were, but the document is marked modified.
void TestDatesWindow::cancelledCalendarStillMarksModified()
{
    QFETCH(int, how);
    auto *start = child<QLineEdit>(QStringLiteral("sessionStartDate"));
    const QString shown = start->text();
    whenActive<calendarPU>([how](calendarPU *cal) {
        auto *grid = cal->findChild<QWidget *>(QStringLiteral("dayGrid"));
        // Right highlights the next day before the cancel, so a day was touched in the calendar.
        QTest::keyClick(grid, Qt::Key_Right);
        if (how == 0)
            QTest::mouseClick(
                cal->findChild<QPushButton *>(QStringLiteral("cancelButton")), Qt::LeftButton);
        else if (how == 1)
            QTest::keyClick(grid, Qt::Key_Escape);
        else
            QTest::keyClick(grid, Qt::Key_Period, Qt::ControlModifier);
    });
    QTest::mouseClick(start, Qt::LeftButton);
    // The session start stays 4 September 2006 and the field keeps its text, yet one change is
    // signalled and the document is marked.
    QCOMPARE(m_document->theClass().sessionStartDate(), QDate(2006, 9, 4));
    QCOMPARE(start->text(), shown);
    QVERIFY(m_document->isModified());
    QCOMPARE(m_modified->count(), 1);
}

void TestDatesWindow::disabledRowOpensNoCalendar()
{
    goToTab(1);
    bool opened = false;
    whenActive<calendarPU>([&](calendarPU *cal) {
        opened = true;
        cal->reject();
    });
    // Holiday 2 is off in filledClass, so its field must not open a calendar. The short wait gives
    // a calendar time to appear if one were opened.
    QTest::mouseClick(child<QLineEdit>(QStringLiteral("HolStopDate2")), Qt::LeftButton);
    QTest::qWait(30);
    QVERIFY(!opened);
    QVERIFY(!m_document->isModified());
    // Turning the flag on lets the next click open the calendar, which the handler set up above
    // rejects.
    child<QCheckBox>(QStringLiteral("holidayDateEnabled2"))->click();
    // Cancelled: the date stays, but the document is marked modified.
    QTest::mouseClick(child<QLineEdit>(QStringLiteral("HolStopDate2")), Qt::LeftButton);
    QVERIFY(opened);
    // The date is still 1 October plus 14 days.
    QCOMPARE(m_document->theClass().HolidayStopDate(2), QDate(2006, 10, 15));
}

void TestDatesWindow::laterStartThanStopIsAccepted()
{
    auto *start = child<QLineEdit>(QStringLiteral("sessionStartDate"));
    whenActive<calendarPU>([](calendarPU *cal) {
        // incYearButton moves the shown date a year on and Return picks it: 4 September 2007,
        // later than the 20 July 2007 stop date.
        QTest::mouseClick(
            cal->findChild<QToolButton *>(QStringLiteral("incYearButton")), Qt::LeftButton);
        QTest::keyClick(cal->findChild<QWidget *>(QStringLiteral("dayGrid")), Qt::Key_Return);
    });
    start->setFocus();
    // Alt+Down on the focused field also opens the calendar.
    QTest::keyClick(start, Qt::Key_Down, Qt::AltModifier);
    QCOMPARE(m_document->theClass().sessionStartDate(), QDate(2007, 9, 4));
    QVERIFY(m_document->theClass().sessionStartDate() > m_document->theClass().sessionStopDate());
    // The reversed session is taken with no warning.
    QVERIFY(DialogService::shownMessages().isEmpty());
}

void TestDatesWindow::helpPages_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("page");
    QTest::newRow("session field")
        << 0 << QStringLiteral("sessionStopDate") << QStringLiteral("start_and_stop_dates.htm");
    QTest::newRow("session tab") << 0 << QStringLiteral("closeDatesWindow")
                                 << QStringLiteral("start_and_stop_dates.htm");
    QTest::newRow("holiday field")
        << 1 << QStringLiteral("HolStartDate3") << QStringLiteral("holiday_dates.htm");
    QTest::newRow("holiday tab") << 1 << QStringLiteral("AllOn")
                                 << QStringLiteral("holiday_dates.htm");
    QTest::newRow("event field") << 2 << QStringLiteral("eventDate0")
                                 << QStringLiteral("event_dates.htm");
    QTest::newRow("event tab") << 2 << QStringLiteral("Sort") << QStringLiteral("event_dates.htm");
}

void TestDatesWindow::helpPages()
{
    QFETCH(int, tab);
    QFETCH(QString, focus);
    QFETCH(QString, page);
    goToTab(tab);
    // The help page follows the current tab, whether the focus is on a date field or on a button.
    HelpRecorder help;
    QWidget *w = child<QWidget>(focus);
    w->setFocus();
    QTest::keyClick(w, Qt::Key_F1);
    // F1 and Help both open help, so the page is recorded twice.
    QTest::keyClick(w, Qt::Key_Help);
    QCOMPARE(help.pages, QStringList({ page, page }));
}

void TestDatesWindow::resetDeclined()
{
    goToTab(1);
    child<QCheckBox>(QStringLiteral("holidayDateEnabled0"))->click();
    // Button 1, "Don't do it", is also the default. Declining keeps the change, so holiday 0 stays
    // off.
    DialogService::queueButton(1);
    QTest::mouseClick(button("ResetButton"), Qt::LeftButton);
    QCOMPARE(DialogService::shownMessages().size(), 1);
    const DialogService::Message m = DialogService::shownMessages().first();
    QCOMPARE(m.title, QStringLiteral("Throw away changes?"));
    QCOMPARE(
        m.buttons, QStringList({ QStringLiteral("&Throw away"), QStringLiteral("&Don't do it") }));
    QCOMPARE(m.defaultButton, 1);
    QCOMPARE(m.icon, DialogService::Icon::Caution);
    QVERIFY(!m_document->theClass().holidayDateEnabled(0));
}

void TestDatesWindow::resetRestoresItsTabOnly_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("message");
    QTest::newRow("session")
        << 0
        << QStringLiteral(
               "Really throw away all the changes that you have made to the session dates?");
    QTest::newRow("holidays")
        << 1
        << QStringLiteral("Really throw away all the changes that you have made to the holidays?");
    QTest::newRow("events")
        << 2
        << QStringLiteral("Really throw away all the changes that you have made to the events?");
}

// Changes on every tab, then Reset with "Throw away" on one: that tab's
// values return, the others keep their changes.
void TestDatesWindow::resetRestoresItsTabOnly()
{
    QFETCH(int, tab);
    QFETCH(QString, message);
    const aClass opened = m_document->theClass();
    // c refers to the live class, while opened and changed are copies taken before and after the
    // edits.
    const aClass &c = m_document->theClass();

    // Change holiday 1 (name, date, flag), event 3 and the session start.
    goToTab(1);
    whenActive<inputBox>([](inputBox *box) {
        QTest::keyClicks(
            box->findChild<QLineEdit *>(QStringLiteral("EditField1")), QStringLiteral("Half term"));
        box->findChild<QPushButton *>(QStringLiteral("OKButton"))->click();
    });
    // F2 on the label opens the rename box, which the handler fills with "Half term".
    QTest::keyClick(child<QLabel>(QStringLiteral("HolidayName1")), Qt::Key_F2);
    chooseInCalendar(child<QLineEdit>(QStringLiteral("HolStopDate1")), QDate(2006, 12, 1));
    child<QCheckBox>(QStringLiteral("holidayDateEnabled1"))->click();
    goToTab(2);
    chooseInCalendar(child<QLineEdit>(QStringLiteral("eventDate3")), QDate(2006, 12, 2));
    child<QTabWidget>(QStringLiteral("TabPanel1"))->setCurrentIndex(0);
    chooseInCalendar(child<QLineEdit>(QStringLiteral("sessionStartDate")), QDate(2006, 12, 3));
    const aClass changed = c;
    QCOMPARE(changed.holidayName(1), QStringLiteral("Half term"));
    QCOMPARE(changed.HolidayStopDate(1), QDate(2006, 12, 1));
    QCOMPARE(changed.eventDate(3), QDate(2006, 12, 2));
    QCOMPARE(changed.sessionStartDate(), QDate(2006, 12, 3));

    goToTab(tab);
    DialogService::queueButton(0);
    QTest::mouseClick(button("ResetButton"), Qt::LeftButton);
    QCOMPARE(DialogService::shownMessages().last().message, message);
    // Only the session tab's confirmation beeps.
    QCOMPARE(DialogService::shownMessages().last().beep, tab == 0);

    // Each value must equal the opened copy when its own tab was reset, and the changed copy
    // otherwise. The fields on screen follow the class.
    QCOMPARE(c.sessionStartDate(), (tab == 0 ? opened : changed).sessionStartDate());
    QCOMPARE(c.eventDate(3), (tab == 2 ? opened : changed).eventDate(3));
    QCOMPARE(c.holidayName(1), (tab == 1 ? opened : changed).holidayName(1));
    QCOMPARE(c.HolidayStopDate(1), (tab == 1 ? opened : changed).HolidayStopDate(1));
    QCOMPARE(c.holidayDateEnabled(1), (tab == 1 ? opened : changed).holidayDateEnabled(1));
    QCOMPARE(child<QLineEdit>(QStringLiteral("sessionStartDate"))->text(),
        longDate(c.sessionStartDate()));
    QCOMPARE(child<QLineEdit>(QStringLiteral("eventDate3"))->text(), longDate(c.eventDate(3)));
    QCOMPARE(child<QLabel>(QStringLiteral("HolidayName1"))->text(), c.holidayName(1));
    QCOMPARE(
        child<QLineEdit>(QStringLiteral("HolStopDate1"))->text(), longDate(c.HolidayStopDate(1)));
    QCOMPARE(
        child<QLineEdit>(QStringLiteral("HolStopDate1"))->isEnabled(), c.holidayDateEnabled(1));

    // The snapshot stays: a second Reset returns to the same values.
    DialogService::queueButton(0);
    QTest::mouseClick(button("ResetButton"), Qt::LeftButton);
    QCOMPARE(c.sessionStartDate(), (tab == 0 ? opened : changed).sessionStartDate());
}

// Each tab's defaults go into the preferences file at once and come back
// after a restart; the other tabs' defaults stay as they were.
void TestDatesWindow::defaultsSurviveARestart()
{
    const prefs original = m_preferences.record();
    goToTab(1);
    // Set as default on the holidays tab writes the preferences file straight away, shows no
    // message and leaves the document unmarked.
    QTest::mouseClick(button("makeDefaults"), Qt::LeftButton);
    QVERIFY(QFile::exists(PrefsStore::path()));
    QVERIFY(DialogService::shownMessages().isEmpty());
    QVERIFY(!m_document->isModified());

    // A later change of the document leaves the defaults alone.
    child<QTabWidget>(QStringLiteral("TabPanel1"))->setCurrentIndex(0);
    // Changes the document's session start after the defaults were stored.
    chooseInCalendar(child<QLineEdit>(QStringLiteral("sessionStartDate")), QDate(2006, 12, 3));

    // A fresh Preferences on the same settings loads the stored file. Its holidays are
    // filledClass's, while its events and session start keep the original defaults.
    Preferences restarted(m_settings);
    const PrefsStore::LoadResult loaded = restarted.load();
    QCOMPARE(loaded.outcome, PrefsStore::LoadOutcome::Loaded);
    const aClass &d = restarted.defaultClass();
    for (int i = 0; i < DatesWindow::Rows; ++i) {
        QCOMPARE(d.HolidayStopDate(i), QDate(2006, 10, 1).addDays(7 * i));
        QCOMPARE(d.HolidayStartDate(i), QDate(2006, 10, 3).addDays(7 * i));
        QCOMPARE(d.holidayDateEnabled(i), i != 2);
        QCOMPARE(d.eventDate(i), original.pClass.eventDate(i));
    }
    QCOMPARE(d.sessionStartDate(), original.pClass.sessionStartDate());
    // The document of the new session starts from the defaults.
    ClassDocument next;
    next.takeStartingDates(d);
    // takeStartingDates copies the defaults into the new document, so row 4 stops on 1 October
    // plus 28 days, which is 29 October.
    QCOMPARE(next.theClass().HolidayStopDate(4), QDate(2006, 10, 29));
}

void TestDatesWindow::defaultsNotSavedAreReported()
{
    // A file where the preferences folder should be: the folder cannot be made.
    const QString folder = PrefsStore::folder();
    // Creates the parent folder, then puts a file where the preferences folder belongs.
    QDir().mkpath(QFileInfo(folder).path());
    QFile blocker(folder);
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    QTest::mouseClick(button("makeDefaults"), Qt::LeftButton);
    // The failed write is reported in one message with a non-empty explanation.
    QCOMPARE(DialogService::shownMessages().size(), 1);
    QVERIFY(!DialogService::shownMessages().first().explanation.isEmpty());
    QCOMPARE(m_preferences.defaultClass().sessionStartDate(), QDate(2006, 9, 4));
    // Removes the blocking file so later tests can create the folder.
    QFile::remove(folder);
}

void TestDatesWindow::closeButton()
{
    auto *close = button("closeDatesWindow");
    close->setFocus();
    // Return on the focused Close button hides the window with an accepted result.
    QTest::keyClick(close, Qt::Key_Return);
    QVERIFY(!m_window->isVisible());
    QCOMPARE(m_window->result(), int(QDialog::Accepted));
}

void TestDatesWindow::returnClosesFromAnyControl_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    // Enter rows stand for the keypad key and Return rows for the main one.
    QTest::newRow("session date field, Return")
        << 0 << QStringLiteral("sessionStartDate") << int(Qt::Key_Return);
    QTest::newRow("holiday date field, Enter")
        << 1 << QStringLiteral("HolStartDate3") << int(Qt::Key_Enter);
    QTest::newRow("holiday name, Return")
        << 1 << QStringLiteral("HolidayName3") << int(Qt::Key_Return);
    QTest::newRow("event date field, Return")
        << 2 << QStringLiteral("eventDate2") << int(Qt::Key_Return);
    QTest::newRow("event name, Enter") << 2 << QStringLiteral("eventName0") << int(Qt::Key_Enter);
    QTest::newRow("check box, Return")
        << 2 << QStringLiteral("eventActive4") << int(Qt::Key_Return);
}

// Close is the default button: Return closes the window from whichever
// control has the focus, and opens neither the calendar nor the name dialog.
void TestDatesWindow::returnClosesFromAnyControl()
{
    QFETCH(int, tab);
    QFETCH(QString, focus);
    QFETCH(int, key);
    goToTab(tab);
    QStringList opened;
    // A 5 ms timer polls the top-level windows while the key is handled. It records and rejects
    // any calendar or name box that opens, so a wrong opening is caught and the test does not stay
    // blocked inside it.
    QTimer watch;
    watch.setInterval(5);
    connect(&watch, &QTimer::timeout, this, [&opened] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (!w->isVisible())
                continue;
            if (auto *cal = qobject_cast<calendarPU *>(w)) {
                opened << QStringLiteral("calendar");
                cal->reject();
            } else if (auto *box = qobject_cast<inputBox *>(w)) {
                opened << QStringLiteral("name dialog");
                box->reject();
            }
        }
    });
    watch.start();
    QWidget *w = child<QWidget>(focus);
    w->setFocus();
    QVERIFY(w->hasFocus());
    // Enter goes with the keypad modifier, as the numeric keypad sends it.
    QTest::keyClick(w, Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    watch.stop();
    QCOMPARE(opened, QStringList());
    QVERIFY(!m_window->isVisible());
    QCOMPARE(m_window->result(), int(QDialog::Accepted));
    // Closing this way opens nothing and leaves the document unmarked.
    QVERIFY(!m_document->isModified());
}

QTEST_MAIN(TestDatesWindow)
#include "tst_dateswindow.moc"

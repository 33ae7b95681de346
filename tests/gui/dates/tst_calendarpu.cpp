/*
 * Exercises the calendarPU date picker through real mouse and keyboard input. The locale is set to
 * English (United Kingdom) and the clock is faked, so day names, "today" and double-click timing
 * are the same on every run. Each test opens a fresh picker at a given date with open. It then
 * checks the header label, the year field, the month popup and the day cells, which cellWithDay
 * finds by their visible number. chosenDate stays empty until a day is confirmed, whether by
 * double-click, OK or Return; Cancel, Escape and Control-period all leave it empty.
 */
#include "core/model/appsettings.h"
#include "gui/dates/calendarpu.h"
#include "gui/platform/clock.h"
#include "gui/windowkit/tooltipswitch.h"
#include "support/helprecorder.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <memory>

class TestCalendarPU : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void showsTheMonthOfTheDate();
    void arrows_data();
    void arrows();
    void yearField_data();
    void yearField();
    void shortYearRestoredWhenFocusGoes();
    void singleClickHighlightsOnly();
    void doubleClickConfirms_data();
    void doubleClickConfirms();
    void todayThenOk();
    void cancelKeys_data();
    void cancelKeys();
    void keyboardPicksADay();
    void helpKey();
    void keptOnScreen();
    void noTipsWhileTipsAreOff();

private:
    void open(QDate date);
    QWidget *cellWithDay(int day) const;
    // The header label always shows the highlighted day in full, such as "Monday, 3 July 2006".
    QString label() const { return child<QLabel>("StaticText2")->text(); }
    template <typename T> T *child(const char *name) const
    {
        return m_cal->findChild<T *>(QLatin1String(name));
    }

    // Destroyed in cleanup before the real clock is restored.
    std::unique_ptr<calendarPU> m_cal;
};

void TestCalendarPU::init()
{
    // Fixes the day and month names and the date format that every expected label string uses.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    // The faked today is 27 September 2006, which todayThenOk expects after clicking Today.
    Clock::useFake(QDate(2006, 9, 27), 5000);
}

void TestCalendarPU::cleanup()
{
    m_cal.reset();
    Clock::useReal();
}

void TestCalendarPU::open(QDate date)
{
    m_cal = std::make_unique<calendarPU>(date);
    // Placed near the screen's top-left corner so the whole picker fits and accepts clicks.
    m_cal->placeAt(QPoint(10, 10));
    m_cal->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_cal.get()));
}

// Returns the first shown cell whose text is the day number; hidden cells that pad the month's
// first week are skipped, so the days of the shown month cannot be confused with them.
QWidget *TestCalendarPU::cellWithDay(int day) const
{
    for (int i = 0; i < calendarPU::CellCount; ++i) {
        auto *cell = m_cal->findChild<QLabel *>(QStringLiteral("dayField%1").arg(i));
        if (!cell->isHidden() && cell->text().toInt() == day)
            return cell;
    }
    return nullptr;
}

void TestCalendarPU::showsTheMonthOfTheDate()
{
    open(QDate(2006, 7, 15));
    QCOMPARE(child<QLineEdit>("yearField")->text(), QStringLiteral("2006"));
    QCOMPARE(child<QComboBox>("PopupMonth")->currentText(), QStringLiteral("July"));
    // July 2006 begins on a Saturday: the 1st in the last column, all 37 cells used.
    QCOMPARE(m_cal->findChild<QLabel *>(QStringLiteral("dayField6"))->text(), QStringLiteral("1"));
    QVERIFY(m_cal->findChild<QLabel *>(QStringLiteral("dayField5"))->isHidden());
    QCOMPARE(
        m_cal->findChild<QLabel *>(QStringLiteral("dayField36"))->text(), QStringLiteral("31"));
    QCOMPARE(label(), QStringLiteral("Saturday, 15 July 2006"));
}

void TestCalendarPU::arrows_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("shown");

    QTest::newRow("31 March back to a leap February") << QDate(2008, 3,
        31) << QStringLiteral("decMonthButton") << QStringLiteral("Friday, 29 February 2008");
    QTest::newRow("31 March back to a common February") << QDate(2007, 3,
        31) << QStringLiteral("decMonthButton") << QStringLiteral("Wednesday, 28 February 2007");
    QTest::newRow("next month across a year end") << QDate(2006, 12,
        20) << QStringLiteral("incMonthButton") << QStringLiteral("Saturday, 20 January 2007");
    QTest::newRow("previous month across a year start") << QDate(2007, 1,
        5) << QStringLiteral("decMonthButton") << QStringLiteral("Tuesday, 5 December 2006");
    QTest::newRow("nothing after December 2039") << QDate(2039, 12,
        3) << QStringLiteral("incMonthButton") << QStringLiteral("Saturday, 3 December 2039");
    QTest::newRow("nothing before January 1904") << QDate(1904, 1,
        3) << QStringLiteral("decMonthButton") << QStringLiteral("Sunday, 3 January 1904");
    QTest::newRow("next year from a leap day") << QDate(2008, 2,
        29) << QStringLiteral("incYearButton") << QStringLiteral("Saturday, 28 February 2009");
    QTest::newRow("previous year") << QDate(2006, 5, 1) << QStringLiteral("decYearButton")
                                   << QStringLiteral("Sunday, 1 May 2005");
    QTest::newRow("no year after 2039") << QDate(2039, 5, 2) << QStringLiteral("incYearButton")
                                        << QStringLiteral("Monday, 2 May 2039");
}

void TestCalendarPU::arrows()
{
    QFETCH(QDate, date);
    QFETCH(QString, button);
    QFETCH(QString, shown);
    open(date);
    QTest::mouseClick(m_cal->findChild<QToolButton *>(button), Qt::LeftButton);
    QCOMPARE(label(), shown);
    // The expected year and day come from the label string: for "Friday, 29 February 2008", the
    // last word gives the year "2008" and the second word gives the day "29".
    QCOMPARE(child<QLineEdit>("yearField")->text(), shown.section(QLatin1Char(' '), -1));
    QVERIFY(cellWithDay(shown.section(QLatin1Char(' '), 1, 1).toInt()));
    // Arrows only move the highlight; nothing counts as chosen until the user confirms.
    QVERIFY(!m_cal->chosenDate());
}

void TestCalendarPU::yearField_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("shown");

    QTest::newRow("a year shown moves the calendar") << QStringLiteral(
        "2010") << QStringLiteral("2010") << QStringLiteral("Tuesday, 27 July 2010");
    // Years outside 1904 to 2039 are put back at once, so the field and the calendar keep 2006.
    QTest::newRow("1903 is put back at once") << QStringLiteral("1903") << QStringLiteral("2006")
                                              << QStringLiteral("Thursday, 27 July 2006");
    QTest::newRow("2040 is put back at once") << QStringLiteral("2040") << QStringLiteral("2006")
                                              << QStringLiteral("Thursday, 27 July 2006");
    // The field ends up empty because letters are refused and the old text was deleted; the
    // calendar stays on its date.
    QTest::newRow("letters are not taken")
        << QStringLiteral("ab") << QStringLiteral("") << QStringLiteral("Thursday, 27 July 2006");
}

void TestCalendarPU::yearField()
{
    QFETCH(QString, typed);
    QFETCH(QString, field);
    QFETCH(QString, shown);
    open(QDate(2006, 7, 27));
    auto *year = child<QLineEdit>("yearField");
    year->setFocus();
    year->selectAll();
    QTest::keyClick(year, Qt::Key_Delete);
    QTest::keyClicks(year, typed);
    QCOMPARE(year->text(), field);
    QCOMPARE(label(), shown);
}

// A partial year such as "20" is left alone while the user is typing; the full year comes back
// only once focus leaves the field.
void TestCalendarPU::shortYearRestoredWhenFocusGoes()
{
    open(QDate(2006, 7, 27));
    auto *year = child<QLineEdit>("yearField");
    year->setFocus();
    year->selectAll();
    QTest::keyClicks(year, QStringLiteral("20"));
    QCOMPARE(year->text(), QStringLiteral("20"));
    QTest::keyClick(year, Qt::Key_Tab);
    QCOMPARE(year->text(), QStringLiteral("2006"));
}

void TestCalendarPU::singleClickHighlightsOnly()
{
    open(QDate(2006, 7, 27));
    QTest::mouseClick(cellWithDay(3), Qt::LeftButton, {}, QPoint(4, 4));
    QVERIFY(m_cal->isVisible());
    QCOMPARE(label(), QStringLiteral("Monday, 3 July 2006"));
    QVERIFY(!m_cal->chosenDate());
}

void TestCalendarPU::doubleClickConfirms_data()
{
    QTest::addColumn<int>("ticksBetween");
    QTest::addColumn<QPoint>("secondAt");
    QTest::addColumn<int>("secondDay");
    QTest::addColumn<bool>("confirmed");

    // The click rows bound double-clicking: within 20 ticks and within 5 pixels on each axis
    // counts as a double-click, one tick or one pixel more counts as two clicks.
    QTest::newRow("20 ticks, same spot") << 20 << QPoint(4, 4) << 3 << true;
    QTest::newRow("21 ticks is two clicks") << 21 << QPoint(4, 4) << 3 << false;
    QTest::newRow("5 pixels away") << 5 << QPoint(9, 9) << 3 << true;
    QTest::newRow("6 pixels away") << 5 << QPoint(10, 4) << 3 << false;
    // A second click at the same local spot but in another cell still confirms, and it confirms
    // the day of that second cell.
    QTest::newRow("same spot of another cell confirms that cell") << 5 << QPoint(4, 4) << 4 << true;
}

void TestCalendarPU::doubleClickConfirms()
{
    QFETCH(int, ticksBetween);
    QFETCH(QPoint, secondAt);
    QFETCH(int, secondDay);
    QFETCH(bool, confirmed);

    open(QDate(2006, 7, 27));
    QTest::mouseClick(cellWithDay(3), Qt::LeftButton, {}, QPoint(4, 4));
    Clock::advanceTicks(ticksBetween);
    QTest::mouseClick(cellWithDay(secondDay), Qt::LeftButton, {}, secondAt);
    // Confirmation must both accept the dialog and close it; a second single click leaves the
    // picker open with no result.
    QCOMPARE(m_cal->result() == QDialog::Accepted && !m_cal->isVisible(), confirmed);
    QCOMPARE(
        m_cal->chosenDate().value_or(QDate()), confirmed ? QDate(2006, 7, secondDay) : QDate());
}

void TestCalendarPU::todayThenOk()
{
    open(QDate(2001, 2, 3));
    QTest::mouseClick(child<QPushButton>("todayButton"), Qt::LeftButton);
    QVERIFY(m_cal->isVisible());
    // Today only moves the highlight to the faked date; OK is what confirms it.
    QCOMPARE(label(), QStringLiteral("Wednesday, 27 September 2006"));
    QVERIFY(!m_cal->chosenDate());
    QTest::mouseClick(child<QPushButton>("okButton"), Qt::LeftButton);
    QCOMPARE(m_cal->chosenDate().value_or(QDate()), QDate(2006, 9, 27));
}

void TestCalendarPU::cancelKeys_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Cancel button") << QStringLiteral("cancel");
    QTest::newRow("Escape") << QStringLiteral("escape");
    QTest::newRow("Command-period") << QStringLiteral("command-period");
}

void TestCalendarPU::cancelKeys()
{
    QFETCH(QString, how);
    open(QDate(2006, 7, 27));
    // A day is highlighted first, so each cancel path is shown to discard a highlight rather than
    // confirm it.
    QTest::mouseClick(cellWithDay(3), Qt::LeftButton);
    QWidget *grid = child<QWidget>("dayGrid");
    if (how == QLatin1String("cancel"))
        QTest::mouseClick(child<QPushButton>("cancelButton"), Qt::LeftButton);
    else if (how == QLatin1String("escape"))
        QTest::keyClick(grid, Qt::Key_Escape);
    else
        QTest::keyClick(grid, Qt::Key_Period, Qt::ControlModifier);
    QVERIFY(!m_cal->isVisible());
    QCOMPARE(m_cal->result(), int(QDialog::Rejected));
    QVERIFY(!m_cal->chosenDate());
}

// Without a mouse: arrows move the day (across a month end), Page Down the
// month, Return confirms through the default OK button.
void TestCalendarPU::keyboardPicksADay()
{
    // From 30 December, two Right presses reach 1 January 2007, Down moves a week to the 8th, and
    // Page Down keeps the day while moving to 8 February.
    open(QDate(2006, 12, 30));
    QWidget *grid = child<QWidget>("dayGrid");
    // The day grid must have focus on opening, or the keyboard path below would not reach it.
    QVERIFY(grid->hasFocus());
    QTest::keyClick(grid, Qt::Key_Right);
    QTest::keyClick(grid, Qt::Key_Right);
    QCOMPARE(label(), QStringLiteral("Monday, 1 January 2007"));
    QTest::keyClick(grid, Qt::Key_Down);
    QTest::keyClick(grid, Qt::Key_PageDown);
    QCOMPARE(label(), QStringLiteral("Thursday, 8 February 2007"));
    QTest::keyClick(grid, Qt::Key_Return);
    QCOMPARE(m_cal->chosenDate().value_or(QDate()), QDate(2007, 2, 8));
}

void TestCalendarPU::helpKey()
{
    open(QDate(2006, 7, 27));
    HelpRecorder help;
    QTest::keyClick(child<QWidget>("dayGrid"), Qt::Key_F1);
    QTest::keyClick(child<QWidget>("dayGrid"), Qt::Key_Help);
    // F1 and the Help key must each request the calendar help page once, and the picker stays
    // open.
    QCOMPARE(help.pages,
        QStringList({ QStringLiteral("calendar.htm"), QStringLiteral("calendar.htm") }));
    QVERIFY(m_cal->isVisible());
}

void TestCalendarPU::keptOnScreen()
{
    calendarPU cal(QDate(2006, 7, 27));
    const QRect screen = cal.screen()->availableGeometry();
    // Asked to open near the bottom-right corner, the picker is moved so its whole frame stays
    // inside the available area.
    cal.placeAt(screen.bottomRight() - QPoint(5, 5));
    QVERIFY2(screen.contains(QRect(cal.pos(), cal.size())),
        qPrintable(QStringLiteral("%1,%2").arg(cal.x()).arg(cal.y())));
    cal.placeAt(screen.topLeft() + QPoint(30, 40));
    // A spot where the whole picker fits is kept exactly.
    QCOMPARE(cal.pos(), screen.topLeft() + QPoint(30, 40));
}

// The tool-tip setting holds for the calendar too: with tips off, none of
// its controls has one.
void TestCalendarPU::noTipsWhileTipsAreOff()
{
    AppSettings settings;
    settings.setValue(AppSettings::ToolTipsShown, false);
    // Switched off before the picker is built and kept alive for the whole test, so the picker's
    // controls are created with tips already off.
    const ToolTipSwitch toolTips(settings);
    open(QDate(2006, 7, 27));
    QStringList tipped;
    for (QWidget *w : m_cal->findChildren<QWidget *>()) {
        if (!w->toolTip().isEmpty())
            tipped << w->objectName();
    }
    QCOMPARE(tipped, QStringList());
}

QTEST_MAIN(TestCalendarPU)
#include "tst_calendarpu.moc"

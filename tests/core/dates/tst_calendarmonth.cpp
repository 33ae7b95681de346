/*
 * Checks the plain calendar arithmetic behind a month view. It covers month lengths over the years
 * 1904 to 2039, which day sits in each cell of a fixed grid, the month and year arrow steps with
 * their clamping at the ends of that range, the shortening of a day to fit a month and the time
 * and distance test for a double click. Each slot is table driven: a _data function supplies named
 * rows, and the matching slot reads them with QFETCH.
 */
#include "core/dates/calendarmonth.h"

#include <QTest>

using CalendarMonth::YearMonth;

// Lets YearMonth be held in a QVariant, which the arrows_data columns and QFETCH need.
Q_DECLARE_METATYPE(YearMonth)

class TestCalendarMonth : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void monthLength_data();
    void monthLength();
    void grid_data();
    void grid();
    void arrows_data();
    void arrows();
    void dayKeptOrShortened_data();
    void dayKeptOrShortened();
    void doubleClick_data();
    void doubleClick();
};

void TestCalendarMonth::monthLength_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("length");

    QTest::newRow("January") << 2006 << 1 << 31;
    QTest::newRow("April") << 2006 << 4 << 30;
    QTest::newRow("September") << 2006 << 9 << 30;
    QTest::newRow("November") << 2006 << 11 << 30;
    QTest::newRow("December") << 2006 << 12 << 31;
    QTest::newRow("February of a common year") << 2006 << 2 << 28;
    QTest::newRow("February of a leap year") << 2008 << 2 << 29;
    // 2000 is divisible by 400, so it is a leap year although it ends a century.
    QTest::newRow("February 2000") << 2000 << 2 << 29;
    // These are the ends of the supported range, the same bounds that the arrow tests clamp at.
    QTest::newRow("February 1904, the first year") << 1904 << 2 << 29;
    QTest::newRow("February 2039, the last year") << 2039 << 2 << 28;
}

void TestCalendarMonth::monthLength()
{
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, length);
    QCOMPARE(CalendarMonth::monthLength(year, month), length);
    // Agrees with the Gregorian calendar over the years shown.
    QCOMPARE(CalendarMonth::monthLength(year, month), QDate(year, month, 1).daysInMonth());
}

// The cells as a string: day numbers, "." for a hidden cell, one space
// between cells and "|" at each row's end.
static QString gridOf(QDate month)
{
    // Column 0 is Sunday and column 6 Saturday, as the July 2006 row shows.
    QString text;
    for (int i = 0; i < CalendarMonth::CellCount; ++i) {
        // dayInCell gives 0 for a cell outside the month, which is drawn as a dot.
        const int day = CalendarMonth::dayInCell(i, month);
        text += day ? QString::number(day) : QStringLiteral(".");
        // A bar follows cells 6, 13, 20 and so on. The last cell, 36, gets a trailing space that
        // trimmed removes, so the expected strings end without a separator.
        text += (i % 7 == 6) ? QStringLiteral("|") : QStringLiteral(" ");
    }
    return text.trimmed();
}

void TestCalendarMonth::grid_data()
{
    // Any date inside the month gives the same grid. CellCount is five rows of seven plus two,
    // just enough for a 31-day month that starts on a Saturday: 6 blank cells plus 31 days make
    // 37.
    QTest::addColumn<QDate>("month");
    QTest::addColumn<QString>("cells");

    // July 2006 begins on a Saturday and has 31 days: every cell is used.
    QTest::newRow("31 days from a Saturday fill all 37 cells")
        << QDate(2006, 7, 15)
        << QStringLiteral(". . . . . . 1|2 3 4 5 6 7 8|9 10 11 12 13 14 15|16 17 18 19 20 21 22|"
                          "23 24 25 26 27 28 29|30 31");
    // February 2009 begins on a Sunday.
    QTest::newRow("28 days from a Sunday use exactly four rows")
        << QDate(2009, 2, 1)
        << QStringLiteral("1 2 3 4 5 6 7|8 9 10 11 12 13 14|15 16 17 18 19 20 21|"
                          "22 23 24 25 26 27 28|. . . . . . .|. .");
    // February 2008 begins on a Friday, so day 1 sits in column 5. The 29th also falls in column
    // 5, in the fifth row, which leaves the Saturday and the two extra cells hidden.
    QTest::newRow("leap February from a Friday")
        << QDate(2008, 2, 29)
        << QStringLiteral(". . . . . 1 2|3 4 5 6 7 8 9|10 11 12 13 14 15 16|17 18 19 20 21 22 23|"
                          "24 25 26 27 28 29 .|. .");
}

void TestCalendarMonth::grid()
{
    QFETCH(QDate, month);
    QFETCH(QString, cells);
    QCOMPARE(gridOf(month), cells);
}

void TestCalendarMonth::arrows_data()
{
    QTest::addColumn<QString>("arrow");
    QTest::addColumn<YearMonth>("from");
    QTest::addColumn<YearMonth>("to");

    // Month steps roll the year over at December and January. At the ends of the range they return
    // the same month instead of leaving 1904 to 2039.
    QTest::newRow("next month") << QStringLiteral("month+") << YearMonth { 2006, 3 }
                                << YearMonth { 2006, 4 };
    QTest::newRow("next month at a year end")
        << QStringLiteral("month+") << YearMonth { 2006, 12 } << YearMonth { 2007, 1 };
    QTest::newRow("next month stops at December 2039")
        << QStringLiteral("month+") << YearMonth { 2039, 12 } << YearMonth { 2039, 12 };
    QTest::newRow("next month within 2039")
        << QStringLiteral("month+") << YearMonth { 2039, 11 } << YearMonth { 2039, 12 };
    QTest::newRow("previous month at a year start")
        << QStringLiteral("month-") << YearMonth { 2007, 1 } << YearMonth { 2006, 12 };
    QTest::newRow("previous month stops at January 1904")
        << QStringLiteral("month-") << YearMonth { 1904, 1 } << YearMonth { 1904, 1 };
    QTest::newRow("previous month within 1904")
        << QStringLiteral("month-") << YearMonth { 1904, 2 } << YearMonth { 1904, 1 };
    // Year steps keep the month. At the first or last year they leave the value unchanged.
    QTest::newRow("next year") << QStringLiteral("year+") << YearMonth { 2006, 5 }
                               << YearMonth { 2007, 5 };
    QTest::newRow("next year stops at 2039")
        << QStringLiteral("year+") << YearMonth { 2039, 5 } << YearMonth { 2039, 5 };
    QTest::newRow("previous year")
        << QStringLiteral("year-") << YearMonth { 2006, 5 } << YearMonth { 2005, 5 };
    QTest::newRow("previous year stops at 1904")
        << QStringLiteral("year-") << YearMonth { 1904, 5 } << YearMonth { 1904, 5 };
}

void TestCalendarMonth::arrows()
{
    QFETCH(QString, arrow);
    QFETCH(YearMonth, from);
    QFETCH(YearMonth, to);

    YearMonth got;
    // Any arrow string other than the first three is taken as year-.
    if (arrow == QLatin1String("month+"))
        got = CalendarMonth::nextMonth(from);
    else if (arrow == QLatin1String("month-"))
        got = CalendarMonth::previousMonth(from);
    else if (arrow == QLatin1String("year+"))
        got = CalendarMonth::nextYear(from);
    else
        got = CalendarMonth::previousYear(from);
    // The fields are compared one at a time, so a failure names whether the year or the month is
    // wrong.
    QCOMPARE(got.year, to.year);
    QCOMPARE(got.month, to.month);
}

void TestCalendarMonth::dayKeptOrShortened_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<QDate>("date");

    // withDay keeps the day when the month has it and otherwise gives the month's last day: day 31
    // becomes the 29th in February 2008, the 28th in February 2007 and the 30th in April.
    QTest::newRow("31 March to February of a leap year") << 2008 << 2 << 31 << QDate(2008, 2, 29);
    QTest::newRow("31 March to February of a common year") << 2007 << 2 << 31 << QDate(2007, 2, 28);
    QTest::newRow("31st to a 30-day month") << 2006 << 4 << 31 << QDate(2006, 4, 30);
    QTest::newRow("a day every month has is kept") << 2006 << 2 << 15 << QDate(2006, 2, 15);
}

void TestCalendarMonth::dayKeptOrShortened()
{
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(QDate, date);
    QCOMPARE(CalendarMonth::withDay(year, month, day), date);
}

void TestCalendarMonth::doubleClick_data()
{
    QTest::addColumn<int>("now");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<bool>("doubleClick");

    // The previous release: tick 1000 at (10, 10).
    QTest::newRow("same spot at once") << 1000 << 10 << 10 << true;
    // A click counts as double up to 20 ticks after the previous one, inclusive: 1020 passes and
    // 1021 fails.
    QTest::newRow("20 ticks later") << 1020 << 10 << 10 << true;
    QTest::newRow("21 ticks later") << 1021 << 10 << 10 << false;
    // Distance is checked on each axis with a limit of 5 pixels, inclusive: 5 right and 5 up from
    // (10, 10) passes, but 6 on either axis fails.
    QTest::newRow("5 pixels away in both directions") << 1010 << 15 << 5 << true;
    QTest::newRow("6 pixels right") << 1010 << 16 << 10 << false;
    QTest::newRow("6 pixels up") << 1010 << 10 << 4 << false;
}

void TestCalendarMonth::doubleClick()
{
    QFETCH(int, now);
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(bool, doubleClick);
    // The previous click's tick and position stay fixed at 1000 and (10, 10); only the new click
    // changes.
    QCOMPARE(CalendarMonth::isDoubleClick(now, 1000, x, y, 10, 10), doubleClick);
}

// Builds main without creating an application object, since none of the tested functions needs
// one.
QTEST_APPLESS_MAIN(TestCalendarMonth)
#include "tst_calendarmonth.moc"

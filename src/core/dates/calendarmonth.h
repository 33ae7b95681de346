#pragma once

#include <QDate>

// The month arithmetic of the pop-up calendar: month lengths, where each
// day number falls in the seven-column grid (Sunday first), the years the
// calendar can show and the hand-made double-click test.
namespace CalendarMonth {

inline constexpr int FirstYear = 1904;
inline constexpr int LastYear = 2039;
// Six leading blanks and 31 days: a 31-day month starting on a Saturday.
inline constexpr int CellCount = 37;
inline constexpr int Columns = 7;

// February has 29 days in every year divisible by 4: exact for the years the
// calendar can show, which hold no century year other than 2000.
int monthLength(int year, int month);

// The day number cell i shows for a month whose 1st falls on firstWeekday
// (Sunday = 1), or 0 when the cell stays hidden.
int dayInCell(int cell, int firstWeekday, int length);
int dayInCell(int cell, QDate anyDayOfMonth);

bool yearShown(int year);

struct YearMonth {
    int year = FirstYear;
    int month = 1;
    bool operator==(const YearMonth &) const = default;
};

// The arrows: each stays where it is at January 1904 or December 2039.
YearMonth nextMonth(YearMonth shown);
YearMonth previousMonth(YearMonth shown);
YearMonth nextYear(YearMonth shown);
YearMonth previousYear(YearMonth shown);

// The day keeps its number when the month changes unless the new month is
// shorter, when it becomes the month's last day.
QDate withDay(int year, int month, int day);

inline constexpr int DoubleClickTicks = 20;
inline constexpr int DoubleClickSlop = 5;

// A release counts as a double click when it comes at most 20 ticks (1/60 s)
// after the previous one and within 5 pixels of it in both directions.
bool isDoubleClick(int nowTicks, int lastTicks, int x, int y, int lastX, int lastY);

} // namespace CalendarMonth

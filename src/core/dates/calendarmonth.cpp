/*
 * Month arithmetic for the pop-up calendar, kept free of widgets: month lengths, the grid cell
 * each day sits in, clamped stepping between months and years, and the double-click test. Every
 * step function returns its argument unchanged at the ends of the shown range.
 */
#include "core/dates/calendarmonth.h"

#include "core/model/dates.h"

#include <QtGlobal>

#include <cstdlib>

namespace CalendarMonth {

int monthLength(int year, int month)
{
    switch (month) {
    case 4:
    case 6:
    case 9:
    case 11:
        return 30;
    case 2:
        return year % 4 == 0 ? 29 : 28;
    default:
        return 31;
    }
}

int dayInCell(int cell, int firstWeekday, int length)
{
    // Cells count from 0: with the 1st on a Saturday (7), cells 0 to 5 give 0 or less and stay
    // hidden, cell 6 gives 1, and cell 36 gives 31.
    const int day = cell - firstWeekday + 2;
    return day >= 1 && day <= length ? day : 0;
}

int dayInCell(int cell, QDate anyDayOfMonth)
{
    // The grid depends only on the month, so the given day is replaced by the 1st before its
    // weekday is taken.
    const QDate first(anyDayOfMonth.year(), anyDayOfMonth.month(), 1);
    return dayInCell(cell, Dates::weekday(first), monthLength(first.year(), first.month()));
}

bool yearShown(int year)
{
    return year >= FirstYear && year <= LastYear;
}

YearMonth nextMonth(YearMonth shown)
{
    if (shown.month == 12)
        return shown.year < LastYear ? YearMonth { shown.year + 1, 1 } : shown;
    return { shown.year, shown.month + 1 };
}

YearMonth previousMonth(YearMonth shown)
{
    if (shown.month == 1)
        return shown.year > FirstYear ? YearMonth { shown.year - 1, 12 } : shown;
    return { shown.year, shown.month - 1 };
}

YearMonth nextYear(YearMonth shown)
{
    return shown.year < LastYear ? YearMonth { shown.year + 1, shown.month } : shown;
}

YearMonth previousYear(YearMonth shown)
{
    return shown.year > FirstYear ? YearMonth { shown.year - 1, shown.month } : shown;
}

QDate withDay(int year, int month, int day)
{
    // Clamps the day to the new month: day 31 carried into February 2024 becomes 29.
    return QDate(year, month, qBound(1, day, monthLength(year, month)));
}

bool isDoubleClick(int nowTicks, int lastTicks, int x, int y, int lastX, int lastY)
{
    return nowTicks - lastTicks <= DoubleClickTicks && std::abs(x - lastX) <= DoubleClickSlop
        && std::abs(y - lastY) <= DoubleClickSlop;
}

} // namespace CalendarMonth

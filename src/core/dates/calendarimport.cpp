/*
 * Fills a class's holiday and event rows from the entries chosen in a calendar. rowDates gives the
 * dates a row will show, and apply sorts the entries by them before writing, so rows follow those
 * dates rather than the entries' own first days. holidayStopFor and holidayStartFor use
 * nearestWeekday to step outward from a holiday's ends to the nearest Monday-to-Friday.
 */
#include "core/dates/calendarimport.h"

#include "core/model/aclass.h"

#include <algorithm>

namespace {

bool isWeekday(QDate d)
{
    // QDate::dayOfWeek numbers Monday 1 to Sunday 7, so 1 to 5 are the weekdays.
    return d.dayOfWeek() <= 5;
}

QDate nearestWeekday(QDate from, int step)
{
    // Always moves at least one day, so a weekday start is not itself kept: going back from a
    // Monday skips Sunday and Saturday and returns the Friday before; an invalid date ends the
    // loop and is returned as it is.
    QDate d = from.addDays(step);
    while (d.isValid() && !isWeekday(d))
        d = d.addDays(step);
    return d;
}

} // namespace

std::pair<QDate, QDate> CalendarImport::rowDates(const CalendarEntry &entry)
{
    if (entry.kind == CalendarEntry::Kind::Holiday)
        return { holidayStopFor(entry.firstDay), holidayStartFor(entry.lastDay) };
    return { entry.firstDay, entry.firstDay };
}

QDate CalendarImport::holidayStopFor(QDate firstDay)
{
    return nearestWeekday(firstDay, -1);
}

QDate CalendarImport::holidayStartFor(QDate lastDay)
{
    return nearestWeekday(lastDay, 1);
}

// Rows follow the dates they show: two entries that begin on different days
// of one weekend have the same stop date, and the shorter comes first, as it
// does when the class's own export is read back.
void CalendarImport::apply(const QList<CalendarEntry> &chosen, aClass &theClass)
{
    QList<CalendarEntry> ordered = chosen;
    std::stable_sort(ordered.begin(), ordered.end(),
        [](const CalendarEntry &a, const CalendarEntry &b) {
            // Pairs compare stop date first, then start date; both kinds are sorted together, but
            // each fills its own rows, so only the order within a kind matters.
            return rowDates(a) < rowDates(b);
        });
    int holidays = 0;
    int events = 0;
    for (const CalendarEntry &e : ordered) {
        // Entries past the tenth of their kind are skipped, and the row counter moves on only with
        // the last field written for that row.
        if (e.kind == CalendarEntry::Kind::Holiday && holidays < Rows) {
            theClass.setHolidayStopDate(holidays, holidayStopFor(e.firstDay));
            theClass.setHolidayStartDate(holidays, holidayStartFor(e.lastDay));
            theClass.setHolidayName(holidays, e.name);
            theClass.setHolidayDateEnabled(holidays++, true);
        } else if (e.kind == CalendarEntry::Kind::Event && events < Rows) {
            theClass.setEventDate(events, e.firstDay);
            theClass.setEventName(events, e.name);
            theClass.setEventDateEnabled(events++, true);
        }
    }
    for (int i = holidays; i < Rows; ++i)
        theClass.setHolidayDateEnabled(i, false);
    for (int i = events; i < Rows; ++i)
        theClass.setEventDateEnabled(i, false);
}

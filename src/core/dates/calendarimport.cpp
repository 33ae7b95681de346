#include "core/dates/calendarimport.h"

#include "core/model/aclass.h"

namespace {

bool isWeekday(QDate d)
{
    return d.dayOfWeek() <= 5;
}

QDate nearestWeekday(QDate from, int step)
{
    QDate d = from.addDays(step);
    while (d.isValid() && !isWeekday(d))
        d = d.addDays(step);
    return d;
}

} // namespace

QDate CalendarImport::holidayStopFor(QDate firstDay)
{
    return nearestWeekday(firstDay, -1);
}

QDate CalendarImport::holidayStartFor(QDate lastDay)
{
    return nearestWeekday(lastDay, 1);
}

void CalendarImport::apply(const QList<CalendarEntry> &chosen, aClass &theClass)
{
    int holidays = 0;
    int events = 0;
    for (const CalendarEntry &e : chosen) {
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

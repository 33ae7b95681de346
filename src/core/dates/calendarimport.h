#pragma once

#include "core/dates/calendarentry.h"

#include <QDate>
#include <QList>

#include <utility>

class aClass;

// Turns calendar entries into the class's holiday and event rows. A holiday
// row holds the last teaching day before the break and the first one after
// it; the sheet shades the days strictly between them, so on a sheet of
// weekdays exactly the entry's own days are shaded.
class CalendarImport {
public:
    static constexpr int Rows = 10;

    // The nearest Monday-to-Friday before firstDay, and after lastDay.
    static QDate holidayStopFor(QDate firstDay);
    static QDate holidayStartFor(QDate lastDay);
    // The dates a row of the entry's kind shows: stop and start for a
    // holiday, the day for an event. Rows are filled in this order.
    static std::pair<QDate, QDate> rowDates(const CalendarEntry &entry);

    // Rows 0 to 9 of both tables: the chosen entries of each kind, enabled,
    // in the order given (ten of each at most); the rows left over keep
    // their names and dates but are disabled. Row 10 is not touched.
    static void apply(const QList<CalendarEntry> &chosen, aClass &theClass);
};

#pragma once

#include "core/dates/calendarentry.h"

#include <QList>
#include <QString>

// What the calendar reader tells its caller: the entries within the session
// in date order, or why there are none.
struct CalendarRead {
    bool ok = false;
    QString error;
    QList<CalendarEntry> entries;
};

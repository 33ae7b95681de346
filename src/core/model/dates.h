#pragma once

#include <QDate>

// Calendar helpers over QDate, which is the system's Date type. QDate is a
// value, so copying one never shares it with its source.
namespace Dates {

// Weekday numbered Sunday = 1 to Saturday = 7.
int weekday(QDate d);

// Today's date from the process clock.
QDate today();

} // namespace Dates

#include "core/model/dates.h"

namespace Dates {

int weekday(QDate d)
{
    // QDate counts Monday = 1 to Sunday = 7.
    return d.dayOfWeek() % 7 + 1;
}

QDate today()
{
    return QDate::currentDate();
}

} // namespace Dates

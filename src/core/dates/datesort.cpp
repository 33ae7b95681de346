#include "core/dates/datesort.h"

#include "core/model/aclass.h"

#include <QDate>

namespace {

// The fields that move together as one row, and the row's key and flag.
struct RowKind {
    void (*exchange)(aClass &, int, int);
    QDate (aClass::*key)(int) const;
    bool (aClass::*enabled)(int) const;
    void (aClass::*setEnabled)(int, bool);
};

// f(10) := f(j); f(j) := f(k); f(k) := f(10), field by field.
template <typename T>
void through10(aClass &c, int j, int k, T (aClass::*get)(int) const, void (aClass::*set)(int, T))
{
    (c.*set)(DateSort::Scratch, (c.*get)(j));
    (c.*set)(j, (c.*get)(k));
    (c.*set)(k, (c.*get)(DateSort::Scratch));
}

template <typename T>
void through10(
    aClass &c, int j, int k, T (aClass::*get)(int) const, void (aClass::*set)(int, const T &))
{
    (c.*set)(DateSort::Scratch, (c.*get)(j));
    (c.*set)(j, (c.*get)(k));
    (c.*set)(k, (c.*get)(DateSort::Scratch));
}

void exchangeHolidays(aClass &c, int j, int k)
{
    through10(c, j, k, &aClass::HolidayStopDate, &aClass::setHolidayStopDate);
    through10(c, j, k, &aClass::HolidayStartDate, &aClass::setHolidayStartDate);
    through10(c, j, k, &aClass::holidayName, &aClass::setHolidayName);
}

void exchangeEvents(aClass &c, int j, int k)
{
    through10(c, j, k, &aClass::eventDate, &aClass::setEventDate);
    through10(c, j, k, &aClass::eventName, &aClass::setEventName);
}

const RowKind holidays { &exchangeHolidays, &aClass::HolidayStopDate, &aClass::holidayDateEnabled,
    &aClass::setHolidayDateEnabled };
const RowKind events { &exchangeEvents, &aClass::eventDate, &aClass::eventDateEnabled,
    &aClass::setEventDateEnabled };

int countEnabled(const aClass &c, const RowKind &kind)
{
    int count = 0;
    for (int i = 0; i < DateSort::Rows; ++i)
        count += (c.*kind.enabled)(i) ? 1 : 0;
    return count;
}

// Bubbles the enabled rows up past the disabled ones; each group keeps its
// order because only unlike neighbours are exchanged. The flags move with
// the exchange here, as the row's fields are enabled and disabled with it.
void enabledRowsFirst(aClass &c, const RowKind &kind)
{
    bool exchanged = true;
    while (exchanged) {
        exchanged = false;
        for (int j = 0; j < DateSort::Rows - 1; ++j) {
            if ((c.*kind.enabled)(j) || !(c.*kind.enabled)(j + 1))
                continue;
            kind.exchange(c, j, j + 1);
            (c.*kind.setEnabled)(j, true);
            (c.*kind.setEnabled)(j + 1, false);
            exchanged = true;
        }
    }
}

// A bubble sort, so rows with equal dates keep their order.
void orderByDate(aClass &c, const RowKind &kind, int count)
{
    bool exchanged = true;
    while (exchanged) {
        exchanged = false;
        for (int j = 0; j < count - 1; ++j) {
            if ((c.*kind.key)(j) <= (c.*kind.key)(j + 1))
                continue;
            kind.exchange(c, j, j + 1);
            exchanged = true;
        }
    }
}

int sortRows(aClass &c, const RowKind &kind)
{
    const int count = countEnabled(c, kind);
    enabledRowsFirst(c, kind);
    orderByDate(c, kind, count);
    for (int i = 0; i < DateSort::Rows; ++i)
        (c.*kind.setEnabled)(i, i < count);
    return count;
}

} // namespace

int DateSort::sortHolidays(aClass &theClass)
{
    return sortRows(theClass, holidays);
}

int DateSort::sortEvents(aClass &theClass)
{
    return sortRows(theClass, events);
}

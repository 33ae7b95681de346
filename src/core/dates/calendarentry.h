#pragma once

#include <QDate>
#include <QString>

// One day span read from a calendar file: a single occurrence of an entry,
// with the kind it is proposed to become in the class.
struct CalendarEntry {
    enum class Kind { Holiday, Event };

    Kind kind = Kind::Holiday;
    QDate firstDay;
    QDate lastDay;
    QString name;

    bool operator==(const CalendarEntry &other) const = default;
};

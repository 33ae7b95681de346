#pragma once

#include "core/model/aclass.h"
#include "core/model/pupil.h"

#include <QDate>
#include <QString>

// "Maths 3X" seen on the weekdays marked 1 in days (Monday first) through
// the school year 2006-07, with no holiday or event enabled, and pupils
// named "Pupil1 Surname1" onwards. Tests add the dates they need.
inline aClass schoolYearClass(int pupils, const QString &days = QStringLiteral("11111"))
{
    aClass c;
    c.setClassName(QStringLiteral("Maths 3X"));
    for (int i = 0; i < 5; ++i)
        c.setDaysClassIsSeen(i, days.at(i) == QLatin1Char('1'));
    c.setSessionStartDate(QDate(2006, 9, 4));
    c.setSessionStopDate(QDate(2007, 7, 20));
    for (int i = 0; i < aClass::TableSize; ++i) {
        c.setHolidayDateEnabled(i, false);
        c.setEventDateEnabled(i, false);
    }
    for (int i = 0; i < pupils; ++i) {
        pupil p;
        p.setFullname(QStringLiteral("Pupil%1 Surname%1").arg(i + 1));
        p.setRegClass(QStringLiteral("%1A").arg(i % 6 + 1));
        c.appendPupil(p);
    }
    return c;
}

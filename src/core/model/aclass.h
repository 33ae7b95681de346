/*
 * Holds a register document's content: the pupil list, the holiday and event tables of TableSize
 * slots, the weekday flags, the class name and the session dates. Holiday i has its start date,
 * stop date, name and enabled flag at index i of four parallel arrays, and event i has its date,
 * name and flag the same way. The table accessors go through std::array::at, so an index outside a
 * table's range throws std::out_of_range.
 */
#pragma once

#include "core/model/pupil.h"

#include <QDate>
#include <QList>
#include <QString>

#include <array>

// The class record: the whole content of a register document.
// Holiday and event tables have entries 0 to 10; the weekday table 0 to 5.
class aClass {
public:
    // This is the size of every holiday and event array and the default last of copyDatesFrom, so
    // changing it changes them all.
    static constexpr int TableSize = 11;
    static constexpr int WeekdaySlots = 6;

    aClass();

    int pupilCount() const { return int(mThePupil.size()); }
    void redimPupils(int n);
    // Readers that cannot trust a stored count grow the list one by one.
    void appendPupil(const pupil &p) { mThePupil.append(p); }

    // Returns a copy. Changing the copy leaves the list as it was until setThePupil writes it back
    // at the same index.
    pupil thePupil(int i) const { return mThePupil.at(i); }
    void setThePupil(int i, const pupil &p) { mThePupil[i] = p; }
    const QList<pupil> &pupils() const { return mThePupil; }
    void setPupils(const QList<pupil> &pupils) { mThePupil = pupils; }
    void insertPupils(int at, const QList<pupil> &pupils);
    // The range from at to at + count − 1 must lie inside the list.
    void removePupils(int at, int count) { mThePupil.remove(at, count); }
    // The pupil at from ends up at index to, and those between shift by one: moving 0 to 2 in [a,
    // b, c] gives [b, c, a].
    void movePupil(int from, int to) { mThePupil.move(from, to); }

    QDate HolidayStopDate(int i) const { return mHolidayStopDate.at(i); }
    void setHolidayStopDate(int i, QDate d) { mHolidayStopDate.at(i) = d; }
    QDate HolidayStartDate(int i) const { return mHolidayStartDate.at(i); }
    void setHolidayStartDate(int i, QDate d) { mHolidayStartDate.at(i) = d; }
    bool daysClassIsSeen(int i) const { return mDaysClassIsSeen.at(i); }
    void setDaysClassIsSeen(int i, bool b) { mDaysClassIsSeen.at(i) = b; }
    QDate eventDate(int i) const { return mEventDate.at(i); }
    void setEventDate(int i, QDate d) { mEventDate.at(i) = d; }
    QString eventName(int i) const { return mEventName.at(i); }
    void setEventName(int i, const QString &s) { mEventName.at(i) = s; }
    QString holidayName(int i) const { return mHolidayName.at(i); }
    void setHolidayName(int i, const QString &s) { mHolidayName.at(i) = s; }
    QString className() const { return mClassName; }
    void setClassName(const QString &s) { mClassName = s; }
    QDate sessionStartDate() const { return mSessionStartDate; }
    void setSessionStartDate(QDate d) { mSessionStartDate = d; }
    QDate sessionStopDate() const { return mSessionStopDate; }
    void setSessionStopDate(QDate d) { mSessionStopDate = d; }
    bool eventDateEnabled(int i) const { return mEventDateEnabled.at(i); }
    void setEventDateEnabled(int i, bool b) { mEventDateEnabled.at(i) = b; }
    bool holidayDateEnabled(int i) const { return mHolidayDateEnabled.at(i); }
    void setHolidayDateEnabled(int i, bool b) { mHolidayDateEnabled.at(i) = b; }

    // Takes other's holidays and events 0 to last (names, dates and flags)
    // and its session dates; the pupils, days and class name stay.
    void copyDatesFrom(const aClass &other, int last = TableSize - 1);

    // Compares every field, the whole pupil list included. Two records are equal only when every
    // table entry and every pupil match.
    bool operator==(const aClass &other) const = default;

private:
    QList<pupil> mThePupil;
    std::array<QDate, TableSize> mHolidayStopDate;
    std::array<QDate, TableSize> mHolidayStartDate;
    // std::array leaves these bools uninitialised, so the constructor must fill them.
    std::array<bool, WeekdaySlots> mDaysClassIsSeen;
    std::array<QDate, TableSize> mEventDate;
    std::array<QString, TableSize> mHolidayName;
    std::array<QString, TableSize> mEventName;
    QString mClassName;
    QDate mSessionStartDate;
    QDate mSessionStopDate;
    // On for every slot of a new record, as is mHolidayDateEnabled.
    std::array<bool, TableSize> mEventDateEnabled;
    std::array<bool, TableSize> mHolidayDateEnabled;
};

/*
 * Builds and edits the class record. The constructor gives every holiday and event slot today's
 * date, a numbered translated name and its flag on. The other methods replace, grow or splice the
 * pupil list, or copy another record's dates.
 */
#include "core/model/aclass.h"

#include "core/model/dates.h"

#include <QCoreApplication>

#include <algorithm>

aClass::aClass()
{
    const QDate today = Dates::today();
    for (int i = 0; i < TableSize; ++i) {
        mHolidayStopDate[i] = today;
        mHolidayStartDate[i] = today;
        mEventDate[i] = today;
        // Names count from 1, so slot 0 is "Event 1" and slot 10 is "Event 11".
        mEventName[i] = QCoreApplication::translate("aClass", "Event %1").arg(i + 1);
        mHolidayName[i] = QCoreApplication::translate("aClass", "Holiday %1").arg(i + 1);
        mEventDateEnabled[i] = true;
        mHolidayDateEnabled[i] = true;
    }
    mSessionStopDate = today;
    mSessionStartDate = today;
    // The weekday flags all start off, while the event and holiday flags above start on.
    mDaysClassIsSeen.fill(false);
}

void aClass::redimPupils(int n)
{
    // The old pupils are dropped and n default pupils take their place. A negative n gives an
    // empty list.
    mThePupil = QList<pupil>(qMax(0, n));
}

void aClass::copyDatesFrom(const aClass &other, int last)
{
    // last is inclusive: last = 3 copies slots 0 to 3. A last past 10 stops at TableSize. A
    // negative last copies no slot but still takes the session dates.
    for (int i = 0; i <= last && i < TableSize; ++i) {
        mHolidayStopDate[i] = other.mHolidayStopDate[i];
        mHolidayStartDate[i] = other.mHolidayStartDate[i];
        mHolidayName[i] = other.mHolidayName[i];
        mHolidayDateEnabled[i] = other.mHolidayDateEnabled[i];
        mEventDate[i] = other.mEventDate[i];
        mEventName[i] = other.mEventName[i];
        mEventDateEnabled[i] = other.mEventDateEnabled[i];
    }
    mSessionStartDate = other.mSessionStartDate;
    mSessionStopDate = other.mSessionStopDate;
}

void aClass::insertPupils(int at, const QList<pupil> &pupils)
{
    // Room is made with default pupils and then overwritten, so the new pupils keep their order
    // from position at onward.
    mThePupil.insert(at, pupils.size(), pupil());
    std::copy(pupils.begin(), pupils.end(), mThePupil.begin() + at);
}

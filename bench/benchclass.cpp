/*
 * Builds the made-up data the benchmarks measure. benchClass fills one class with a session,
 * holidays, events and numbered pupils. median condenses repeated timings to one figure. benchWord
 * spells a number in letters to make distinct names.
 */
#include "benchclass.h"

#include <algorithm>

namespace {

// Holidays go into at most ten slots, and later ones are dropped. At three a year, years one to
// three fill slots 0–8, and year four gets only slot 9.
void addHoliday(aClass &c, int &slot, QDate stop, QDate startBack)
{
    if (slot >= 10)
        return;
    c.setHolidayStopDate(slot, stop);
    c.setHolidayStartDate(slot, startBack);
    c.setHolidayDateEnabled(slot, true);
    ++slot;
}

} // namespace

aClass benchClass(int pupils, int schoolYears)
{
    aClass c;
    c.setClassName(QStringLiteral("Year 10 Science"));
    for (int i = 0; i < 5; ++i)
        c.setDaysClassIsSeen(i, true);
    c.setSessionStartDate(QDate(2006, 9, 4));
    // One school year runs from 2006-09-04 to 2007-07-17. With two years the stop moves to
    // 2008-07-17.
    c.setSessionStopDate(QDate(2006 + schoolYears, 7, 17));
    // All TableSize slots are cleared first, so only the holidays and events set below are
    // enabled.
    for (int i = 0; i < aClass::TableSize; ++i) {
        c.setHolidayDateEnabled(i, false);
        c.setEventDateEnabled(i, false);
    }
    int slot = 0;
    for (int y = 2006; y < 2006 + schoolYears; ++y) {
        addHoliday(c, slot, QDate(y, 10, 20), QDate(y, 10, 30));
        addHoliday(c, slot, QDate(y, 12, 20), QDate(y + 1, 1, 5));
        addHoliday(c, slot, QDate(y + 1, 4, 1), QDate(y + 1, 4, 16));
    }
    // Ten events five weeks apart, starting 2006-09-13, whatever schoolYears is. Event 1 falls on
    // 2006-10-18.
    for (int i = 0; i < 10; ++i) {
        c.setEventDate(i, QDate(2006, 9, 13).addDays(35 * i));
        c.setEventDateEnabled(i, true);
    }
    static const QStringList forenames = {
        QStringLiteral("Anna"), QStringLiteral("Ben"), QStringLiteral("Catriona"),
        QStringLiteral("Dylan"), QStringLiteral("Eilidh"), QStringLiteral("Fergus"),
        QStringLiteral("Gràinne"), QStringLiteral("Hamish")};
    static const QStringList surnames = {
        QStringLiteral("MacDonald"), QStringLiteral("O'Brien"), QStringLiteral("Smith"),
        QStringLiteral("Ó Briain"), QStringLiteral("Campbell"), QStringLiteral("Stewart"),
        QStringLiteral("McLeod")};
    // The forename cycles every 8 pupils and the surname every 56. The trailing number keeps each
    // full name distinct. For i = 9 this gives "Ben O'Brien 10" in form class "4B".
    for (int i = 0; i < pupils; ++i) {
        pupil p;
        p.setForename(forenames.at(i % forenames.size()));
        p.setSurname(surnames.at(i / forenames.size() % surnames.size()));
        p.setFullname(p.forename() + QLatin1Char(' ') + p.surname() + QLatin1Char(' ')
                      + QString::number(i + 1));
        p.setRegClass(QStringLiteral("%1%2").arg(i % 6 + 1).arg(QChar(u'A' + i % 4)));
        c.appendPupil(p);
    }
    return c;
}

// The values are taken by value and sorted. For an even count the upper middle is taken: {1,2,3,4}
// gives 3. An empty list gives 0.
double median(QList<double> values)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

// n is written in base 26, least significant letter first. The do-while still adds one letter for
// n = 0: 0 gives stem+"a", 26 gives "ab", and 27 gives "bb".
QString benchWord(int n, const QString &stem)
{
    QString w = stem;
    do {
        w += QChar(u'a' + n % 26);
        n /= 26;
    } while (n > 0);
    return w;
}

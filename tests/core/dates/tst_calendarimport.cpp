/*
 * Tests how calendar entries are imported into an aClass's holiday and event tables. The two
 * helpers build one-kind entries, and fullClass fills every table element, element 10 included,
 * with enabled and recognisable old values, so a test can tell a replaced row from one left alone.
 * holidayDates checks the stop and start dates made for an entry against the register sheet's own
 * shading test. The other slots pass lists to CalendarImport::apply and read the rows back: the
 * filling order, what happens to leftover rows, the cap per kind and the order by date.
 */
#include "core/dates/calendarimport.h"
#include "core/model/aclass.h"
#include "core/printing/registersheet.h"

#include <QTest>

namespace {

CalendarEntry aHoliday(QDate first, QDate last, const QString &name)
{
    return { CalendarEntry::Kind::Holiday, first, last, name };
}

// An event covers a single day, so its first and last dates are the same.
CalendarEntry anEvent(QDate day, const QString &name)
{
    return { CalendarEntry::Kind::Event, day, day, name };
}

// Every row enabled, with names and dates that show if a row is left as it
// was or not.
aClass fullClass()
{
    // Each index gets its own name and dates, offset by i days, so a row that moved or was
    // overwritten shows up in a comparison; element 10 is filled and enabled too.
    aClass c;
    for (int i = 0; i < aClass::TableSize; ++i) {
        c.setHolidayName(i, QStringLiteral("Old holiday %1").arg(i));
        c.setHolidayStopDate(i, QDate(2020, 1, 1).addDays(i));
        c.setHolidayStartDate(i, QDate(2020, 2, 1).addDays(i));
        c.setHolidayDateEnabled(i, true);
        c.setEventName(i, QStringLiteral("Old event %1").arg(i));
        c.setEventDate(i, QDate(2020, 3, 1).addDays(i));
        c.setEventDateEnabled(i, true);
    }
    return c;
}

} // namespace

class TestCalendarImport : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void holidayDates_data();
    void holidayDates();
    void rowsAreReplaced();
    void onlyTenOfAKindAreTaken();
    void rowsFollowTheirDates();
};

// Each row gives an entry's first and last day and the dates the import must make: stop is the
// last weekday before first and start the first weekday after last. For example, Saturday 24 Oct
// to Sunday 1 Nov 2026 gives Friday 23 Oct and Monday 2 Nov.
void TestCalendarImport::holidayDates_data()
{
    QTest::addColumn<QDate>("first");
    QTest::addColumn<QDate>("last");
    QTest::addColumn<QDate>("stop");
    QTest::addColumn<QDate>("start");

    // 2026-10-26 is a Monday.
    QTest::newRow("Monday to Friday")
        << QDate(2026, 10, 26) << QDate(2026, 10, 30) << QDate(2026, 10, 23) << QDate(2026, 11, 2);
    QTest::newRow("Saturday to Sunday")
        << QDate(2026, 10, 24) << QDate(2026, 11, 1) << QDate(2026, 10, 23) << QDate(2026, 11, 2);
    QTest::newRow("one Monday") << QDate(2027, 5, 3) << QDate(2027, 5, 3) << QDate(2027, 4, 30)
                                << QDate(2027, 5, 4);
    // A midweek one-day entry needs no weekend skip: stop and start are simply the days either
    // side, Tuesday 27 and Thursday 29.
    QTest::newRow("one Wednesday")
        << QDate(2026, 10, 28) << QDate(2026, 10, 28) << QDate(2026, 10, 27) << QDate(2026, 10, 29);
    QTest::newRow("Friday to Monday")
        << QDate(2026, 10, 30) << QDate(2026, 11, 2) << QDate(2026, 10, 29) << QDate(2026, 11, 3);
    // Across a year end: Monday 21 Dec 2026 stops on Friday 18 Dec, and Sunday 3 Jan 2027 starts
    // back on Monday 4 Jan.
    QTest::newRow("over the new year")
        << QDate(2026, 12, 21) << QDate(2027, 1, 3) << QDate(2026, 12, 18) << QDate(2027, 1, 4);
}

// The sheet shades the weekdays strictly between the two dates: exactly
// the entry's own weekdays, whichever day of the week it starts and ends.
void TestCalendarImport::holidayDates()
{
    QFETCH(QDate, first);
    QFETCH(QDate, last);
    QFETCH(QDate, stop);
    QFETCH(QDate, start);
    QCOMPARE(CalendarImport::holidayStopFor(first), stop);
    QCOMPARE(CalendarImport::holidayStartFor(last), start);
    // Scans ten days either side of the entry, so the weekdays around stop and start are checked
    // as well as the entry itself; weekend days are skipped because the claim is about weekdays
    // only.
    for (QDate d = first.addDays(-10); d <= last.addDays(10); d = d.addDays(1)) {
        if (d.dayOfWeek() > 5)
            continue;
        const bool inEntry = d >= first && d <= last;
        // The ISO date in the message names the failing day in the test log.
        QVERIFY2(Printing::theDateIsWithin(d, stop, start) == inEntry,
            qPrintable(d.toString(Qt::ISODate)));
    }
}

void TestCalendarImport::rowsAreReplaced()
{
    aClass c = fullClass();
    const aClass before = c;
    // Holidays and events fill their own tables from row 0, so Bonfire, second in the list, still
    // takes event row 0.
    CalendarImport::apply({ aHoliday(QDate(2026, 10, 26), QDate(2026, 10, 30), "Half term"),
                              anEvent(QDate(2026, 11, 5), "Bonfire"),
                              aHoliday(QDate(2026, 12, 21), QDate(2027, 1, 3), "Christmas") },
        c);

    QCOMPARE(c.holidayName(0), QStringLiteral("Half term"));
    // Half term runs from Monday 26 to Friday 30 Oct 2026, so the row stops on the Friday before
    // and starts back on the Monday after.
    QCOMPARE(c.HolidayStopDate(0), QDate(2026, 10, 23));
    QCOMPARE(c.HolidayStartDate(0), QDate(2026, 11, 2));
    QCOMPARE(c.holidayName(1), QStringLiteral("Christmas"));
    QCOMPARE(c.HolidayStopDate(1), QDate(2026, 12, 18));
    QCOMPARE(c.HolidayStartDate(1), QDate(2027, 1, 4));
    QCOMPARE(c.eventName(0), QStringLiteral("Bonfire"));
    QCOMPARE(c.eventDate(0), QDate(2026, 11, 5));
    for (int i = 0; i < 2; ++i)
        QVERIFY(c.holidayDateEnabled(i));
    QVERIFY(c.eventDateEnabled(0));
    // The rows left over keep what they held, switched off.
    for (int i = 2; i < CalendarImport::Rows; ++i) {
        QVERIFY(!c.holidayDateEnabled(i));
        QCOMPARE(c.holidayName(i), before.holidayName(i));
        QCOMPARE(c.HolidayStopDate(i), before.HolidayStopDate(i));
    }
    for (int i = 1; i < CalendarImport::Rows; ++i) {
        QVERIFY(!c.eventDateEnabled(i));
        QCOMPARE(c.eventDate(i), before.eventDate(i));
    }
    // Element 10 is no row and stays; so do the session and the rest.
    QCOMPARE(c.holidayName(10), before.holidayName(10));
    // fullClass enabled element 10, so finding it still enabled shows that apply did not write to
    // it.
    QVERIFY(c.holidayDateEnabled(10));
    QVERIFY(c.eventDateEnabled(10));
    QCOMPARE(c.sessionStartDate(), before.sessionStartDate());
}

void TestCalendarImport::onlyTenOfAKindAreTaken()
{
    QList<CalendarEntry> entries;
    // Twelve weekly Mondays from 7 Sep 2026 are given, each with an event on the Tuesday after,
    // already in date order, so the rows should read H0, H1, … and E0, E1, ….
    for (int i = 0; i < 12; ++i) {
        const QDate day = QDate(2026, 9, 7).addDays(7 * i);
        entries << aHoliday(day, day, QStringLiteral("H%1").arg(i))
                << anEvent(day.addDays(1), QStringLiteral("E%1").arg(i));
    }
    aClass c = fullClass();
    CalendarImport::apply(entries, c);
    // Only the first CalendarImport::Rows entries of each kind land. The later ones are dropped
    // rather than spilling into element 10, which keeps fullClass's old names.
    for (int i = 0; i < CalendarImport::Rows; ++i) {
        QCOMPARE(c.holidayName(i), QStringLiteral("H%1").arg(i));
        QCOMPARE(c.eventName(i), QStringLiteral("E%1").arg(i));
        QVERIFY(c.holidayDateEnabled(i) && c.eventDateEnabled(i));
    }
    QCOMPARE(c.holidayName(10), QStringLiteral("Old holiday 10"));
    QCOMPARE(c.eventName(10), QStringLiteral("Old event 10"));
}

// Saturday to the next Monday and Monday alone share a stop date; the one
// that starts back sooner comes first, whatever order the file had.
void TestCalendarImport::rowsFollowTheirDates()
{
    // Long runs from Saturday 10 to Monday 19 Oct 2026: stop Friday 9, start Tuesday 20. Short is
    // Monday 12 Oct: stop Friday 9, start Tuesday 13. The tie on stop is settled by the earlier
    // start.
    aClass c;
    CalendarImport::apply({ aHoliday(QDate(2026, 10, 10), QDate(2026, 10, 19), "Long"),
                              aHoliday(QDate(2026, 10, 12), QDate(2026, 10, 12), "Short") },
        c);
    QCOMPARE(c.holidayName(0), QStringLiteral("Short"));
    QCOMPARE(c.HolidayStopDate(0), QDate(2026, 10, 9));
    QCOMPARE(c.HolidayStartDate(0), QDate(2026, 10, 13));
    QCOMPARE(c.holidayName(1), QStringLiteral("Long"));
    QCOMPARE(c.HolidayStartDate(1), QDate(2026, 10, 20));
}

QTEST_MAIN(TestCalendarImport)
#include "tst_calendarimport.moc"

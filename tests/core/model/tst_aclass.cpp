/*
 * Tests aClass, the record of one class: its defaults, copyDatesFrom, which takes the holiday,
 * event and session dates and nothing else, up to an optional last index, copies that share no
 * data, and redimPupils. Dates::weekday, counting Sunday as 1, is checked here too.
 */
#include "core/model/aclass.h"
#include "core/model/dates.h"
#include "core/model/prefs.h"

#include <QTest>

class TestAClass : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void copyDatesTakesDatesOnly();
    void newRecordHasDefaults();
    void datesAreCopiesNotShared();
    void redimPupilsReplacesTheList_data();
    void redimPupilsReplacesTheList();
    void weekdayCountsFromSunday_data();
    void weekdayCountsFromSunday();
};

void TestAClass::copyDatesTakesDatesOnly()
{
    aClass from;
    from.setClassName(QStringLiteral("From"));
    from.setDaysClassIsSeen(2, true);
    from.redimPupils(3);
    // Every slot gets values unlike the defaults, enabled flags included, so a slot left uncopied
    // shows up.
    for (int i = 0; i < aClass::TableSize; ++i) {
        from.setHolidayName(i, QStringLiteral("H%1").arg(i));
        from.setHolidayStopDate(i, QDate(2030, 1, i + 1));
        from.setHolidayStartDate(i, QDate(2030, 2, i + 1));
        from.setHolidayDateEnabled(i, false);
        from.setEventName(i, QStringLiteral("E%1").arg(i));
        from.setEventDate(i, QDate(2030, 3, i + 1));
        from.setEventDateEnabled(i, false);
    }
    from.setSessionStartDate(QDate(2029, 9, 1));
    from.setSessionStopDate(QDate(2030, 7, 20));

    aClass to;
    const aClass fresh;
    // With 9 as the limit, slots 0 to 9 are copied, ten in all, and slot 10 keeps a fresh record's
    // values.
    to.copyDatesFrom(from, 9);
    for (int i = 0; i <= 9; ++i) {
        QCOMPARE(to.holidayName(i), from.holidayName(i));
        QCOMPARE(to.HolidayStopDate(i), from.HolidayStopDate(i));
        QCOMPARE(to.HolidayStartDate(i), from.HolidayStartDate(i));
        QCOMPARE(to.holidayDateEnabled(i), false);
        QCOMPARE(to.eventName(i), from.eventName(i));
        QCOMPARE(to.eventDate(i), from.eventDate(i));
        QCOMPARE(to.eventDateEnabled(i), false);
    }
    QCOMPARE(to.holidayName(10), fresh.holidayName(10));
    QCOMPARE(to.eventDate(10), fresh.eventDate(10));
    // The session dates are copied whatever the limit.
    QCOMPARE(to.sessionStartDate(), QDate(2029, 9, 1));
    QCOMPARE(to.sessionStopDate(), QDate(2030, 7, 20));
    // The class name, pupils and days seen are not copied.
    QCOMPARE(to.className(), QString());
    QCOMPARE(to.pupilCount(), 0);
    QVERIFY(!to.daysClassIsSeen(2));

    // Without a limit every slot is copied, so slot 10 now holds H10.
    to.copyDatesFrom(from);
    QCOMPARE(to.holidayName(10), QStringLiteral("H10"));
}

void TestAClass::newRecordHasDefaults()
{
    const aClass c;
    const QDate today = Dates::today();
    for (int i = 0; i < aClass::TableSize; ++i) {
        // Default names count from 1 while slots count from 0, so slot 0 is Holiday 1.
        QCOMPARE(c.holidayName(i), QStringLiteral("Holiday %1").arg(i + 1));
        QCOMPARE(c.eventName(i), QStringLiteral("Event %1").arg(i + 1));
        QVERIFY(c.holidayDateEnabled(i));
        QVERIFY(c.eventDateEnabled(i));
        // Every default date is today, read once before the loop.
        QCOMPARE(c.HolidayStopDate(i), today);
        QCOMPARE(c.HolidayStartDate(i), today);
        QCOMPARE(c.eventDate(i), today);
    }
    QCOMPARE(c.holidayName(10), QStringLiteral("Holiday 11"));
    for (int i = 0; i < aClass::WeekdaySlots; ++i)
        QVERIFY(!c.daysClassIsSeen(i));
    QCOMPARE(c.sessionStartDate(), today);
    QCOMPARE(c.sessionStopDate(), today);
    QVERIFY(c.className().isEmpty());
    QCOMPARE(c.pupilCount(), 0);
}

void TestAClass::datesAreCopiesNotShared()
{
    prefs p;
    p.pClass.setSessionStartDate(QDate(2026, 9, 1));
    aClass current;
    current.setSessionStartDate(p.pClass.sessionStartDate());
    // Moving the class's start by three days must leave the prefs' date at 1 September.
    current.setSessionStartDate(current.sessionStartDate().addDays(3));
    QCOMPARE(p.pClass.sessionStartDate(), QDate(2026, 9, 1));

    // Changing a copy must leave the original's holiday 2 at its default, Holiday 3.
    aClass copy = current;
    copy.setHolidayName(2, QStringLiteral("Half term"));
    QCOMPARE(current.holidayName(2), QStringLiteral("Holiday 3"));
}

void TestAClass::redimPupilsReplacesTheList_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");
    QTest::newRow("to none") << 4 << 0;
    QTest::newRow("grow") << 1 << 3;
    QTest::newRow("shrink") << 5 << 3;
}

void TestAClass::redimPupilsReplacesTheList()
{
    QFETCH(int, before);
    QFETCH(int, after);
    aClass c;
    c.redimPupils(before);
    for (int i = 0; i < before; ++i) {
        pupil p;
        p.setFullname(QStringLiteral("Pupil %1").arg(i));
        c.setThePupil(i, p);
    }
    // The old list is filled with named pupils and then resized; every pupil afterwards must equal
    // a default pupil, so growing and shrinking alike replace the list rather than keep earlier
    // entries.
    c.redimPupils(after);
    QCOMPARE(c.pupilCount(), after);
    for (int i = 0; i < after; ++i)
        QCOMPARE(c.thePupil(i), pupil());
}

void TestAClass::weekdayCountsFromSunday_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<int>("weekday");
    // 13 December 2026 is a Sunday, giving 1; Monday gives 2 and Saturday 7.
    QTest::newRow("Sunday") << QDate(2026, 12, 13) << 1;
    QTest::newRow("Monday") << QDate(2026, 12, 14) << 2;
    QTest::newRow("Saturday") << QDate(2026, 12, 19) << 7;
}

void TestAClass::weekdayCountsFromSunday()
{
    QFETCH(QDate, date);
    QFETCH(int, weekday);
    QCOMPARE(Dates::weekday(date), weekday);
}

QTEST_GUILESS_MAIN(TestAClass)
#include "tst_aclass.moc"

#include "core/model/aclass.h"
#include "core/model/dates.h"
#include "core/model/prefs.h"

#include <QTest>

class TestAClass : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void newRecordHasDefaults();
    void datesAreCopiesNotShared();
    void redimPupilsReplacesTheList_data();
    void redimPupilsReplacesTheList();
    void weekdayCountsFromSunday_data();
    void weekdayCountsFromSunday();
};

void TestAClass::newRecordHasDefaults()
{
    const aClass c;
    const QDate today = Dates::today();
    for (int i = 0; i < aClass::TableSize; ++i) {
        QCOMPARE(c.holidayName(i), QStringLiteral("Holiday %1").arg(i + 1));
        QCOMPARE(c.eventName(i), QStringLiteral("Event %1").arg(i + 1));
        QVERIFY(c.holidayDateEnabled(i));
        QVERIFY(c.eventDateEnabled(i));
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
    current.setSessionStartDate(current.sessionStartDate().addDays(3));
    QCOMPARE(p.pClass.sessionStartDate(), QDate(2026, 9, 1));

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
    c.redimPupils(after);
    QCOMPARE(c.pupilCount(), after);
    for (int i = 0; i < after; ++i)
        QCOMPARE(c.thePupil(i), pupil());
}

void TestAClass::weekdayCountsFromSunday_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<int>("weekday");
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

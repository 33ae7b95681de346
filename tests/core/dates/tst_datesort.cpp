/*
 * Tests DateSort's in-place sorting of an aClass's holiday or event table. Rows are written as
 * short strings, loaded into one table by classWith and read back by rowText in the same form, so
 * each data row states a whole table before and after. Enabled rows must come first in date order,
 * while equal dates and disabled rows keep their order. A holiday's start-back date must travel
 * with its row, element 10 serves as the exchange place, and the other table must stay untouched.
 * Each sort case runs once for holidays and once for events.
 */
#include "core/dates/datesort.h"
#include "core/model/aclass.h"

#include <QTest>

namespace {

// A row as a test writes it: a name, an ISO date and whether it is enabled
// ("+") or not ("-"), e.g. "a 2006-05-05 +".
struct Row {
    QString name;
    QDate date;
    bool enabled = false;
};

// Expects the form "name date flag"; only "+" counts as enabled.
Row parse(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char(' '));
    return { parts.at(0), QDate::fromString(parts.at(1), Qt::ISODate),
        parts.at(2) == QLatin1String("+") };
}

// Rows not given are disabled, named "z<i>" and dated after every given one,
// so that they would show up out of place if they took part in the order.
aClass classWith(const QStringList &rows, bool holidays)
{
    aClass c;
    for (int i = 0; i < DateSort::Rows; ++i) {
        // Filler dates count down from 2030-01-01, so the fillers are in reverse date order and
        // would be reordered if the sort took disabled rows into account.
        const Row r = i < rows.size()
            ? parse(rows.at(i))
            : Row { QStringLiteral("z%1").arg(i), QDate(2030, 1, 1).addDays(-i), false };
        if (holidays) {
            c.setHolidayName(i, r.name);
            c.setHolidayStopDate(i, r.date);
            // A start-back date one week after the stop date gives every holiday row a full pair;
            // rowText does not show it.
            c.setHolidayStartDate(i, r.date.addDays(7));
            c.setHolidayDateEnabled(i, r.enabled);
        } else {
            c.setEventName(i, r.name);
            c.setEventDate(i, r.date);
            c.setEventDateEnabled(i, r.enabled);
        }
    }
    return c;
}

QString rowText(const aClass &c, bool holidays, int i)
{
    const QString name = holidays ? c.holidayName(i) : c.eventName(i);
    // A holiday row is shown by its stop date.
    const QDate date = holidays ? c.HolidayStopDate(i) : c.eventDate(i);
    const bool enabled = holidays ? c.holidayDateEnabled(i) : c.eventDateEnabled(i);
    return QStringLiteral("%1 %2 %3")
        .arg(name, date.toString(Qt::ISODate), enabled ? QStringLiteral("+") : QStringLiteral("-"));
}

// Returns what the sort reports; in every data row that equals the number of enabled rows.
int sort(aClass &c, bool holidays)
{
    return holidays ? DateSort::sortHolidays(c) : DateSort::sortEvents(c);
}

} // namespace

class TestDateSort : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void sorts_data();
    void sorts();
    void aHolidayMovesWithItsStartBackDate();
    void scratchHoldsTheLastRowMovedThroughIt();
    void theOtherTableIsUntouched();
};

void TestDateSort::sorts_data()
{
    QTest::addColumn<bool>("holidays");
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<int>("count");

    // Every case runs for both tables, with the table's name as a prefix so that the row names
    // stay unique.
    for (const bool holidays : { true, false }) {
        const QString table = holidays ? QStringLiteral("holidays: ") : QStringLiteral("events: ");
        auto row = [&](const char *name) -> QTestData & {
            return QTest::newRow(qPrintable(table + QLatin1String(name))) << holidays;
        };
        row("the enabled row goes first, the disabled keep their order")
            << QStringList { "a 2006-09-01 -", "b 2006-03-01 -", "c 2006-12-01 +" }
            << QStringList { "c 2006-12-01 +", "a 2006-09-01 -", "b 2006-03-01 -" } << 1;
        row("equal dates keep their order")
            << QStringList { "a 2006-05-05 +", "b 2006-03-01 +", "c 2006-03-01 +" }
            << QStringList { "b 2006-03-01 +", "c 2006-03-01 +", "a 2006-05-05 +" } << 3;
        // The enabled rows a, c and e sort to e (Sep), c (Oct) and a (Nov) in the first three
        // places. b and d follow in their old order, even though their January and February dates
        // are earlier.
        row("disabled rows between enabled ones take no part in the order")
            << QStringList { "a 2006-11-01 +", "b 2006-01-01 -", "c 2006-10-01 +", "d 2006-02-02 -",
                   "e 2006-09-01 +" }
            << QStringList { "e 2006-09-01 +", "c 2006-10-01 +", "a 2006-11-01 +", "b 2006-01-01 -",
                   "d 2006-02-02 -" }
            << 3;
        row("no enabled row moves nothing")
            << QStringList { "a 2006-11-01 -", "b 2006-01-01 -" }
            << QStringList { "a 2006-11-01 -", "b 2006-01-01 -" } << 0;
        row("dates compare across a year end")
            << QStringList { "a 2007-01-02 +", "b 2006-12-20 +" }
            << QStringList { "b 2006-12-20 +", "a 2007-01-02 +" } << 2;
        // j is the last given row and the earliest date, so it must climb from row 9 to row 0 past
        // every disabled row.
        row("the last row enabled climbs all the way")
            << QStringList { "a 2006-01-01 -", "b 2006-01-02 -", "c 2006-01-03 -", "d 2006-01-04 -",
                   "e 2006-01-05 -", "f 2006-01-06 -", "g 2006-01-07 -", "h 2006-01-08 -",
                   "i 2006-01-09 -", "j 2005-01-01 +" }
            << QStringList { "j 2005-01-01 +", "a 2006-01-01 -", "b 2006-01-02 -", "c 2006-01-03 -",
                   "d 2006-01-04 -", "e 2006-01-05 -", "f 2006-01-06 -", "g 2006-01-07 -",
                   "h 2006-01-08 -", "i 2006-01-09 -" }
            << 1;
    }
}

void TestDateSort::sorts()
{
    QFETCH(bool, holidays);
    QFETCH(QStringList, before);
    QFETCH(QStringList, after);
    QFETCH(int, count);

    aClass c = classWith(before, holidays);
    QCOMPARE(sort(c, holidays), count);
    // Rows beyond the given list must come back as the untouched fillers that classWith wrote.
    for (int i = 0; i < DateSort::Rows; ++i) {
        const QString expected = i < after.size()
            ? after.at(i)
            : QStringLiteral("z%1 %2 -")
                  .arg(i)
                  .arg(QDate(2030, 1, 1).addDays(-i).toString(Qt::ISODate));
        QCOMPARE(rowText(c, holidays, i), expected);
    }
}

void TestDateSort::aHolidayMovesWithItsStartBackDate()
{
    // The start dates are set apart from stop plus seven, so they can only match if each one moved
    // with its own row.
    aClass c = classWith({ "a 2006-10-20 +", "b 2006-02-13 +" }, true);
    c.setHolidayStartDate(0, QDate(2006, 10, 30));
    c.setHolidayStartDate(1, QDate(2006, 2, 20));
    DateSort::sortHolidays(c);
    QCOMPARE(c.holidayName(0), QStringLiteral("b"));
    QCOMPARE(c.HolidayStartDate(0), QDate(2006, 2, 20));
    QCOMPARE(c.HolidayStartDate(1), QDate(2006, 10, 30));
}

// Element 10 is the exchange place: after a sort it holds what was last
// copied into it, and its flag is never touched.
void TestDateSort::scratchHoldsTheLastRowMovedThroughIt()
{
    aClass c = classWith({ "a 2006-05-05 +", "b 2006-03-01 +", "c 2006-01-01 +" }, false);
    // Element 10 is disabled first, so the check below shows that the sort leaves its flag alone.
    c.setEventDateEnabled(10, false);
    DateSort::sortEvents(c);
    // a b c -> b a c -> b c a -> c b a: b went last through element 10.
    QCOMPARE(c.eventName(0), QStringLiteral("c"));
    // b went through element 10 last, so element 10 still holds b's name and date.
    QCOMPARE(c.eventName(10), QStringLiteral("b"));
    QCOMPARE(c.eventDate(10), QDate(2006, 3, 1));
    QVERIFY(!c.eventDateEnabled(10));
}

void TestDateSort::theOtherTableIsUntouched()
{
    // Only the holiday table is filled. The event table keeps aClass's defaults, and those must
    // survive the holiday sort.
    aClass c = classWith({ "a 2006-05-05 +", "b 2006-03-01 -", "c 2006-01-01 +" }, true);
    const aClass before = c;
    DateSort::sortHolidays(c);
    // Loops over all TableSize elements, so element 10 of the event table is checked too.
    for (int i = 0; i < aClass::TableSize; ++i) {
        QCOMPARE(c.eventName(i), before.eventName(i));
        QCOMPARE(c.eventDate(i), before.eventDate(i));
        QCOMPARE(c.eventDateEnabled(i), before.eventDateEnabled(i));
    }
    QCOMPARE(c.sessionStartDate(), before.sessionStartDate());
}

QTEST_APPLESS_MAIN(TestDateSort)
#include "tst_datesort.moc"

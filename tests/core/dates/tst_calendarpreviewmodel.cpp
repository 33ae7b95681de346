/*
 * Tests the editable preview of calendar entries before import: its Kind column, its Name text,
 * the include check box, the count per kind and the limitReached signal. Each test builds the
 * model straight from a list of entries and edits it through setData, as a view would.
 */
#include "core/dates/calendarpreviewmodel.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// Makes a one-day entry on 1 Sep 2026 plus day days, so the rows come in date order.
CalendarEntry entry(CalendarEntry::Kind kind, int day, const QString &name)
{
    const QDate d = QDate(2026, 9, 1).addDays(day);
    return { kind, d, d, name };
}

} // namespace

class TestCalendarPreviewModel : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void untitledEntryTakesTheWordOfItsKind();
    void kindsAreCountedApart();
};

// An entry whose summary was empty is called after its kind, and keeps
// being so when its kind changes; a real name never changes.
void TestCalendarPreviewModel::untitledEntryTakesTheWordOfItsKind()
{
    // Row 0's name equals its kind's word, so the model treats it as untitled; row 1 has a name of
    // its own.
    CalendarPreviewModel m({ entry(CalendarEntry::Kind::Holiday, 0, QStringLiteral("Holiday")),
        entry(CalendarEntry::Kind::Holiday, 1, QStringLiteral("Inset")) });
    for (int row = 0; row < 2; ++row)
        QVERIFY(m.setData(m.index(row, CalendarPreviewModel::Kind), QStringLiteral("Event")));
    QCOMPARE(m.entry(0).name, QStringLiteral("Event"));
    QCOMPARE(m.index(0, CalendarPreviewModel::Name).data().toString(), QStringLiteral("Event"));
    QCOMPARE(m.entry(1).name, QStringLiteral("Inset"));
    // Both rows are included by default, and chosen returns them with their edited kind.
    QCOMPARE(m.chosen().size(), 2);
    QCOMPARE(m.chosen().first().kind, CalendarEntry::Kind::Event);
}

void TestCalendarPreviewModel::kindsAreCountedApart()
{
    QList<CalendarEntry> entries;
    // Eleven events are given, one more than the event count the test ends with, followed by one
    // holiday that fits on its own.
    for (int i = 0; i < 11; ++i)
        entries << entry(CalendarEntry::Kind::Event, i, QStringLiteral("E%1").arg(i));
    entries << entry(CalendarEntry::Kind::Holiday, 20, QStringLiteral("H"));
    CalendarPreviewModel m(entries);
    // The spy is made after construction, so it counts only the refusals made by setData.
    QSignalSpy refused(&m, &CalendarPreviewModel::limitReached);
    QVERIFY(m.overLimit());
    // Row 10, the eleventh event, starts unchecked. The holiday at row 11 is counted apart and
    // stays included.
    QVERIFY(!m.isIncluded(10));
    QVERIFY(m.isIncluded(11));
    const QModelIndex eleventh = m.index(10, CalendarPreviewModel::Include);
    QVERIFY(!m.setData(eleventh, Qt::Checked, Qt::CheckStateRole));
    QCOMPARE(refused.size(), 1);
    // As a holiday it fits.
    QVERIFY(m.setData(m.index(10, CalendarPreviewModel::Kind), QStringLiteral("Holiday")));
    QVERIFY(m.setData(eleventh, Qt::Checked, Qt::CheckStateRole));
    QCOMPARE(m.includedCount(CalendarEntry::Kind::Holiday), 2);
    QCOMPARE(m.includedCount(CalendarEntry::Kind::Event), 10);
    QCOMPARE(eleventh.data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    QCOMPARE(eleventh.data(Qt::AccessibleTextRole).toString(), QStringLiteral("Imported"));
}

QTEST_MAIN(TestCalendarPreviewModel)
#include "tst_calendarpreviewmodel.moc"

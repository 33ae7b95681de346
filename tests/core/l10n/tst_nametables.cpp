/*
 * Tests NameTables: current() gives English names until a language is set through UiLanguage,
 * forLocale builds tables for any locale without touching the current ones, and numbers outside
 * the months and weekdays give empty text. Weekdays count from Sunday as 1.
 */
#include "core/l10n/nametables.h"
#include "core/l10n/uilanguage.h"

#include <QTest>

// The name tables a run prints with: English until the language is set,
// then the language's, and only ever changed by setting it.
class TestNameTables : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void englishBeforeALanguageIsSet();
    void outsideTheTablesIsEmpty();
    void settingTheLanguageMakesTheTables();
};

// Qt Test runs the slots in declaration order, so this runs before any language is set.
void TestNameTables::englishBeforeALanguageIsSet()
{
    const NameTables &tables = NameTables::current();
    QCOMPARE(tables.weekday(1), QStringLiteral("Sun"));
    QCOMPARE(tables.weekday(2), QStringLiteral("Mon"));
    QCOMPARE(tables.weekday(7), QStringLiteral("Sat"));
    QCOMPARE(tables.longMonth(9), QStringLiteral("September"));
    QCOMPARE(tables.shortMonth(5), QStringLiteral("May"));
    QCOMPARE(tables.shortMonth(12), QStringLiteral("Dec"));
    QCOMPARE(tables.monthInitial(8), QStringLiteral("A"));
}

void TestNameTables::outsideTheTablesIsEmpty()
{
    const NameTables tables = NameTables::forLocale(QLocale(QLocale::German));
    // 0 and 13 lie just outside the months 1 to 12, and -1 checks a negative number.
    for (const int i : { -1, 0, 13 }) {
        QVERIFY(tables.longMonth(i).isEmpty());
        QVERIFY(tables.shortMonth(i).isEmpty());
        QVERIFY(tables.monthInitial(i).isEmpty());
    }
    QVERIFY(tables.weekday(0).isEmpty());
    QVERIFY(tables.weekday(8).isEmpty());
}

void TestNameTables::settingTheLanguageMakesTheTables()
{
    // Tables made for another locale leave the current ones alone.
    const NameTables german = NameTables::forLocale(QLocale(QLocale::German, QLocale::Germany));
    QCOMPARE(german.longMonth(3), QStringLiteral("März"));
    QCOMPARE(NameTables::current().longMonth(3), QStringLiteral("March"));

    // The teacher locale is set first, so setting the language to de builds Austrian German names
    // such as Jänner.
    UiLanguage::setTeacherLocale(QLocale(QLocale::German, QLocale::Austria));
    UiLanguage::setCurrent(QStringLiteral("de"));
    QCOMPARE(NameTables::current().longMonth(1), QStringLiteral("Jänner"));
    QCOMPARE(NameTables::current().weekday(2), QStringLiteral("Mo"));

    // Back in English while the teacher locale is still Austrian German: the English names ignore
    // the region.
    UiLanguage::setCurrent(QStringLiteral("en"));
    QCOMPARE(NameTables::current().longMonth(1), QStringLiteral("January"));
}

QTEST_GUILESS_MAIN(TestNameTables)
#include "tst_nametables.moc"

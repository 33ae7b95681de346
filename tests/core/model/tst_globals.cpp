#include "core/model/globals.h"
#include "core/model/nametables.h"

#include <QTest>

class TestGlobals : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void resetGivesStartUpState();
    void nameTables();
};

void TestGlobals::resetGivesStartUpState()
{
    Printing::longMonth[9].clear();
    Globals::dayOfWeek[2].clear();
    Globals::reset();
    QCOMPARE(Globals::dayOfWeek.at(2), QStringLiteral("Mon"));
    QCOMPARE(Printing::longMonth.at(9), QStringLiteral("September"));
}

void TestGlobals::nameTables()
{
    Globals::reset();
    QCOMPARE(Printing::longMonth.size(), 13);
    QVERIFY(Printing::longMonth.at(0).isEmpty());
    QCOMPARE(Printing::longMonth.at(9), QStringLiteral("September"));
    QCOMPARE(Printing::shortMonth.at(5), Printing::longMonth.at(5));
    QCOMPARE(Printing::shortMonth.at(12), QStringLiteral("Dec"));
    QCOMPARE(Printing::abbMonth.at(8), QStringLiteral("A"));
    QCOMPARE(Globals::dayOfWeek.at(1), QStringLiteral("Sun"));
    QCOMPARE(Globals::dayOfWeek.at(7), QStringLiteral("Sat"));
    QCOMPARE(Globals::CR2(), QString(2, QChar(13)));
    QCOMPARE(Globals::CR().size(), 1);
}

QTEST_GUILESS_MAIN(TestGlobals)
#include "tst_globals.moc"

#include "core/model/globals.h"

#include <QTest>

class TestGlobals : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void lineBreaks();
};

// Dialog texts are joined with these and turned into real line breaks
// where they are shown; a line feed here would be shown twice.
void TestGlobals::lineBreaks()
{
    QCOMPARE(Globals::CR(), QString(QChar(13)));
    QCOMPARE(Globals::CR2(), QString(2, QChar(13)));
}

QTEST_GUILESS_MAIN(TestGlobals)
#include "tst_globals.moc"

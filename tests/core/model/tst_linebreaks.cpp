/*
 * Checks that LineBreaks::shown turns each carriage return into a line feed, one for one, and
 * leaves all other text as it is.
 */
#include "core/model/linebreaks.h"

#include <QTest>

class TestLineBreaks : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void shown_data();
    void shown();
};

void TestLineBreaks::shown_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("none") << "one line"
                          << "one line";
    QTest::newRow("one") << "first\rsecond"
                         << "first\nsecond";
    QTest::newRow("blank line between") << "first\r\rsecond"
                                        << "first\n\nsecond";
    QTest::newRow("at both ends") << "\rmiddle\r"
                                  << "\nmiddle\n";
    // A line feed that is already there is kept and not doubled, so a text with both kinds shows
    // each break once.
    QTest::newRow("line feeds stay") << "a\nb\rc"
                                     << "a\nb\nc";
}

void TestLineBreaks::shown()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(LineBreaks::shown(text), expected);
}

QTEST_GUILESS_MAIN(TestLineBreaks)
#include "tst_linebreaks.moc"

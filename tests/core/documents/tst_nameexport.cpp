/*
 * Checks that NameExport turns one pupil into a tab-separated line of chosen name fields, and a
 * whole class into UTF-8 text with one newline-ended line per pupil. makePupil builds each pupil
 * and fields() turns a four-letter pattern into the field choice. line() is checked row by row
 * from a data table. contents() is checked on whole classes for order, line ends, encoding and the
 * empty case.
 */
#include "core/documents/nameexport.h"
#include "core/model/aclass.h"

#include <QTest>

namespace {

pupil makePupil(const QString &forenames, const QString &surname, const QString &formClass)
{
    pupil p;
    p.setForename(forenames);
    p.setSurname(surname);
    // The full name is the surname alone when there are no forenames, else forenames, a space and
    // surname: "Mary Ann" and "O'Neill" give "Mary Ann O'Neill".
    p.setFullname(forenames.isEmpty() ? surname : forenames + QLatin1Char(' ') + surname);
    p.setRegClass(formClass);
    return p;
}

// Fields given as four letters, f s n c, for forenames, surname, full name
// and form class; '-' leaves one out.
NameExport::Fields fields(const char *chosen)
{
    const QByteArray c(chosen);
    // The braces fill Fields by position, so their order must match its members. chosen needs at
    // least four characters, and any character other than the expected letter, not only '-',
    // leaves that field out.
    return NameExport::Fields { c.at(0) == 'f', c.at(1) == 's', c.at(2) == 'n', c.at(3) == 'c' };
}

} // namespace

class TestNameExport : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void line_data();
    void line();
    void everyPupilInListOrderEachLineEnded();
    void namesOutsideAsciiAreUtf8();
    void emptyClassGivesEmptyText();
};

void TestNameExport::line_data()
{
    QTest::addColumn<QString>("forenames");
    QTest::addColumn<QString>("formClass");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("expected");

    const QString mary = QStringLiteral("Mary Ann");
    const QString b3 = QStringLiteral("3B");
    QTest::newRow("forenames, surname") << mary << b3 << "fs--"
                                        << "Mary Ann\tO'Neill";
    QTest::newRow("full name, form class") << mary << b3 << "--nc"
                                           << "Mary Ann O'Neill\t3B";
    QTest::newRow("all four") << mary << b3 << "fsnc"
                              << "Mary Ann\tO'Neill\tMary Ann O'Neill\t3B";
    QTest::newRow("form class only") << mary << b3 << "---c"
                                     << "3B";
    // A chosen form class keeps its tab even when empty, so "f--c" gives "Mary Ann" followed by a
    // tab.
    QTest::newRow("no form class keeps its tab") << mary << QString() << "f--c"
                                                 << "Mary Ann\t";
    QTest::newRow("surname only") << mary << b3 << "-s--"
                                  << "O'Neill";
    // The tab separates text already on the line; it never leads the line.
    QTest::newRow("empty first field leads with no tab") << QString() << b3 << "fs-c"
                                                         << "O'Neill\t3B";
    // Nothing is on the line before the form class, so the empty form class brings no tab and the
    // whole line is empty.
    QTest::newRow("only an empty form class") << mary << QString() << "---c"
                                              << "";
}

void TestNameExport::line()
{
    QFETCH(QString, forenames);
    QFETCH(QString, formClass);
    QFETCH(QString, chosen);
    QFETCH(QString, expected);
    const pupil p = makePupil(forenames, QStringLiteral("O'Neill"), formClass);
    QCOMPARE(NameExport::line(p, fields(qPrintable(chosen))), expected);
}

void TestNameExport::everyPupilInListOrderEachLineEnded()
{
    aClass c;
    c.appendPupil(makePupil(QStringLiteral("Zoe"), QStringLiteral("Adams"), QStringLiteral("1A")));
    c.appendPupil(makePupil(QStringLiteral("Amy"), QStringLiteral("Zeal"), QString()));
    c.appendPupil(makePupil(QStringLiteral("Ben"), QStringLiteral("Moss"), QStringLiteral("2C")));
    // Lines come in the order the pupils were appended, not sorted, and the last line ends with a
    // newline too. Amy's missing form class leaves "Amy" followed by a tab.
    QCOMPARE(NameExport::contents(c, fields("-s--")), QByteArray("Adams\nZeal\nMoss\n"));
    QCOMPARE(NameExport::contents(c, fields("f--c")), QByteArray("Zoe\t1A\nAmy\t\nBen\t2C\n"));
}

void TestNameExport::namesOutsideAsciiAreUtf8()
{
    aClass c;
    c.appendPupil(makePupil(QStringLiteral("Seán"), QStringLiteral("Ó Briain"), QString()));
    // The expected bytes are the UTF-8 encoding of the full name that makePupil builds.
    QCOMPARE(NameExport::contents(c, fields("--n-")), QByteArray("Se\xc3\xa1n \xc3\x93 Briain\n"));
}

void TestNameExport::emptyClassGivesEmptyText()
{
    // A class with no pupils gives no bytes at all, not a lone newline.
    QVERIFY(NameExport::contents(aClass(), fields("fsnc")).isEmpty());
}

QTEST_GUILESS_MAIN(TestNameExport)
#include "tst_nameexport.moc"

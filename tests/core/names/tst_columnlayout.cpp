/*
 * Checks how headings are recognised. headingColumn maps one heading to a column kind, whatever
 * its case, spacing, underscores, stops or bracketed plural. fromHeader takes a row as headings
 * only when it names a pupil, either by a full name or by both forenames and surname.
 */
#include "core/names/columnlayout.h"

#include <QTest>

using Column = PupilImportResult::Column;

class TestColumnLayout : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void headingColumn_data();
    void headingColumn();
    void headerNeedsAName_data();
    void headerNeedsAName();
};

void TestColumnLayout::headingColumn_data()
{
    QTest::addColumn<QString>("heading");
    QTest::addColumn<Column>("column");
    QTest::newRow("forenames") << "Forenames" << Column::Forenames;
    QTest::newRow("first name, bracketed plural") << "First Name(s)" << Column::Forenames;
    QTest::newRow("upper case, no space") << "FIRSTNAME" << Column::Forenames;
    QTest::newRow("last name") << "last_name" << Column::Surname;
    QTest::newRow("surname with spaces around") << "  Surname " << Column::Surname;
    QTest::newRow("name") << "Name" << Column::FullName;
    QTest::newRow("full name") << "Full name" << Column::FullName;
    QTest::newRow("reg class with a stop") << "Reg. Class" << Column::FormClass;
    QTest::newRow("form") << "form" << Column::FormClass;
    QTest::newRow("date of birth") << "DOB" << Column::Ignored;
    // Anything not known as a heading is Ignored, so a pupil's surname in the first row does not
    // read as one.
    QTest::newRow("a pupil's name is no heading") << "Smith" << Column::Ignored;
    QTest::newRow("empty") << "" << Column::Ignored;
}

void TestColumnLayout::headingColumn()
{
    QFETCH(QString, heading);
    QFETCH(Column, column);
    QCOMPARE(ColumnLayout::headingColumn(heading), column);
}

void TestColumnLayout::headerNeedsAName_data()
{
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<bool>("isHeader");
    QTest::newRow("full name alone") << QStringList { "Name" } << true;
    QTest::newRow("forenames and surname") << QStringList { "Surname", "Forename" } << true;
    // A forename heading without a surname is not enough to take the row as headings.
    QTest::newRow("forenames without surname") << QStringList { "Forename", "Class" } << false;
    QTest::newRow("class alone") << QStringList { "Class" } << false;
    // A pupil's own row gives no layout at all.
    QTest::newRow("pupil line") << QStringList { "Ann", "Brown", "3B" } << false;
}

void TestColumnLayout::headerNeedsAName()
{
    QFETCH(QStringList, fields);
    QFETCH(bool, isHeader);
    QCOMPARE(ColumnLayout::fromHeader(fields).has_value(), isHeader);
}

QTEST_GUILESS_MAIN(TestColumnLayout)
#include "tst_columnlayout.moc"

/*
 * Drives ClassListPreviewModel over class lists loaded through ClassListFile: text files in
 * several encodings and separators, xlsx and ods workbooks, and sheets built in memory. Each test
 * builds a model from a loaded file and a list of names already held, then checks the layout it
 * found, the pupils chosen() gives and the reason each refused row carries. The setters for sheet,
 * column, heading row, encoding and separator are then called to check that each choice reworks
 * the rows at once. A file that cannot be read at all is checked on ClassListFile alone.
 */
#include "core/names/classlistpreviewmodel.h"
#include "core/names/xmlworkbookreader.h"
#include "support/classlistfixtures.h"
#include "support/sheetsreader.h"

#include <QTest>

using Column = ClassListPreviewModel::Column;
// Lets a list of column kinds be a column of test data for QFETCH.
Q_DECLARE_METATYPE(QList<ClassListPreviewModel::Column>)

// What the preview finds in each kind of class list, and what the import
// would take from it: the same rows, through the same name rules.
class TestClassListPreviewModel : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void findsLayoutAndPupils_data();
    void findsLayoutAndPupils();
    void otherSheetReadsItsOwnLayout();
    void refusesRowsWithTheirReasons_data();
    void refusesRowsWithTheirReasons();
    void changedChoicesTakeEffect();
    void changedHeadingRowAndCharacterSet();
    void refusesWholeFiles_data();
    void refusesWholeFiles();
    void opensOnFirstShownSheet_data();
    void opensOnFirstShownSheet();
    void showsDatesInTheSystemsForm();
    void saysWhyASheetGivesNoRows();

private:
    XmlWorkbookReader m_reader;
};

namespace {

// Writes each chosen pupil as forename, surname and form class joined by bars, in the model's
// order, so a whole list compares in one step; an empty form class leaves a trailing bar.
QStringList pupilsOf(const ClassListPreviewModel &model)
{
    QStringList out;
    for (const pupil &p : model.chosen())
        out.append(QStringList { p.forename(), p.surname(), p.regClass() }.join(u'|'));
    return out;
}

// Pairs each refused row's vertical header with its reason, so a refusal names the row as the
// preview numbers it; accepted rows are left out.
QStringList refusalsOf(const ClassListPreviewModel &model)
{
    QStringList out;
    for (int row = 0; row < model.rowCount(); ++row) {
        if (!model.refusal(row).isEmpty())
            out.append(model.headerData(row, Qt::Vertical, Qt::DisplayRole).toString() + u'|'
                + model.refusal(row));
    }
    return out;
}

// Warns with the error when the file fails, so a failing case shows why in the test log; the
// failed file is still returned to the caller.
ClassListFile loaded(const QByteArray &bytes, const QString &name, const WorkbookReader &reader)
{
    const ClassListFile file = ClassListFile::fromBytes(bytes, name, reader);
    if (!file.ok())
        qWarning("%s", qPrintable(file.error()));
    return file;
}

// Builds a workbook from sheets given in the test, read through a SheetsReader rather than from
// packed bytes.
ClassListFile workbookOf(const QList<WorkbookSheet> &sheets)
{
    return loaded("PK", QStringLiteral("roll.xlsx"), SheetsReader(sheets));
}

} // namespace

Q_DECLARE_METATYPE(QList<WorkbookSheet>)

void TestClassListPreviewModel::findsLayoutAndPupils_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("headingRow");
    QTest::addColumn<QList<Column>>("columns");
    QTest::addColumn<QStringList>("pupils");

    using C = Column;
    // Both two-class fixtures give the same layout for their first sheet: surname, forenames and
    // form class, then two ignored columns, with the headings on row 3.
    const QList<Column> sevenA { C::Surname, C::Forenames, C::FormClass, C::Ignored, C::Ignored };
    const QStringList sevenAPupils { "Mary|O'Neill|7A", "John|Smith|7A" };
    QTest::newRow("xlsx, title above the headings")
        << ClassListFixtures::xlsxTwoClasses() << 3 << sevenA << sevenAPupils;
    QTest::newRow("ods, title above the headings")
        << ClassListFixtures::odsTwoClasses() << 3 << sevenA << sevenAPupils;

    // The OneRoster layout has 18 columns, of which only the ninth and tenth hold names; there is
    // no form class, so each pupil ends in an empty field.
    QList<Column> roster(18, C::Ignored);
    roster[8] = C::Forenames;
    roster[9] = C::Surname;
    const QStringList rosterPupils { "Zara|Morgan|", "Ben|Okafor|" };
    QTest::newRow("OneRoster users.csv")
        << ClassListFixtures::oneRosterUsers() << 1 << roster << rosterPupils;
    QTest::newRow("OneRoster headings in a workbook")
        << ClassListFixtures::oneRosterWorkbook() << 1 << roster << rosterPupils;
    // The file's own bytes decide the encoding and the separator, and the accented letters show
    // that each was read right.
    QTest::newRow("semicolons in Windows-1252")
        << ClassListFixtures::semicolonWindows1252() << 1
        << QList<Column> { C::Surname, C::Forenames, C::FormClass }
        << QStringList { QStringLiteral("Jürgen|Müller|5A"), QStringLiteral("Renée|O’Brien|5A") };
    QTest::newRow("UTF-16 with its mark, tabs")
        << ClassListFixtures::utf16WithMark() << 1
        << QList<Column> { C::Forenames, C::Surname, C::FormClass }
        << QStringList { QStringLiteral("Åsa|Lind|8C"), QStringLiteral("Seán|Ó Briain|8C") };
    // A heading row of 0 means no headings: the columns are guessed from the cells, and names are
    // given capitals, so "o'neill" becomes "O'Neill".
    QTest::newRow("no headings: guessed from the cells as Export Names writes them")
        << QByteArray("mary ann\to'neill\t3B\rjohn\tsmith\t4C\r") << 0
        << QList<Column> { C::Forenames, C::Surname, C::FormClass }
        << QStringList { "Mary Ann|O'Neill|3B", "John|Smith|4C" };
    QTest::newRow("no headings: full name and form class")
        << QByteArray("Ann Lee,3B\nBo Ray,4C\n") << 0 << QList<Column> { C::FullName, C::FormClass }
        << QStringList { "Ann|Lee|3B", "Bo|Ray|4C" };
    // A full name splits before its last word: "mary ann de souza" gives forenames "Mary Ann De"
    // and surname "Souza".
    QTest::newRow("one name a line")
        << QByteArray("ian macdonald\nmary ann de souza\n") << 0 << QList<Column> { C::FullName }
        << QStringList { "Ian|MacDonald|", "Mary Ann De|Souza|" };
    // A year group column gives way to a closer one such as Reg Group and is then Ignored; with
    // nothing closer, as in the next row, it becomes the form class.
    QTest::newRow("year group is the form class only without a closer one")
        << QByteArray("Year Group,Forename,Surname,Reg Group\n7,Ann,Lee,7X\n") << 1
        << QList<Column> { C::Ignored, C::Forenames, C::Surname, C::FormClass }
        << QStringList { "Ann|Lee|7X" };
    QTest::newRow("year group alone")
        << QByteArray("Year Group,Legal Forename,Legal Surname\nYear 7,Ann,Lee\n") << 1
        << QList<Column> { C::FormClass, C::Forenames, C::Surname }
        << QStringList { "Ann|Lee|Year 7" };
}

void TestClassListPreviewModel::findsLayoutAndPupils()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, headingRow);
    QFETCH(QList<Column>, columns);
    QFETCH(QStringList, pupils);
    const ClassListPreviewModel model(loaded(bytes, QStringLiteral("list"), m_reader), {}, false);
    // Heading rows count from 1, so 3 means the third row of the sheet.
    QCOMPARE(model.headingRow(), headingRow);
    QCOMPARE(model.columns(), columns);
    QCOMPARE(pupilsOf(model), pupils);
    QCOMPARE(model.refusedCount(), 0);
}

void TestClassListPreviewModel::otherSheetReadsItsOwnLayout()
{
    ClassListPreviewModel model(
        loaded(ClassListFixtures::xlsxTwoClasses(), QStringLiteral("roll.xlsx"), m_reader), {},
        false);
    QCOMPARE(model.file().sheetNames(), (QStringList { "7A", "7B" }));
    // The second sheet has its layout found afresh: headings on row 2 and three columns, not five.
    model.setSheet(1);
    QCOMPARE(model.headingRow(), 2);
    QCOMPARE(
        model.columns(), (QList<Column> { Column::Surname, Column::Forenames, Column::FormClass }));
    QCOMPARE(pupilsOf(model), (QStringList { QStringLiteral("Åsa|Lind|7B"), "Jo|MacKay|7B" }));
}

void TestClassListPreviewModel::refusesRowsWithTheirReasons_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("inList");
    QTest::addColumn<QStringList>("pupils");
    QTest::addColumn<QStringList>("refused");

    // Each row of this one sheet breaks a rule, and the same rows are packed as xlsx and as ods;
    // reasons give the sheet's own row number, with the headings as row 1.
    const QList<WorkbookFiles::Sheet> sheet { { QStringLiteral("S"),
        { { "Forename", "Surname", "Form" }, { "#d:2013-04-02", "Lee", "7A" },
            { "Ann", "Lee", "7A" }, {}, { "ann", "LEE", "7B" }, { "Bo", "", "7A" },
            { "", "", "7A" }, { "John", "Smith", "#n:7" }, { "Cy", "Fox", "Year 10A" } },
        {} } };
    // Row 5 matches row 3 though the case differs, and row 8 matches the name given as already in
    // the list; both lists are sorted before they are compared, so the order here does not matter.
    const QStringList refused { "2|A number where a name should be", "4|Empty row",
        "5|Same name as row 3", "6|Only one name", "7|No name",
        "9|Form class longer than 6 characters", "8|Name already in list" };
    QTest::newRow("xlsx") << WorkbookFiles::xlsx(sheet) << QStringList { "John Smith" }
                          << QStringList { "Ann|Lee|7A" } << refused;
    QStringList odsRefused = refused;
    // In the ods the same cell is refused as a date rather than as a number; every other reason
    // stays the same.
    odsRefused[0] = "2|A date where a name should be";
    QTest::newRow("ods") << WorkbookFiles::ods(sheet) << QStringList { "John Smith" }
                         << QStringList { "Ann|Lee|7A" } << odsRefused;
    QTest::newRow("text file, duplicates by line")
        << QByteArray("Name,Class\nAnn Lee,3B\n\nann lee,4C\n") << QStringList()
        << QStringList { "Ann|Lee|3B" } << QStringList { "3|Empty row", "4|Same name as line 2" };
}

void TestClassListPreviewModel::refusesRowsWithTheirReasons()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, inList);
    QFETCH(QStringList, pupils);
    QFETCH(QStringList, refused);
    const ClassListPreviewModel model(
        loaded(bytes, QStringLiteral("list"), m_reader), inList, false);
    QCOMPARE(pupilsOf(model), pupils);
    QStringList got = refusalsOf(model);
    got.sort();
    refused.sort();
    QCOMPARE(got, refused);
    // The last column says it too, as the preview shows it.
    const int status = model.columnCount() - 1;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QString shown = model.data(model.index(row, status)).toString();
        // Every row is checked, so an accepted row must neither show the "Not imported: " text nor
        // carry RefusedRole.
        QCOMPARE(shown.startsWith(QLatin1String("Not imported: ")), !model.refusal(row).isEmpty());
        QCOMPARE(model.data(model.index(row, status), ClassListPreviewModel::RefusedRole).toBool(),
            !model.refusal(row).isEmpty());
    }
}

void TestClassListPreviewModel::changedChoicesTakeEffect()
{
    ClassListPreviewModel model(
        loaded("Name,Class,Note\nAnn Lee,3B,x\nBo Ray,4C,y\n", QStringLiteral("l.csv"), m_reader),
        {}, false);
    QCOMPARE(
        model.columns(), (QList<Column> { Column::FullName, Column::FormClass, Column::Ignored }));
    // Choosing the form class for another column takes it from the first.
    model.setColumn(2, Column::FormClass);
    QCOMPARE(
        model.columns(), (QList<Column> { Column::FullName, Column::Ignored, Column::FormClass }));
    // The third column is now the form class, so "x" and "y" stand where "3B" and "4C" were.
    QCOMPARE(pupilsOf(model), (QStringList { "Ann|Lee|x", "Bo|Ray|y" }));
    // Without a name column nothing is imported, and each row says why.
    model.setColumn(0, Column::Ignored);
    QVERIFY(model.chosen().isEmpty());
    QCOMPARE(model.refusal(0), QStringLiteral("No column is chosen for the names"));
}

void TestClassListPreviewModel::changedHeadingRowAndCharacterSet()
{
    ClassListPreviewModel model(
        loaded(ClassListFixtures::semicolonWindows1252(), QStringLiteral("l.csv"), m_reader), {},
        false);
    QCOMPARE(model.encoding(), TextDecoding::Encoding::Windows1252);
    QCOMPARE(model.separator(), QChar(u';'));
    // No headings: the choices stay, and the headings are read as a pupil.
    const QList<Column> found = model.columns();
    model.setHeadingRow(0);
    QCOMPARE(model.columns(), found);
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(pupilsOf(model).first(), QStringLiteral("Forename|Surname|Form"));
    // Setting heading row 1 again takes the headings out of the rows, leaving two pupils.
    model.setHeadingRow(1);
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(pupilsOf(model).size(), 2);
    // Read as UTF-8 the accented letters cannot be read.
    model.setEncoding(TextDecoding::Encoding::Utf8);
    QVERIFY(pupilsOf(model).first().contains(QChar::ReplacementCharacter));
    model.setSeparator(u',');
    // With commas as the separator the semicolon lines are no longer split, so each line reads as
    // one field.
    QCOMPARE(model.fieldCount(), 1);
}

void TestClassListPreviewModel::refusesWholeFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("says");
    QTest::newRow("binary") << QByteArray(1000, '\0') << "not a text file";
    QTest::newRow("text over 5 MB") << QByteArray(6 * 1024 * 1024, 'a') << "5 MB";
    // A zip whose one entry unpacks to 40 MiB of spaces is refused for its unpacked size.
    QTest::newRow("a zip bomb") << WorkbookFiles::zip(
        { { QStringLiteral("xl/workbook.xml"), QByteArray(40 << 20, ' ') } })
                                << "unpacks to far more";
    QTest::newRow("a workbook with no sheets") << WorkbookFiles::xlsx({}) << "no sheets";
}

void TestClassListPreviewModel::refusesWholeFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, says);
    // The file is read directly, without loaded, so the expected failure writes no warning; the
    // error is matched by a phrase and shown in full on a mismatch.
    const ClassListFile file = ClassListFile::fromBytes(bytes, QStringLiteral("f"), m_reader);
    QVERIFY(!file.ok());
    QVERIFY2(file.error().contains(says), qPrintable(file.error()));
}

void TestClassListPreviewModel::opensOnFirstShownSheet_data()
{
    QTest::addColumn<QList<WorkbookSheet>>("sheets");
    QTest::addColumn<QStringList>("offered");
    QTest::addColumn<int>("opened");
    const QList<QStringList> rows { { "Surname", "Forename" }, { "Lee", "Ann" } };
    // A hidden sheet is still offered, but the model opens on the first one that is shown.
    QTest::newRow("a hidden sheet first")
        << QList<WorkbookSheet> { sheetOf("Lists", { { "x" } }, true), sheetOf("7A", rows) }
        << QStringList { "Lists", "7A" } << 1;
    // A chart sheet is not offered at all, so the sheet with names is at index 0.
    QTest::newRow("a chart sheet first, left out")
        << QList<WorkbookSheet> { sheetOf("Chart1", {}, false, true), sheetOf("7A", rows) }
        << QStringList { "7A" } << 0;
    QTest::newRow("every sheet hidden")
        << QList<WorkbookSheet> { sheetOf("7A", rows, true), sheetOf("7B", rows, true) }
        << QStringList { "7A", "7B" } << 0;
}

void TestClassListPreviewModel::opensOnFirstShownSheet()
{
    QFETCH(QList<WorkbookSheet>, sheets);
    QFETCH(QStringList, offered);
    QFETCH(int, opened);
    ClassListPreviewModel model(workbookOf(sheets), {}, false);
    QCOMPARE(model.file().sheetNames(), offered);
    QCOMPARE(model.sheet(), opened);
    // Whichever sheet opens, it is the one holding Lee and Ann, so every case gives the same
    // pupil.
    QCOMPARE(pupilsOf(model), QStringList { "Ann|Lee|" });
}

// A date shows as the teacher's computer writes dates, and in a name's
// column is refused as a date.
void TestClassListPreviewModel::showsDatesInTheSystemsForm()
{
    ClassListPreviewModel model(
        workbookOf({ sheetOf("7A",
            { { "Surname", "Forename", "Born" }, { "Lee", "Ann", "#d:2013-04-02" },
                { "Ray", "#d:2012-05-03T08:15:00" } }) }),
        {}, false);
    const QString born = QLocale::system().toString(QDate(2013, 4, 2), QLocale::ShortFormat);
    // The test needs a system whose short date form differs from the stored text; otherwise
    // showing the date could not be told from copying it.
    QVERIFY(born != QLatin1String("2013-04-02"));
    QCOMPARE(model.data(model.index(0, 2)).toString(), born);
    // A date with a time shows both in the short form, and since it sits in the forename column it
    // also refuses that row.
    QCOMPARE(model.data(model.index(1, 1)).toString(),
        QLocale::system().toString(
            QDateTime(QDate(2012, 5, 3), QTime(8, 15)), QLocale::ShortFormat));
    QCOMPARE(model.refusal(1), QStringLiteral("A date where a name should be"));
    // Text that does not read as a date is shown unchanged.
    QCOMPARE(ClassListFile::shownDate(QStringLiteral("27:17:54")), QStringLiteral("27:17:54"));
}

// An empty sheet, or one past the limits, says so rather than showing no
// rows; another sheet of the workbook reads as ever.
void TestClassListPreviewModel::saysWhyASheetGivesNoRows()
{
    // The refusal is set on the sheet in the test, and the model must show it just as given.
    WorkbookSheet school = sheetOf("School", {});
    school.refusal = QStringLiteral("The sheet “School” has more than 10,000 rows.");
    // A sheet with only an empty row and a row holding a single space counts as empty.
    ClassListPreviewModel model(
        workbookOf({ sheetOf("Notes", { {}, { " " } }), school,
            sheetOf("7A", { { "Surname", "Forename" }, { "Lee", "Ann" } }) }),
        {}, false);
    QCOMPARE(model.emptyReason(), QStringLiteral("The sheet “Notes” is empty."));
    model.setSheet(1);
    QCOMPARE(model.emptyReason(), school.refusal);
    // A refused sheet gives no rows at all.
    QCOMPARE(model.rowCount(), 0);
    model.setSheet(2);
    QCOMPARE(model.emptyReason(), QString());
    QCOMPARE(pupilsOf(model), QStringList { "Ann|Lee|" });

    // A text file of only line breaks is empty too, and its reason names the file rather than a
    // sheet.
    ClassListPreviewModel text(
        loaded("\r\n\r\n", QStringLiteral("empty.csv"), m_reader), {}, false);
    QCOMPARE(text.emptyReason(), QStringLiteral("The file “empty.csv” is empty."));
}

QTEST_GUILESS_MAIN(TestClassListPreviewModel)
#include "tst_classlistpreviewmodel.moc"

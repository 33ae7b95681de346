#include "core/names/xmlworkbookreader.h"
#include "support/workbookfiles.h"

#include <QElapsedTimer>
#include <QTest>

using WorkbookFiles::Sheet;

Q_DECLARE_METATYPE(WorkbookCell::Kind)

// The workbook reader over liborcus: what it keeps of each format, and how
// it meets workbooks made to hurt.
class TestWorkbookReader : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void readsSheetsOfBothFormats_data();
    void readsSheetsOfBothFormats();
    void keepsKindsAndSavedFormulaValues_data();
    void keepsKindsAndSavedFormulaValues();
    void fillsMergedRanges_data();
    void fillsMergedRanges();
    void refusesHostileWorkbooks_data();
    void refusesHostileWorkbooks();
    void readsRepeatedCellsWithinLimits();
    void recognisesWorkbooks();

private:
    XmlWorkbookReader m_reader;
};

namespace {

QStringList texts(const WorkbookRow &row)
{
    QStringList out;
    for (const WorkbookCell &cell : row)
        out.append(cell.text);
    return out;
}

QList<Sheet> twoClasses()
{
    return {
        { QStringLiteral("7A"),
            { { QStringLiteral("Class list 7A") }, {},
                { QStringLiteral("Legal Surname"), QStringLiteral("Preferred Forename"),
                    QStringLiteral("Reg Group") },
                { QStringLiteral("O'Neill"), QStringLiteral("Mary"), QStringLiteral("7A") } },
            { QStringLiteral("A1:C1") } },
        { QStringLiteral("7B & co"),
            { { QStringLiteral("Surname"), QStringLiteral("Forename") },
                { QStringLiteral("Łukasiewicz"), QStringLiteral("Zoë") } },
            {} },
    };
}

QByteArray made(const QString &format, const QList<Sheet> &sheets)
{
    return format == QLatin1String("xlsx") ? WorkbookFiles::xlsx(sheets)
                                           : WorkbookFiles::ods(sheets);
}

} // namespace

void TestWorkbookReader::readsSheetsOfBothFormats_data()
{
    QTest::addColumn<QString>("format");
    QTest::newRow("xlsx") << QStringLiteral("xlsx");
    QTest::newRow("ods") << QStringLiteral("ods");
}

void TestWorkbookReader::readsSheetsOfBothFormats()
{
    QFETCH(QString, format);
    const WorkbookRead read = m_reader.read(made(format, twoClasses()));
    QVERIFY2(read.ok(), qPrintable(read.error));
    QCOMPARE(read.sheets.size(), 2);
    QCOMPARE(read.sheets.at(0).name, QStringLiteral("7A"));
    QCOMPARE(read.sheets.at(1).name, QStringLiteral("7B & co"));
    const auto &rows = read.sheets.at(0).rows;
    QCOMPARE(rows.size(), 4);
    QCOMPARE(rows.at(0).value(0).text, QStringLiteral("Class list 7A"));
    QVERIFY(texts(rows.at(1)).join(QString()).isEmpty());
    QCOMPARE(
        texts(rows.at(2)), (QStringList { "Legal Surname", "Preferred Forename", "Reg Group" }));
    QCOMPARE(texts(rows.at(3)), (QStringList { "O'Neill", "Mary", "7A" }));
    QCOMPARE(texts(read.sheets.at(1).rows.at(1)), (QStringList { "Łukasiewicz", "Zoë" }));
}

void TestWorkbookReader::keepsKindsAndSavedFormulaValues_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("text");
    QTest::addColumn<WorkbookCell::Kind>("kind");
    for (const QString &format : { QStringLiteral("xlsx"), QStringLiteral("ods") }) {
        const QByteArray f = format.toLatin1();
        QTest::newRow(f + " text") << format << "Ann"
                                   << "Ann" << WorkbookCell::Kind::Text;
        QTest::newRow(f + " whole number") << format << "#n:7"
                                           << "7" << WorkbookCell::Kind::Number;
        QTest::newRow(f + " fraction") << format << "#n:7.5"
                                       << "7.5" << WorkbookCell::Kind::Number;
        // The saved value, never a calculation: the formula would give
        // something else.
        QTest::newRow(f + " formula with a number") << format << "=1/0|42"
                                                    << "42" << WorkbookCell::Kind::Number;
    }
    // orcus passes OpenDocument's saved number of a formula but not its
    // saved text: such a cell reads empty, never calculated.
    QTest::newRow("xlsx formula with a text") << "xlsx"
                                              << "=UPPER(\"x\")|Ann Lee"
                                              << "Ann Lee" << WorkbookCell::Kind::Text;
    QTest::newRow("ods formula with a text") << "ods"
                                             << "=UPPER(\"x\")|Ann Lee"
                                             << "" << WorkbookCell::Kind::Text;
    QTest::newRow("ods date") << "ods"
                              << "#d:2012-05-03"
                              << "2012-05-03" << WorkbookCell::Kind::Date;
    QTest::newRow("xlsx date without its format") << "xlsx"
                                                  << "#d:2012-05-03"
                                                  << "41032" << WorkbookCell::Kind::Number;
}

void TestWorkbookReader::keepsKindsAndSavedFormulaValues()
{
    QFETCH(QString, format);
    QFETCH(QString, cell);
    QFETCH(QString, text);
    QFETCH(WorkbookCell::Kind, kind);
    const WorkbookRead read = m_reader.read(
        made(format, { { QStringLiteral("S"), { { QStringLiteral("x"), cell } }, {} } }));
    QVERIFY2(read.ok(), qPrintable(read.error));
    const WorkbookCell got = read.sheets.value(0).rows.value(0).value(1);
    QCOMPARE(got.text, text);
    QCOMPARE(got.kind, kind);
}

void TestWorkbookReader::fillsMergedRanges_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QStringList>("classes");
    QTest::newRow("xlsx") << QStringLiteral("xlsx") << QStringList { "7A", "7A", "7A" };
    // orcus does not report OpenDocument's merged ranges: the covered cells
    // read empty, as the file holds them.
    QTest::newRow("ods") << QStringLiteral("ods") << QStringList { "7A", "", "" };
}

// A form class merged down beside its pupils belongs to each of them.
void TestWorkbookReader::fillsMergedRanges()
{
    QFETCH(QString, format);
    QFETCH(QStringList, classes);
    const Sheet sheet { QStringLiteral("S"),
        { { QStringLiteral("Ann Lee"), QStringLiteral("7A") }, { QStringLiteral("Bo Ray") },
            { QStringLiteral("Cy Fox") } },
        { QStringLiteral("B1:B3") } };
    const WorkbookRead read = m_reader.read(made(format, { sheet }));
    QVERIFY2(read.ok(), qPrintable(read.error));
    const auto &rows = read.sheets.value(0).rows;
    QCOMPARE(rows.size(), 3);
    QStringList got;
    for (const WorkbookRow &row : rows)
        got.append(row.value(1).text);
    QCOMPARE(got, classes);
}

void TestWorkbookReader::refusesHostileWorkbooks_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("says");

    const QByteArray bigText(40 * 1024 * 1024, ' ');
    QTest::newRow("a part that unpacks to 40 MB")
        << WorkbookFiles::zip({ { QStringLiteral("xl/workbook.xml"), bigText } }) << "unpacks";
    QTest::newRow("a part that lies about its size") << WorkbookFiles::zip(
        { { QStringLiteral("content.xml"), QByteArray(4 * 1024 * 1024, ' ') + "<x/>", true, 100 } })
                                                     << "a part of it is damaged";
    QTest::newRow("over the file limit")
        << QByteArray("PK\x03\x04") + QByteArray(WorkbookReader::MaxFileBytes, 'x') << "20 MB";

    QList<QStringList> many;
    for (int i = 0; i < 100'000; ++i)
        many.append({ QStringLiteral("Pupil %1").arg(i), QStringLiteral("7A") });
    QTest::newRow("a sheet of 100,000 rows (xlsx)")
        << WorkbookFiles::xlsx({ { QStringLiteral("Roll"), many, {} } }) << "than any class list";
    QTest::newRow("a sheet of 100,000 rows (ods)")
        << WorkbookFiles::ods({ { QStringLiteral("Roll"), many, {} } }) << "than any class list";
    QTest::newRow("a zip of something else")
        << WorkbookFiles::zip({ { QStringLiteral("word/document.xml"), "<w/>" } }) << "neither";
    // Found by the fuzzer: an attribute without its "=" made orcus ask for
    // two gigabytes; such a part is refused before orcus reads it.
    QTest::newRow("an attribute without its value")
        << WorkbookFiles::zip({ { QStringLiteral("xl/workbook.xml"),
               "<workbook><sheets><sheet onshit\"x\" r:id=\"rId1\"/></sheets></workbook>" } })
        << "a part of it is damaged";
    QTest::newRow("a damaged sheet")
        << WorkbookFiles::zip({ { QStringLiteral("content.xml"), "<office:document-content" } })
        << "a part of it is damaged";
    QByteArray cut = WorkbookFiles::xlsx(twoClasses());
    cut.chop(30);
    QTest::newRow("a cut-off archive") << cut << "damaged";
}

// Each is refused with a sentence fit for a dialog, and quickly.
void TestWorkbookReader::refusesHostileWorkbooks()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, says);
    QElapsedTimer clock;
    clock.start();
    const WorkbookRead read = m_reader.read(bytes);
    const qint64 ms = clock.elapsed();
    QVERIFY(!read.ok());
    QVERIFY2(read.error.contains(says), qPrintable(read.error));
    QVERIFY(read.error.endsWith(QLatin1String("Nothing was imported.")));
    QVERIFY(read.sheets.isEmpty());
    QVERIFY2(ms < 1000, qPrintable(QStringLiteral("%1 ms").arg(ms)));
}

// OpenDocument repeats a row or a cell by a count instead of writing it
// again: a count of millions is read within the limits, and quickly.
void TestWorkbookReader::readsRepeatedCellsWithinLimits()
{
    const QByteArray repeated = WorkbookFiles::zip({ { QStringLiteral("content.xml"),
        QByteArray("<?xml version=\"1.0\"?><office:document-content "
                   "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
                   "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
                   "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\">"
                   "<office:body><office:spreadsheet><table:table table:name=\"S\">"
                   "<table:table-row table:number-rows-repeated=\"1000000\">"
                   "<table:table-cell table:number-columns-repeated=\"16000\" "
                   "office:value-type=\"string\"><text:p>x</text:p></table:table-cell>"
                   "</table:table-row></table:table></office:spreadsheet></office:body>"
                   "</office:document-content>") } });
    QElapsedTimer clock;
    clock.start();
    const WorkbookRead read = m_reader.read(repeated);
    QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
    for (const WorkbookSheet &sheet : read.sheets) {
        QVERIFY(sheet.rows.size() <= WorkbookReader::MaxRows);
        for (const WorkbookRow &row : sheet.rows)
            QVERIFY(row.size() <= WorkbookReader::MaxColumns);
    }
}

void TestWorkbookReader::recognisesWorkbooks()
{
    QVERIFY(m_reader.isWorkbook(WorkbookFiles::xlsx(twoClasses())));
    QVERIFY(m_reader.isWorkbook(WorkbookFiles::ods(twoClasses())));
    QVERIFY(!m_reader.isWorkbook("Surname,Forename\r\nLee,Ann\r\n"));
    QVERIFY(!m_reader.isWorkbook("PK"));
}

QTEST_GUILESS_MAIN(TestWorkbookReader)
#include "tst_workbookreader.moc"

/*
 * Exercises XmlWorkbookReader on xlsx and OpenDocument spreadsheets built in memory, either by
 * WorkbookFiles from sheet descriptions or part by part by the helpers here, and compares what
 * read returns: sheet names, cell texts and kinds, merge filling, hidden and chart marks, and
 * refusals of single sheets. Hostile inputs check that read refuses with a sentence ending
 * "Nothing was imported.", offers no sheets and takes under a second. The helpers build on each
 * other: relationships and worksheet feed xlsxOf, odsContent and odsTable feed odsOf, and shown
 * flattens a result into one string so a data table can state the expected sheets as text.
 */
#include "core/names/xmlworkbookreader.h"
#include "support/workbookfiles.h"

#include <QElapsedTimer>
#include <QTest>

#include <array>

using WorkbookFiles::Sheet;

// Lets WorkbookCell::Kind be a QTest column type, fetched by QFETCH in the kind and date tables.
Q_DECLARE_METATYPE(WorkbookCell::Kind)

// The workbook reader: what it keeps of each format, the faults of other
// readers it must not repeat, and how it meets workbooks made to hurt.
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
    void readsWhatWritersWrite_data();
    void readsWhatWritersWrite();
    void readsDatesAsDates_data();
    void readsDatesAsDates();
    void marksHiddenAndChartSheets_data();
    void marksHiddenAndChartSheets();
    void limitsRefuseOnlyTheirSheet_data();
    void limitsRefuseOnlyTheirSheet();
    void oversizedSheetPartRefusesItsSheet();
    void readsZip64Archives();

private:
    // One reader shared by every test slot; each slot calls read or isWorkbook on it.
    XmlWorkbookReader m_reader;
};

namespace {

// The texts of a row's cells in column order, their kinds dropped, so a row compares with a
// QStringList.
QStringList texts(const WorkbookRow &row)
{
    QStringList out;
    for (const WorkbookCell &cell : row)
        out.append(cell.text);
    return out;
}

// Two sheets: the first with a title row merged across A1:C1, an empty row, a header row and one
// pupil, the second with "&" and letters outside ASCII in its name and cells, so names and texts
// must survive the writer's escaping and encoding.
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

// Workbooks written part by part, as the writers that other readers
// stumbled on write them.
const QString MainNs = QStringLiteral(
    "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
    "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"");
// The common prefix of relationship types: relationships() appends the short type, such as
// "worksheet", to it.
const QString RelNs = QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/"
                                     "relationships/");

// A .rels part: each triple is an id, a type suffix and a target written exactly as given, so
// tests can use absolute targets ("/xl/...") as well as relative ones. The four strings fill %1 to
// %4 in order, the type's prefix and suffix sitting side by side as %2%3.
QByteArray relationships(const QList<std::array<QString, 3>> &idTypeTarget)
{
    QString xml = QStringLiteral("<?xml version=\"1.0\"?><Relationships xmlns=\"http://"
                                 "schemas.openxmlformats.org/package/2006/relationships\">");
    for (const auto &[id, type, target] : idTypeTarget) {
        xml += QStringLiteral("<Relationship Id=\"%1\" Type=\"%2%3\" Target=\"%4\"/>")
                   .arg(id, RelNs, type, target);
    }
    return (xml + QStringLiteral("</Relationships>")).toUtf8();
}

// A worksheet part around the given <sheetData> contents; anything in after follows </sheetData>
// inside <worksheet>.
QByteArray worksheet(const QString &sheetData, const QString &after = QString())
{
    return QStringLiteral("<?xml version=\"1.0\"?><worksheet %1><sheetData>%2</sheetData>%3"
                          "</worksheet>")
        .arg(MainNs, sheetData, after)
        .toUtf8();
}

// One workbook: its sheets' <sheetData> contents (named S1, S2, ...), the
// <si> items of its shared strings, its styles' inner XML and what else
// its workbook part says, each written only when given.
QByteArray xlsxOf(const QStringList &sheetData, const QStringList &strings = {},
    const QString &styles = {}, const QString &workbookProperties = {})
{
    // The package's root relationship names xl/workbook.xml; the workbook's own relationships are
    // added last, once every sheet and optional part has put its entry into rels.
    QList<WorkbookFiles::Part> parts {
        { QStringLiteral("_rels/.rels"),
            relationships({ { { "rId1", "officeDocument", "xl/workbook.xml" } } }) },
    };
    QList<std::array<QString, 3>> rels;
    QString sheets;
    for (int i = 0; i < sheetData.size(); ++i) {
        const QString n = QString::number(i + 1);
        // For i = 0 this writes sheet S1 with sheetId 1 and r:id rId1, and the loop's next lines
        // point rId1 at worksheets/sheet1.xml; rId1 in _rels/.rels belongs to another part, so the
        // ids do not clash.
        sheets += QStringLiteral("<sheet name=\"S%1\" sheetId=\"%1\" r:id=\"rId%1\"/>").arg(n);
        rels.append({ QStringLiteral("rId") + n, QStringLiteral("worksheet"),
            QStringLiteral("worksheets/sheet%1.xml").arg(n) });
        parts.append(
            { QStringLiteral("xl/worksheets/sheet%1.xml").arg(n), worksheet(sheetData.at(i)) });
    }
    // The shared strings and styles parts exist only when given; their ids rIdS and rIdT cannot
    // collide with the numbered sheet ids.
    if (!strings.isEmpty()) {
        rels.append({ "rIdS", "sharedStrings", "sharedStrings.xml" });
        // Joining with "</si><si>" inside one outer pair makes one <si> per entry: {"<t>a</t>",
        // "<t>b</t>"} gives <si><t>a</t></si><si><t>b</t></si>, and an empty entry gives an empty
        // <si></si>.
        parts.append({ QStringLiteral("xl/sharedStrings.xml"),
            QStringLiteral("<?xml version=\"1.0\"?><sst %1><si>%2</si></sst>")
                .arg(MainNs, strings.join(QStringLiteral("</si><si>")))
                .toUtf8() });
    }
    if (!styles.isEmpty()) {
        rels.append({ "rIdT", "styles", "styles.xml" });
        parts.append({ QStringLiteral("xl/styles.xml"),
            QStringLiteral("<?xml version=\"1.0\"?><styleSheet %1>%2</styleSheet>")
                .arg(MainNs, styles)
                .toUtf8() });
    }
    parts.append({ QStringLiteral("xl/_rels/workbook.xml.rels"), relationships(rels) });
    // workbookProperties goes before <sheets>, where the date tests put <workbookPr
    // date1904="1"/>.
    parts.append({ QStringLiteral("xl/workbook.xml"),
        QStringLiteral("<?xml version=\"1.0\"?><workbook %1>%2<sheets>%3</sheets></workbook>")
            .arg(MainNs, workbookProperties, sheets)
            .toUtf8() });
    return WorkbookFiles::zip(parts);
}

// The namespace declarations every OpenDocument content part here needs, for the office, style,
// table, text, number and fo prefixes.
const QString OdsNs
    = QStringLiteral("xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
                     "xmlns:style=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\" "
                     "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
                     "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" "
                     "xmlns:number=\"urn:oasis:names:tc:opendocument:xmlns:datastyle:1.0\" "
                     "xmlns:fo=\"urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0\"");

// A content.xml: styles go into <office:automatic-styles>, where table and cell styles are looked
// up by name, and tables into <office:spreadsheet>.
QByteArray odsContent(const QString &tables, const QString &styles = {})
{
    return QStringLiteral("<?xml version=\"1.0\"?><office:document-content %1>"
                          "<office:automatic-styles>%2</office:automatic-styles><office:body>"
                          "<office:spreadsheet>%3</office:spreadsheet></office:body>"
                          "</office:document-content>")
        .arg(OdsNs, styles, tables)
        .toUtf8();
}

// An OpenDocument spreadsheet of the given tables, and beside them what an
// office suite or a Mac's zip adds: parts the reader has no use for.
QByteArray odsOf(
    const QString &tables, const QString &styles = {}, const QList<WorkbookFiles::Part> &more = {})
{
    // The mimetype part comes first, then the content; the parts in more follow, so the reader
    // must pass over entries it has no use for.
    QList<WorkbookFiles::Part> parts {
        { QStringLiteral("mimetype"), "application/vnd.oasis.opendocument.spreadsheet", false },
        { QStringLiteral("content.xml"), odsContent(tables, styles) },
    };
    return WorkbookFiles::zip(parts + more);
}

QString odsTable(const QString &name, const QString &rows)
{
    return QStringLiteral("<table:table table:name=\"%1\">%2</table:table>").arg(name, rows);
}

// One string cell whose text is a single paragraph.
QString odsText(const QString &text)
{
    return QStringLiteral("<table:table-cell office:value-type=\"string\"><text:p>%1</text:p>"
                          "</table:table-cell>")
        .arg(text);
}

// The sheets as "name: cell|cell / cell|cell", trailing empty cells and rows
// left out, so that a table of cases reads as the sheets do.
QString shown(const QList<WorkbookSheet> &sheets)
{
    // Each row's trailing empty cells and each sheet's trailing empty rows are dropped, but empty
    // rows between others stay as empty entries between slashes. Sheets join with "; ", so 7A with
    // rows ["Class 7A"] and ["Ann Lee", "12.5"] shows as "7A: Class 7A / Ann Lee|12.5", and a
    // sheet with no rows as "S1: ".
    QStringList out;
    for (const WorkbookSheet &sheet : sheets) {
        QStringList rows;
        for (const WorkbookRow &row : sheet.rows) {
            QStringList cells = texts(row);
            while (!cells.isEmpty() && cells.last().isEmpty())
                cells.removeLast();
            rows.append(cells.join(u'|'));
        }
        while (!rows.isEmpty() && rows.last().isEmpty())
            rows.removeLast();
        out.append(sheet.name + QStringLiteral(": ") + rows.join(QStringLiteral(" / ")));
    }
    return out.join(QStringLiteral("; "));
}

// Any format other than "xlsx" is written as an OpenDocument spreadsheet.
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
    // Four rows: the empty second row of twoClasses is kept, not dropped.
    QCOMPARE(rows.size(), 4);
    // Only column A of the title is checked: its merge across A1:C1 may leave B1 and C1 filled,
    // which fillsMergedRanges covers.
    QCOMPARE(rows.at(0).value(0).text, QStringLiteral("Class list 7A"));
    // The empty row may still hold cells, so the joined texts are checked to be empty rather than
    // the row's size.
    QVERIFY(texts(rows.at(1)).join(QString()).isEmpty());
    QCOMPARE(
        texts(rows.at(2)), (QStringList { "Legal Surname", "Preferred Forename", "Reg Group" }));
    QCOMPARE(texts(rows.at(3)), (QStringList { "O'Neill", "Mary", "7A" }));
    // Row 1 of the second sheet, past its header.
    QCOMPARE(texts(read.sheets.at(1).rows.at(1)), (QStringList { "Łukasiewicz", "Zoë" }));
}

void TestWorkbookReader::keepsKindsAndSavedFormulaValues_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("text");
    QTest::addColumn<WorkbookCell::Kind>("kind");
    // The same four cases run for both formats; each cell is given in the notation WorkbookFiles
    // turns into a typed cell, and the row pairs it with the text and kind the reader must return.
    for (const QString &format : { QStringLiteral("xlsx"), QStringLiteral("ods") }) {
        // The tag is built from bytes because newRow takes a C string.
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
    QTest::newRow("xlsx formula with a text") << "xlsx"
                                              << "=UPPER(\"x\")|Ann Lee"
                                              << "Ann Lee" << WorkbookCell::Kind::Text;
    QTest::newRow("ods formula with a text") << "ods"
                                             << "=UPPER(\"x\")|Ann Lee"
                                             << "Ann Lee" << WorkbookCell::Kind::Text;
    QTest::newRow("ods date") << "ods"
                              << "#d:2012-05-03"
                              << "2012-05-03" << WorkbookCell::Kind::Date;
    // Without a date format an xlsx cell holds only the serial number: 41032 is the serial that
    // readsDatesAsDates reads as 2012-05-03 when a date format is applied.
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
    // value() yields an empty cell when a sheet, row or column is missing, so a short result fails
    // the comparisons instead of crashing.
    const WorkbookCell got = read.sheets.value(0).rows.value(0).value(1);
    QCOMPARE(got.text, text);
    QCOMPARE(got.kind, kind);
}

void TestWorkbookReader::fillsMergedRanges_data()
{
    QTest::addColumn<QString>("format");
    QTest::newRow("xlsx") << QStringLiteral("xlsx");
    QTest::newRow("ods") << QStringLiteral("ods");
}

// A form class merged down beside its pupils belongs to each of them.
void TestWorkbookReader::fillsMergedRanges()
{
    QFETCH(QString, format);
    const QStringList classes { "7A", "7A", "7A" };
    // Only row 1 holds the class in B1; the merge B1:B3 must give B2 and B3 the same "7A", and the
    // pupils' rows stay three.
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

    // 40 MiB of spaces compresses to very little, so the archive is small and only its unpacked
    // size can refuse it.
    const QByteArray bigText(40 * 1024 * 1024, ' ');
    QTest::newRow("a part that unpacks to 40 MB")
        << WorkbookFiles::zip({ { QStringLiteral("xl/workbook.xml"), bigText } }) << "unpacks";
    // The part unpacks to 4 MiB of spaces and a tag; the row's name says the archive states a
    // different size for it, and the reader must call the part damaged rather than trust either
    // size.
    QTest::newRow("a part that lies about its size") << WorkbookFiles::zip(
        { { QStringLiteral("content.xml"), QByteArray(4 * 1024 * 1024, ' ') + "<x/>", true, 100 } })
                                                     << "a part of it is damaged";
    // The data starts like a zip entry and is MaxFileBytes plus 4 bytes long, so the size alone
    // must refuse it; the message names the limit as "20 MB".
    QTest::newRow("over the file limit")
        << QByteArray("PK\x03\x04") + QByteArray(WorkbookReader::MaxFileBytes, 'x') << "20 MB";

    // Eight header bytes and 4096 zero bytes; replace() overwrites the 32 bytes at offset 1024
    // with the 32 hex-given bytes (18 plus 14), so the length stays 4104.
    QByteArray encrypted = QByteArray::fromHex("d0cf11e0a1b11ae1") + QByteArray(4096, '\0');
    encrypted.replace(1024, 32,
        QByteArray::fromHex("45006e006300720079007000740065006400"
                            "5000610063006b00610067006500"));
    QTest::newRow("a workbook with a password") << encrypted << "protected by a password";
    // The root relationship points at a binary workbook part instead of an XML one, and the
    // message names the format by its extension.
    QTest::newRow("an Excel binary workbook") << WorkbookFiles::zip(
        { { QStringLiteral("_rels/.rels"),
              relationships({ { { "rId1", "officeDocument", "xl/workbook.bin" } } }) },
            { QStringLiteral("xl/workbook.bin"), QByteArray("\x83\x01\x00", 3) } })
                                              << "(.xlsb)";
    // The same header and zeros as the password row, without the 32 bytes written at offset 1024:
    // that difference alone must change the message.
    QTest::newRow("an Excel 97-2003 workbook")
        << QByteArray::fromHex("d0cf11e0a1b11ae1") + QByteArray(4096, '\0') << "(.xls)";
    // A valid zip with neither an xlsx nor an OpenDocument part is refused with a message
    // containing "neither".
    QTest::newRow("a zip of something else")
        << WorkbookFiles::zip({ { QStringLiteral("word/document.xml"), "<w/>" } }) << "neither";
    // Found by the fuzzer when a library read the parts: an attribute
    // without its "=" made it ask for two gigabytes.
    QTest::newRow("an attribute without its value")
        << WorkbookFiles::zip({ { QStringLiteral("xl/workbook.xml"),
               "<workbook><sheets><sheet onshit\"x\" r:id=\"rId1\"/></sheets></workbook>" } })
        << "a part of it is damaged";
    // A content part whose first tag is never closed.
    QTest::newRow("a damaged sheet")
        << WorkbookFiles::zip({ { QStringLiteral("content.xml"), "<office:document-content" } })
        << "a part of it is damaged";
    // Dropping the last 30 bytes takes away the end of the archive, where a zip keeps its
    // directory.
    QByteArray cut = WorkbookFiles::xlsx(twoClasses());
    cut.chop(30);
    QTest::newRow("a cut-off archive") << cut << "damaged";
}

// Each is refused with a sentence fit for a dialog, and quickly.
void TestWorkbookReader::refusesHostileWorkbooks()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, says);
    // Only the read itself is timed, not building the bytes, which for the large rows takes
    // longer.
    QElapsedTimer clock;
    clock.start();
    const WorkbookRead read = m_reader.read(bytes);
    const qint64 ms = clock.elapsed();
    QVERIFY(!read.ok());
    QVERIFY2(read.error.contains(says), qPrintable(read.error));
    // Every refusal ends with the same closing sentence, whatever its cause, and no sheet is
    // offered with it.
    QVERIFY(read.error.endsWith(QLatin1String("Nothing was imported.")));
    QVERIFY(read.sheets.isEmpty());
    QVERIFY2(ms < 1000, qPrintable(QStringLiteral("%1 ms").arg(ms)));
}

// OpenDocument repeats a row or a cell by a count instead of writing it
// again: a count of millions is read within the limits, and quickly.
void TestWorkbookReader::readsRepeatedCellsWithinLimits()
{
    // One row repeated 1,000,000 times, each with one cell repeated 16,000 times: 16,000,000,000
    // cells if expanded. The test passes only if the reader stops within its limits without
    // building them, whether it refuses the sheet or keeps a part; ok() is not checked, only the
    // sizes of whatever sheets come back and the time.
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
    // Both formats are recognised from their bytes; CSV text is not, nor is a zip's two-letter
    // start alone.
    QVERIFY(m_reader.isWorkbook(WorkbookFiles::xlsx(twoClasses())));
    QVERIFY(m_reader.isWorkbook(WorkbookFiles::ods(twoClasses())));
    QVERIFY(!m_reader.isWorkbook("Surname,Forename\r\nLee,Ann\r\n"));
    QVERIFY(!m_reader.isWorkbook("PK"));
}

void TestWorkbookReader::readsWhatWritersWrite_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("sheets");

    // A centred title and a number with a format: cells that made a
    // library read a style it had nowhere to put.
    const QString styles = QStringLiteral(
        "<number:number-style style:name=\"N2\"><number:number number:decimal-places=\"2\"/>"
        "</number:number-style>"
        "<style:style style:name=\"ce1\" style:family=\"table-cell\">"
        "<style:paragraph-properties fo:text-align=\"center\"/></style:style>"
        "<style:style style:name=\"ce2\" style:family=\"table-cell\" "
        "style:data-style-name=\"N2\"/>");
    // The cell styles align a title and give a number two decimal places; the float cell shows
    // "12.50" but the expected text is "12.5", so the reader takes office:value, not the paragraph
    // shown.
    QTest::newRow("ods cells with an alignment and a number format") << odsOf(
        odsTable("7A",
            "<table:table-row><table:table-cell table:style-name=\"ce1\" "
            "office:value-type=\"string\"><text:p>Class 7A</text:p></table:table-cell>"
            "</table:table-row><table:table-row>"
                + odsText("Ann Lee")
                + "<table:table-cell table:style-name=\"ce2\" office:value-type=\"float\" "
                  "office:value=\"12.5\"><text:p>12.50</text:p></table:table-cell>"
                  "</table:table-row>"),
        styles) << "7A: Class 7A / Ann Lee|12.5";
    // A1 holds an old array formula spilling over A1:A2, with A2 holding only its value; A3 holds
    // a dynamic array formula (cm="1") with a text result. All three saved values must be read,
    // and no formula text.
    QTest::newRow("xlsx array formulas, old and dynamic") << xlsxOf(
        { "<row r=\"1\"><c r=\"A1\"><f t=\"array\" ref=\"A1:A2\">ROW(1:2)</f>"
          "<v>1</v></c></row><row r=\"2\"><c r=\"A2\"><v>2</v></c></row>"
          "<row r=\"3\"><c r=\"A3\" cm=\"1\" t=\"str\"><f t=\"array\" ref=\"A3\">"
          "_xlfn.SORT(B1:B2)</f><v>Ann</v></c></row>" }) << "S1: 1 / 2 / Ann";
    // A plain inline string and one whose text sits in a run must both give their text.
    QTest::newRow("xlsx inline strings, as streaming writers write them")
        << xlsxOf({ "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>Ann</t></is></c>"
                    "<c r=\"B1\" t=\"inlineStr\"><is><r><t>Lee</t></r></is></c></row>" })
        << "S1: Ann|Lee";
    // The first <t> has xml:space="preserve", so its trailing space is kept and joins the bold run
    // as "Mary O'Neill".
    QTest::newRow("xlsx rich text: the plain text before a run kept")
        << xlsxOf({ "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c></row>" },
               { "<t xml:space=\"preserve\">Mary </t><r><rPr><b/></rPr><t>O'Neill</t></r>" })
        << "S1: Mary O'Neill";
    // The phonetic reading in <rPh> is left out; only the base text is kept.
    QTest::newRow("xlsx phonetic readings left out") << xlsxOf(
        { "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c></row>" },
        { "<t>山田</t><rPh sb=\"0\" eb=\"2\"><t>ヤマダ</t></rPh><phoneticPr fontId=\"1\"/>" })
                                                     << "S1: 山田";
    // "_x005F_" escapes the underscore that starts "_x0041_", so "Ann_x005F_x0041_" reads as
    // "Ann_x0041_"; an unescaped "_x0041_" is decoded, giving "Ann"; and "_x0000_" is kept as
    // written.
    QTest::newRow("xlsx escapes decoded")
        << xlsxOf({ "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\" t=\"s\"><v>1</v>"
                    "</c><c r=\"C1\" t=\"s\"><v>2</v></c></row>" },
               { "<t>Ann_x005F_x0041_</t>", "<t>_x0041_nn</t>", "<t>no_x0000_</t>" })
        << "S1: Ann_x0041_|Ann|no_x0000_";
    // Index 1 is an empty <si></si> and index 2 an <si> with an empty <t/>; both must read as
    // empty, so every <si> must count as an item even without text.
    QTest::newRow("xlsx empty shared string is empty, not the one before") << xlsxOf(
        { "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\" t=\"s\"><v>1</v>"
          "</c><c r=\"C1\" t=\"s\"><v>2</v></c><c r=\"D1\" t=\"s\"><v>3</v></c></row>" },
        { "<t>Ann</t>", "", "<t/>", "<t>end</t>" }) << "S1: Ann|||end";
    // With no r attributes, cells take the next column in their row and rows the next row: "a" in
    // A1, 2 in B1, "b" in A2.
    QTest::newRow("xlsx cells without references follow each other") << xlsxOf(
        { "<row><c t=\"inlineStr\"><is><t>a</t></is></c><c><v>2</v></c></row>"
          "<row><c t=\"inlineStr\"><is><t>b</t></is></c></row>" }) << "S1: a|2 / b";

    // One worksheet, shared strings and workbook part, reused by the next three rows, which differ
    // only in part names and relationships.
    const QByteArray sheetXml
        = worksheet("<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\"><v>7</v></c></row>");
    const QByteArray strings
        = QStringLiteral("<sst %1><si><t>Ann</t></si></sst>").arg(MainNs).toUtf8();
    const QByteArray book
        = QStringLiteral("<workbook %1><sheets><sheet name=\"Roll\" sheetId=\"1\" "
                         "r:id=\"rId1\"/></sheets></workbook>")
              .arg(MainNs)
              .toUtf8();
    // Every target starts with "/": it is taken from the package root, not from the folder of the
    // .rels part.
    QTest::newRow("xlsx absolute part names") << WorkbookFiles::zip({
        { "_rels/.rels", relationships({ { { "rId1", "officeDocument", "/xl/workbook.xml" } } }) },
        { "xl/workbook.xml", book },
        { "xl/_rels/workbook.xml.rels",
            relationships({ { "rId1", "worksheet", "/xl/worksheets/sheet1.xml" },
                { "rId2", "sharedStrings", "/xl/sharedStrings.xml" } }) },
        { "xl/worksheets/sheet1.xml", sheetXml },
        { "xl/sharedStrings.xml", strings },
    }) << "Roll: Ann|7";
    // The relationship says sharedStrings.xml but the part is SharedStrings.xml, so part names
    // must be matched regardless of case.
    QTest::newRow("xlsx shared strings named with a capital S") << WorkbookFiles::zip({
        { "_rels/.rels", relationships({ { { "rId1", "officeDocument", "xl/workbook.xml" } } }) },
        { "xl/workbook.xml", book },
        { "xl/_rels/workbook.xml.rels",
            relationships({ { "rId1", "worksheet", "worksheets/sheet1.xml" },
                { "rId2", "sharedStrings", "sharedStrings.xml" } }) },
        { "xl/worksheets/sheet1.xml", sheetXml },
        { "xl/SharedStrings.xml", strings },
    }) << "Roll: Ann|7";
    // Sheets moved in Excel keep their ids: the order is the workbook's,
    // each sheet's part found by its relationship.
    QTest::newRow("xlsx sheets by their relationships, not their ids") << WorkbookFiles::zip({
        { "_rels/.rels", relationships({ { { "rId1", "officeDocument", "xl/workbook.xml" } } }) },
        { "xl/workbook.xml",
            QStringLiteral("<workbook %1><sheets>"
                           "<sheet name=\"7B\" sheetId=\"3\" r:id=\"rId5\"/>"
                           "<sheet name=\"7A\" sheetId=\"1\" r:id=\"rId2\"/>"
                           "</sheets></workbook>")
                .arg(MainNs)
                .toUtf8() },
        { "xl/_rels/workbook.xml.rels",
            relationships({ { "rId2", "worksheet", "worksheets/sheet1.xml" },
                { "rId5", "worksheet", "worksheets/sheet2.xml" } }) },
        { "xl/worksheets/sheet1.xml",
            worksheet("<row r=\"1\"><c r=\"A1\" t=\"str\"><f>\"Ann\"</f><v>Ann</v></c></row>") },
        { "xl/worksheets/sheet2.xml",
            worksheet("<row r=\"1\"><c r=\"A1\" t=\"str\"><f>\"Bo\"</f><v>Bo</v></c></row>") },
    }) << "7B: Bo; 7A: Ann";

    // Two paragraphs in one cell become one text with a newline between them.
    QTest::newRow("ods two-line cell") << odsOf(odsTable("S",
        "<table:table-row><table:table-cell office:value-type=\"string\">"
        "<text:p>Ann</text:p><text:p>Lee</text:p></table:table-cell>"
        "</table:table-row>")) << "S: Ann\nLee";
    // Two rows of two x's, then 1,048,570 empty rows of 1024 empty cells; since the expected text
    // shows the x's, those empty rows must neither make the sheet count as too long nor hide the
    // rows before them.
    QTest::newRow("ods repeated rows and cells") << odsOf(odsTable("S",
        "<table:table-row table:number-rows-repeated=\"2\">"
        "<table:table-cell table:number-columns-repeated=\"2\" "
        "office:value-type=\"string\"><text:p>x</text:p></table:table-cell>"
        "</table:table-row><table:table-row "
        "table:number-rows-repeated=\"1048570\"><table:table-cell "
        "table:number-columns-repeated=\"1024\"/></table:table-row>"))
                                                 << "S: x|x / x|x";
    // <text:s text:c="2"/> gives two spaces and <text:tab/> a tab, span and link keep their text,
    // the annotation is dropped, and a ruby keeps its base but not its reading.
    QTest::newRow("ods spaces, tabs, links, a comment and a reading") << odsOf(odsTable("S",
        "<table:table-row><table:table-cell office:value-type=\"string\">"
        "<office:annotation><text:p>check</text:p></office:annotation>"
        "<text:p>Ann<text:s text:c=\"2\"/>Lee<text:tab/>"
        "<text:span>7</text:span><text:a>A</text:a></text:p>"
        "<text:p><text:ruby><text:ruby-base>山田</text:ruby-base>"
        "<text:ruby-text>やまだ</text:ruby-text></text:ruby></text:p>"
        "</table:table-cell></table:table-row>")) << "S: Ann  Lee\t7A\n山田";
    // office:string-value "Ann" wins over the paragraph "x", and a boolean shown as "WAHR" is read
    // from its value as "TRUE".
    QTest::newRow("ods formula's saved text and a boolean") << odsOf(odsTable("S",
        "<table:table-row><table:table-cell table:formula=\"of:=1\" "
        "office:value-type=\"string\" office:string-value=\"Ann\">"
        "<text:p>x</text:p></table:table-cell><table:table-cell "
        "office:value-type=\"boolean\" office:boolean-value=\"true\">"
        "<text:p>WAHR</text:p></table:table-cell></table:table-row>"))
                                                            << "S: Ann|TRUE";
    // Parts nobody reads are not checked: an office suite's empty settings
    // part, a Mac's resource forks.
    QTest::newRow("ods with an empty unread part and __MACOSX entries")
        << odsOf(odsTable("S", "<table:table-row>" + odsText("Ann") + "</table:table-row>"), {},
               { { "Configurations2/accelerator/current.xml", "" },
                   { "__MACOSX/._content.xml", QByteArray("\0\5\26\7\0\2\0\0Mac OS X", 16) } })
        << "S: Ann";
}

// Each a fault another reader had with real files: read as the teacher
// sees the sheet in the program that wrote it.
void TestWorkbookReader::readsWhatWritersWrite()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, sheets);
    const WorkbookRead read = m_reader.read(bytes);
    QVERIFY2(read.ok(), qPrintable(read.error));
    QCOMPARE(shown(read.sheets), sheets);
}

void TestWorkbookReader::readsDatesAsDates_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<WorkbookCell::Kind>("kind");
    using Kind = WorkbookCell::Kind;
    // A format starting with a digit, such as "14", is taken as a built-in format id; any other is
    // written as custom format 164, escaped for XML. cellXfs gets a default entry 0 and entry 1
    // with the format, which the cell uses through s="1"; more goes into the workbook part.
    const auto styled = [](const QString &value, const QString &format, const QString &more = {}) {
        const bool builtIn = !format.isEmpty() && format.at(0).isDigit();
        const QString formats = builtIn ? QString()
                                        : QStringLiteral("<numFmts count=\"1\"><numFmt "
                                                         "numFmtId=\"164\" formatCode=\"%1\"/>"
                                                         "</numFmts>")
                                              .arg(format.toHtmlEscaped());
        return xlsxOf(
            { QStringLiteral("<row r=\"1\"><c r=\"A1\" s=\"1\"><v>%1</v></c></row>").arg(value) },
            {},
            formats
                + QStringLiteral("<cellXfs count=\"2\"><xf numFmtId=\"0\"/><xf numFmtId=\"%1\" "
                                 "applyNumberFormat=\"1\"/></cellXfs>")
                      .arg(builtIn ? format : QStringLiteral("164")),
            more);
    };
    // 41032 under built-in format 14 is the date 2012-05-03.
    QTest::newRow("xlsx built-in date") << styled("41032", "14") << "2012-05-03" << Kind::Date;
    QTest::newRow("xlsx day first") << styled("41032", "dd/mm/yyyy") << "2012-05-03" << Kind::Date;
    // The fraction is the time of day: 41032.5 is noon of that day.
    QTest::newRow("xlsx date and time")
        << styled("41032.5", "yyyy-mm-dd hh:mm") << "2012-05-03T12:00:00" << Kind::Date;
    // 0.6045138889 days × 86400 is 52230 seconds: 14 hours, 30 minutes and 30 seconds.
    QTest::newRow("xlsx time of day")
        << styled("0.6045138889", "h:mm:ss") << "14:30:30" << Kind::Date;
    // With [h] hours do not wrap at a day: 1.5 days is 36 hours.
    QTest::newRow("xlsx span of hours") << styled("1.5", "[h]:mm:ss") << "36:00:00" << Kind::Date;
    QTest::newRow("xlsx before March 1900") << styled("1", "14") << "1900-01-01" << Kind::Date;
    // In the 1904 system 39570 is the same day as 41032 in the 1900 system: 41032 − 39570 = 1462
    // days.
    QTest::newRow("xlsx 1904 date system")
        << styled("39570", "14", "<workbookPr date1904=\"1\"/>") << "2012-05-03" << Kind::Date;
    // A t="d" cell holds an ISO date; its midnight time is dropped from the text.
    QTest::newRow("xlsx date cell") << xlsxOf({ "<row r=\"1\"><c r=\"A1\" t=\"d\">"
                                                "<v>2012-05-03T00:00:00</v></c></row>" })
                                    << "2012-05-03" << Kind::Date;
    // Letters of a date in quotes, escaped or in a colour are no date.
    QTest::newRow("xlsx quoted day") << styled("7", "\"Day \"0") << "7" << Kind::Number;
    QTest::newRow("xlsx colour and escaped letter")
        << styled("7", "[Red]0\\d") << "7" << Kind::Number;
    // A format with no date letters leaves a plain number.
    QTest::newRow("xlsx fraction format") << styled("7.25", "0.00") << "7.25" << Kind::Number;
    QTest::newRow("xlsx without a style") << xlsxOf({ "<row r=\"1\"><c r=\"A1\"><v>41032</v></c>"
                                                      "</row>" })
                                          << "41032" << Kind::Number;
    // Every OpenDocument case shows "shown" in its paragraph, which no expected text contains, so
    // the reader must take the value attributes.
    const auto odsCell = [](const QString &attributes) {
        return odsOf(odsTable("S",
            QStringLiteral("<table:table-row><table:table-cell %1><text:p>shown</text:p>"
                           "</table:table-cell></table:table-row>")
                .arg(attributes)));
    };
    QTest::newRow("ods date") << odsCell("office:value-type=\"date\" "
                                         "office:date-value=\"2012-05-03\"")
                              << "2012-05-03" << Kind::Date;
    QTest::newRow("ods date and time") << odsCell("office:value-type=\"date\" "
                                                  "office:date-value=\"2012-05-03T08:15:00\"")
                                       << "2012-05-03T08:15:00" << Kind::Date;
    // An ISO duration becomes hours, minutes and seconds, the hours not wrapping at 24.
    QTest::newRow("ods time") << odsCell("office:value-type=\"time\" "
                                         "office:time-value=\"PT27H17M54S\"")
                              << "27:17:54" << Kind::Date;
    // A percentage keeps its stored fraction, 0.25, not a shown "25%".
    QTest::newRow("ods percentage") << odsCell("office:value-type=\"percentage\" "
                                               "office:value=\"0.25\"")
                                    << "0.25" << Kind::Number;
}

void TestWorkbookReader::readsDatesAsDates()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QFETCH(WorkbookCell::Kind, kind);
    const WorkbookRead read = m_reader.read(bytes);
    QVERIFY2(read.ok(), qPrintable(read.error));
    const WorkbookCell cell = read.sheets.value(0).rows.value(0).value(0);
    QCOMPARE(cell.text, text);
    QCOMPARE(cell.kind, kind);
}

void TestWorkbookReader::marksHiddenAndChartSheets_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("marks");
    // Lists is hidden, Chart1's relationship leads to a chartsheet, and Macros is veryHidden while
    // sharing rId3 with 7A; the expected marks show veryHidden counts as hidden and the chart
    // sheet is still listed.
    QTest::newRow("xlsx") << WorkbookFiles::zip({
        { "_rels/.rels", relationships({ { { "rId1", "officeDocument", "xl/workbook.xml" } } }) },
        { "xl/workbook.xml",
            QStringLiteral("<workbook %1><sheets>"
                           "<sheet name=\"Lists\" sheetId=\"1\" state=\"hidden\" r:id=\"rId1\"/>"
                           "<sheet name=\"Chart1\" sheetId=\"2\" r:id=\"rId2\"/>"
                           "<sheet name=\"7A\" sheetId=\"3\" r:id=\"rId3\"/>"
                           "<sheet name=\"Macros\" sheetId=\"4\" state=\"veryHidden\" "
                           "r:id=\"rId3\"/></sheets></workbook>")
                .arg(MainNs)
                .toUtf8() },
        { "xl/_rels/workbook.xml.rels",
            relationships({ { "rId1", "worksheet", "worksheets/sheet1.xml" },
                { "rId2", "chartsheet", "chartsheets/sheet1.xml" },
                { "rId3", "worksheet", "worksheets/sheet2.xml" } }) },
        { "xl/worksheets/sheet1.xml", worksheet(QString()) },
        { "xl/chartsheets/sheet1.xml", "<chartsheet/>" },
        { "xl/worksheets/sheet2.xml", worksheet(QString()) },
    }) << "Lists hidden, Chart1 chart, 7A, Macros hidden";
    // replace() puts table:style-name="ta2" on the Lists table, and ta2 has table:display="false",
    // which the reader must read as hidden.
    QTest::newRow("ods") << odsOf(
        odsTable("Lists", QString()).replace("table:name", "table:style-name=\"ta2\" table:name")
            + odsTable("7A", QString()),
        "<style:style style:name=\"ta2\" style:family=\"table\"><style:table-properties "
        "table:display=\"false\"/></style:style>")
                         << "Lists hidden, 7A";
}

void TestWorkbookReader::marksHiddenAndChartSheets()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, marks);
    const WorkbookRead read = m_reader.read(bytes);
    QVERIFY2(read.ok(), qPrintable(read.error));
    QStringList got;
    for (const WorkbookSheet &sheet : read.sheets) {
        got.append(sheet.name + (sheet.hidden ? QStringLiteral(" hidden") : QString())
            + (sheet.chart ? QStringLiteral(" chart") : QString()));
    }
    QCOMPARE(got.join(QStringLiteral(", ")), marks);
}

void TestWorkbookReader::limitsRefuseOnlyTheirSheet_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("noteFarBelow");
    // 12,000 pupil rows in one sheet put it over the 10,000-row limit.
    QTest::newRow("xlsx, a whole school beside a class") << "xlsx" << 12'000 << false;
    QTest::newRow("ods, a whole school beside a class") << "ods" << 12'000 << false;
    // 5 pupil rows, blank rows up to index 10,498, then the note at index 10,499, which is row
    // 10,500: a few pupils and one far note still pass the limit.
    QTest::newRow("xlsx, a note in row 10,500") << "xlsx" << 5 << true;
    QTest::newRow("ods, a note in row 10,500") << "ods" << 5 << true;
}

// A sheet past the limits is refused with its reason; the workbook's other
// sheets are read as ever.
void TestWorkbookReader::limitsRefuseOnlyTheirSheet()
{
    QFETCH(QString, format);
    QFETCH(int, rows);
    QFETCH(bool, noteFarBelow);
    QList<QStringList> school;
    for (int i = 0; i < rows; ++i)
        school.append({ QStringLiteral("Pupil %1").arg(i), QStringLiteral("7A") });
    while (noteFarBelow && school.size() < 10'499)
        school.append(QStringList());
    if (noteFarBelow)
        school.append({ QStringLiteral("Checked by the office") });
    const QList<Sheet> sheets { { QStringLiteral("School"), school, {} },
        { QStringLiteral("7A"),
            { { QStringLiteral("Surname"), QStringLiteral("Forename") },
                { QStringLiteral("Lee"), QStringLiteral("Ann") } },
            {} } };
    const WorkbookRead read = m_reader.read(made(format, sheets));
    QVERIFY2(read.ok(), qPrintable(read.error));
    QCOMPARE(read.sheets.size(), 2);
    const WorkbookSheet &big = read.sheets.at(0);
    // The refusal sits on the sheet itself: the read succeeds, the big sheet has no rows, and the
    // class beside it is read with no refusal.
    QVERIFY2(big.refusal.contains(QLatin1String("more than 10,000 rows")), qPrintable(big.refusal));
    QVERIFY(big.rows.isEmpty());
    QVERIFY(read.sheets.at(1).refusal.isEmpty());
    QCOMPARE(texts(read.sheets.at(1).rows.value(1)), (QStringList { "Lee", "Ann" }));
}

// A sheet's part that unpacks to more than a part may is refused unread;
// the sheet beside it is read.
void TestWorkbookReader::oversizedSheetPartRefusesItsSheet()
{
    // MaxPartBytes spaces after the row push sheet1.xml over the part limit, yet they compress so
    // well that the file stays under 1 MiB, so the part limit refuses it rather than the file
    // limit.
    const QString padding(int(WorkbookReader::MaxPartBytes), u' ');
    const QByteArray bytes
        = xlsxOf({ QStringLiteral("<row r=\"1\"><c r=\"A1\"><v>1</v></c></row>") + padding,
            QStringLiteral("<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>Ann</t></is>"
                           "</c></row>") });
    QVERIFY(bytes.size() < 1024 * 1024);
    const WorkbookRead read = m_reader.read(bytes);
    QVERIFY2(read.ok(), qPrintable(read.error));
    QCOMPARE(read.sheets.size(), 2);
    QCOMPARE(read.sheets.at(0).refusal,
        QStringLiteral("The sheet “S1” is too large to be read as a class list."));
    // The refused sheet is still listed, with no rows, so it shows as "S1: ".
    QCOMPARE(shown(read.sheets), QStringLiteral("S1: ; S2: Ann"));
}

// The parts as a streaming writer packs them when it cannot know their
// sizes beforehand: every size and offset in the zip64 extension, the
// directory found through the zip64 end record.
QByteArray zip64(const QList<WorkbookFiles::Part> &parts)
{
    using WorkbookFiles::put16;
    using WorkbookFiles::put32;
    // Little-endian: the low 32 bits first, then the high 32.
    const auto put64 = [](QByteArray &out, quint64 v) {
        put32(out, quint32(v & 0xFFFFFFFF));
        put32(out, quint32(v >> 32));
    };
    QByteArray out;
    QByteArray directory;
    for (const WorkbookFiles::Part &part : parts) {
        const QByteArray stored = WorkbookFiles::rawDeflate(part.data);
        const QByteArray name = part.name.toUtf8();
        const quint64 offset = quint64(out.size());
        // A local header with version 45, no flags, deflate (method 8) and a zero time; both
        // 32-bit sizes are all ones, so a reader must take them from the extra field.
        put32(out, 0x04034b50);
        put16(out, 45);
        put16(out, 0);
        put16(out, 8);
        put32(out, 0);
        put32(out, WorkbookFiles::crc32(part.data));
        put32(out, 0xFFFFFFFF);
        put32(out, 0xFFFFFFFF);
        // The name length, then the extra field's length, 20: 4 bytes of id and size plus two
        // 8-byte sizes.
        put16(out, quint32(name.size()));
        put16(out, 20);
        out += name;
        // Extra field id 1 with 16 bytes of data: the unpacked size, then the packed size.
        put16(out, 1);
        put16(out, 16);
        put64(out, quint64(part.data.size()));
        put64(out, quint64(stored.size()));
        out += stored;

        // The directory entry repeats the sizes as all ones and adds the entry's offset as all
        // ones too.
        put32(directory, 0x02014b50);
        put16(directory, 45);
        put16(directory, 45);
        put16(directory, 0);
        put16(directory, 8);
        put32(directory, 0);
        put32(directory, WorkbookFiles::crc32(part.data));
        put32(directory, 0xFFFFFFFF);
        put32(directory, 0xFFFFFFFF);
        // Name length, then an extra field of 28 bytes: 4 of id and size plus three 8-byte values;
        // then zero comment length, disk, internal and external attributes.
        put16(directory, quint32(name.size()));
        put16(directory, 28);
        put16(directory, 0);
        put16(directory, 0);
        put16(directory, 0);
        put32(directory, 0);
        put32(directory, 0xFFFFFFFF);
        directory += name;
        // The directory's extra field: both sizes and the local header's offset, 24 bytes.
        put16(directory, 1);
        put16(directory, 24);
        put64(directory, quint64(part.data.size()));
        put64(directory, quint64(stored.size()));
        put64(directory, offset);
    }
    const quint64 directoryAt = quint64(out.size());
    out += directory;
    // The zip64 end record's offset, which the locator after it gives.
    const quint64 recordAt = quint64(out.size());
    put32(out, 0x06064b50);
    // 44 counts the record's bytes after this size field: two 2-byte versions, two 4-byte disk
    // numbers and four 8-byte values.
    put64(out, 44);
    put16(out, 45);
    put16(out, 45);
    put32(out, 0);
    put32(out, 0);
    put64(out, quint64(parts.size()));
    put64(out, quint64(parts.size()));
    put64(out, quint64(directory.size()));
    put64(out, directoryAt);
    // The locator: disk 0, the zip64 end record's offset, and 1 disk in all.
    put32(out, 0x07064b50);
    put32(out, 0);
    put64(out, recordAt);
    put32(out, 1);
    // The classic end record with every count, size and offset all ones, which sends a reader to
    // the zip64 record; its comment is empty.
    put32(out, 0x06054b50);
    put16(out, 0xFFFF);
    put16(out, 0xFFFF);
    put16(out, 0xFFFF);
    put16(out, 0xFFFF);
    put32(out, 0xFFFFFFFF);
    put32(out, 0xFFFFFFFF);
    put16(out, 0);
    return out;
}

// Read as any other archive: the zip64 fields are sizes like the others,
// and held to the same limits.
void TestWorkbookReader::readsZip64Archives()
{
    // Only content.xml, with no mimetype part, and it is still read as an OpenDocument
    // spreadsheet.
    const QList<WorkbookFiles::Part> parts {
        { QStringLiteral("content.xml"),
            odsContent(
                odsTable("7A", "<table:table-row>" + odsText("Ann Lee") + "</table:table-row>")) },
    };
    const WorkbookRead read = m_reader.read(zip64(parts));
    QVERIFY2(read.ok(), qPrintable(read.error));
    QCOMPARE(shown(read.sheets), QStringLiteral("7A: Ann Lee"));

    // 40 MiB of spaces with its sizes in the zip64 fields must meet the same unpacked-size limit
    // as an ordinary archive; only the message is checked.
    const WorkbookRead bomb = m_reader.read(
        zip64({ { QStringLiteral("content.xml"), QByteArray(40 * 1024 * 1024, ' ') } }));
    QVERIFY2(bomb.error.contains(QLatin1String("unpacks to far more")), qPrintable(bomb.error));
}

QTEST_GUILESS_MAIN(TestWorkbookReader)
#include "tst_workbookreader.moc"

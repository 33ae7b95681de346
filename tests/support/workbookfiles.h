/*
 * Builds small spreadsheet files in memory for tests, as byte arrays ready to write to disk or
 * hand to a reader. xlsx() and ods() turn a list of Sheet values into the XML parts each format
 * needs, one cell at a time through xlsxCell() and odsCell(), and pass those parts as Part values
 * to zip(). zip() writes each part behind a local header, then a central directory and an end
 * record, using crc32(), rawDeflate(), put16() and put32(). A part can be stored or deflated and
 * can claim a false unpacked size, so tests can also build broken archives.
 */
#pragma once

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>

// Small .xlsx and .ods workbooks made by the tests themselves, written as
// an office suite writes them: a zip archive of XML parts. Cells are given
// as texts; a text starting "=" is written as a formula whose saved value
// follows the "=" after a "|" (=A1&B1|Ann Lee); "#d:2012-05-03" is a date
// cell and "#n:42" a number cell.

namespace WorkbookFiles {

// One worksheet. In xlsx() the text at row r, position c becomes the cell columnName(c) + (r + 1);
// ods() writes the texts by position.
struct Sheet {
    QString name;
    QList<QStringList> rows;
    // Merged ranges in the sheet's own notation, e.g. "A1:C1".
    QStringList merged;
};

// One archive entry. name is its path inside the archive, data its unpacked bytes, and deflate
// chooses method 8 (compressed) over method 0 (stored).
struct Part {
    QString name;
    QByteArray data;
    bool deflate = true;
    // When not negative, the unpacked size the archive claims instead of
    // the true one: how a zip bomb hides.
    qint64 claimedSize = -1;
};

// The CRC-32 of the unpacked bytes, as zip headers hold it. The 256-entry table is built once, on
// the first call, by the lambda that initialises the function-local static. After that each byte
// costs one table lookup. The register starts as all ones and is inverted at the end.
inline quint32 crc32(const QByteArray &data)
{
    static const auto table = [] {
        std::array<quint32, 256> t {};
        for (quint32 i = 0; i < 256; ++i) {
            quint32 c = i;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : data)
        crc = table[(crc ^ quint8(byte)) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

// Appends the low 16 bits of v, least significant byte first, as zip fields are laid out. Higher
// bits are dropped, so put16(out, 0x12345) writes 45 23.
inline void put16(QByteArray &out, quint32 v)
{
    out.append(char(v & 0xFF));
    out.append(char((v >> 8) & 0xFF));
}

// Low half first, so put32(out, 0x12345678) appends 78 56 34 12.
inline void put32(QByteArray &out, quint32 v)
{
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

// qCompress gives a zlib stream behind a 4-byte length: the raw deflate
// data a zip holds lies between the 2-byte zlib header and the checksum.
inline QByteArray rawDeflate(const QByteArray &data)
{
    const QByteArray z = qCompress(data, 6);
    // The 6 skipped bytes are the 4-byte length plus the 2-byte zlib header, and the 10 removed in
    // all add the 4-byte trailing checksum. A 30-byte qCompress result yields the 20 bytes from
    // offset 6.
    return z.mid(6, z.size() - 10);
}

inline QByteArray zip(const QList<Part> &parts)
{
    QByteArray out;
    QByteArray directory;
    // Each part goes twice: once into out as a local header plus its data, and once into directory
    // as an entry that points back through offset. directory is appended only after all parts.
    for (const Part &part : parts) {
        const QByteArray stored = part.deflate ? rawDeflate(part.data) : part.data;
        const QByteArray name = part.name.toUtf8();
        // The size fields take claimedSize when it is set. The CRC still comes from the real data
        // and the compressed size from the real stored bytes, so only the unpacked size lies.
        const quint32 size
            = quint32(part.claimedSize >= 0 ? part.claimedSize : qint64(part.data.size()));
        const quint32 offset = quint32(out.size());
        const quint32 crc = crc32(part.data);
        const quint16 method = part.deflate ? 8 : 0;
        // Local header: signature, version, zero flags, method, a zero time and date, CRC, stored
        // size, unpacked size, name length and a zero extra length. The name and the stored bytes
        // follow.
        put32(out, 0x04034b50);
        put16(out, 20);
        put16(out, 0);
        put16(out, method);
        put32(out, 0);
        put32(out, crc);
        put32(out, quint32(stored.size()));
        put32(out, size);
        put16(out, quint32(name.size()));
        put16(out, 0);
        out += name;
        out += stored;

        // The directory entry repeats those fields after two version fields. It also carries zero
        // comment length, disk, attributes and external attributes, plus offset, where this part's
        // local header starts.
        put32(directory, 0x02014b50);
        put16(directory, 20);
        put16(directory, 20);
        put16(directory, 0);
        put16(directory, method);
        put32(directory, 0);
        put32(directory, crc);
        put32(directory, quint32(stored.size()));
        put32(directory, size);
        put16(directory, quint32(name.size()));
        put16(directory, 0);
        put16(directory, 0);
        put16(directory, 0);
        put16(directory, 0);
        put32(directory, 0);
        put32(directory, offset);
        directory += name;
    }
    // directoryAt equals the total length of all local entries. The end record gives the entry
    // count twice, the directory's length and its start, then a zero comment length. Counts are
    // 16-bit and sizes 32-bit, so put16/put32 cut off larger values.
    const quint32 directoryAt = quint32(out.size());
    out += directory;
    put32(out, 0x06054b50);
    put16(out, 0);
    put16(out, 0);
    put16(out, quint32(parts.size()));
    put16(out, quint32(parts.size()));
    put32(out, quint32(directory.size()));
    put32(out, directoryAt);
    put16(out, 0);
    return out;
}

inline QString escaped(const QString &text)
{
    // Escapes &, <, > and ", so the result can go both in element text and in a double-quoted
    // attribute.
    return text.toHtmlEscaped();
}

inline QString columnName(int col)
{
    QString name;
    // Counts in base 26 with no zero digit. For col 27, c = 28 gives (28 - 1) % 26 = 1, the letter
    // B. Then c = 27 / 26 = 1 prepends A, giving "AB". Col 0 gives "A".
    for (int c = col + 1; c > 0; c = (c - 1) / 26)
        name.prepend(QChar(u'A' + (c - 1) % 26));
    return name;
}

inline QString xlsxCell(const QString &ref, const QString &value, QStringList &strings)
{
    // The multi-argument arg() fills %1 with ref, %2 with the formula, %3 with the saved value and
    // %4 with the type. "=A1&B1|Ann Lee" gives formula A1&B1 and saved "Ann Lee". That is no
    // number, so the cell gets t="str", while "=1+1|2" stays a plain numeric cell. section(u'|',
    // 1) keeps everything after the first '|', so a saved text may contain '|' itself.
    if (value.startsWith(u'=')) {
        const QString formula = value.section(u'|', 0, 0).mid(1);
        const QString saved = value.section(u'|', 1);
        bool number = false;
        saved.toDouble(&number);
        return QStringLiteral("<c r=\"%1\"%4><f>%2</f><v>%3</v></c>")
            .arg(ref, escaped(formula), escaped(saved),
                number ? QString() : QStringLiteral(" t=\"str\""));
    }
    // The number text is written as given, unescaped.
    if (value.startsWith(QLatin1String("#n:")))
        return QStringLiteral("<c r=\"%1\"><v>%2</v></c>").arg(ref, value.mid(3));
    if (value.startsWith(QLatin1String("#d:"))) {
        // A date is a serial number with a date format; without styles it
        // is a plain number, as a school system's export often leaves it.
        const qint64 serial
            = QDate(1899, 12, 30).daysTo(QDate::fromString(value.mid(3), Qt::ISODate));
        // The serial counts days from 1899-12-30, so "#d:2012-05-03" is written as 41032.
        return QStringLiteral("<c r=\"%1\"><v>%2</v></c>").arg(ref).arg(serial);
    }
    // Every text cell adds an entry, even a repeat, so its index is always the last one. The count
    // and uniqueCount written later are therefore the same number.
    strings.append(value);
    return QStringLiteral("<c r=\"%1\" t=\"s\"><v>%2</v></c>").arg(ref).arg(strings.size() - 1);
}

inline QByteArray xlsx(const QList<Sheet> &sheets)
{
    QStringList strings;
    QList<Part> parts;
    QString types = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
        "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
        "<Default Extension=\"rels\" ContentType=\"application/"
        "vnd.openxmlformats-package.relationships+xml\"/>"
        "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
        "<Override PartName=\"/xl/workbook.xml\" ContentType=\"application/"
        "vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>"
        "<Override PartName=\"/xl/sharedStrings.xml\" ContentType=\"application/"
        "vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml\"/>");
    QString workbookSheets;
    QString relations;
    // Sheet i, counted from 0, becomes xl/worksheets/sheet(i+1).xml with sheetId and relationship
    // id rId(i+1). The shared strings take the next id after the last sheet, as at 276.
    for (int i = 0; i < sheets.size(); ++i) {
        const Sheet &sheet = sheets.at(i);
        QString data;
        for (int r = 0; r < sheet.rows.size(); ++r) {
            data += QStringLiteral("<row r=\"%1\">").arg(r + 1);
            for (int c = 0; c < sheet.rows.at(r).size(); ++c) {
                const QString value = sheet.rows.at(r).at(c);
                // An empty text writes no <c>, but later cells keep their letters because their
                // refs come from c.
                if (!value.isEmpty())
                    data += xlsxCell(columnName(c) + QString::number(r + 1), value, strings);
            }
            data += QStringLiteral("</row>");
        }
        QString merged;
        if (!sheet.merged.isEmpty()) {
            merged = QStringLiteral("<mergeCells count=\"%1\">").arg(sheet.merged.size());
            for (const QString &range : sheet.merged)
                merged += QStringLiteral("<mergeCell ref=\"%1\"/>").arg(range);
            merged += QStringLiteral("</mergeCells>");
        }
        const QString xml = QStringLiteral(
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
            "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
            "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
            "<sheetData>%1</sheetData>%2</worksheet>")
                                .arg(data, merged);
        // Worksheets are gathered apart and appended after the fixed parts at 315, so the content
        // types entry is the first in the archive.
        parts.append({ QStringLiteral("xl/worksheets/sheet%1.xml").arg(i + 1), xml.toUtf8() });
        types += QStringLiteral("<Override PartName=\"/xl/worksheets/sheet%1.xml\" "
                                "ContentType=\"application/"
                                "vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>")
                     .arg(i + 1);
        workbookSheets += QStringLiteral("<sheet name=\"%1\" sheetId=\"%2\" r:id=\"rId%2\"/>")
                              .arg(escaped(sheet.name))
                              .arg(i + 1);
        relations += QStringLiteral(
            "<Relationship Id=\"rId%1\" Type=\"http://schemas.openxmlformats.org/officeDocument/"
            "2006/relationships/worksheet\" Target=\"worksheets/sheet%1.xml\"/>")
                         .arg(i + 1);
    }
    relations += QStringLiteral(
        "<Relationship Id=\"rId%1\" Type=\"http://schemas.openxmlformats.org/officeDocument/"
        "2006/relationships/sharedStrings\" Target=\"sharedStrings.xml\"/>")
                     .arg(sheets.size() + 1);
    types += QStringLiteral("</Types>");
    QString shared
        = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                         "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                         "count=\"%1\" uniqueCount=\"%1\">")
              .arg(strings.size());
    // Every kept string is escaped here and written with xml:space="preserve" so leading and
    // trailing spaces survive.
    for (const QString &s : std::as_const(strings))
        shared += QStringLiteral("<si><t xml:space=\"preserve\">%1</t></si>").arg(escaped(s));
    shared += QStringLiteral("</sst>");

    QList<Part> all {
        { QStringLiteral("[Content_Types].xml"), types.toUtf8() },
        { QStringLiteral("_rels/.rels"),
            QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                       "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/"
                       "relationships\"><Relationship Id=\"rId1\" "
                       "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                       "relationships/officeDocument\" Target=\"xl/workbook.xml\"/>"
                       "</Relationships>") },
        { QStringLiteral("xl/workbook.xml"),
            QStringLiteral(
                "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                "relationships\"><sheets>%1</sheets></workbook>")
                .arg(workbookSheets)
                .toUtf8() },
        { QStringLiteral("xl/_rels/workbook.xml.rels"),
            (QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                            "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/"
                            "2006/relationships\">")
                + relations + QStringLiteral("</Relationships>"))
                .toUtf8() },
        { QStringLiteral("xl/sharedStrings.xml"), shared.toUtf8() },
    };
    all += parts;
    return zip(all);
}

inline QString odsCell(const QString &value)
{
    // An empty text still writes a cell, because ODS places cells by position in the row.
    if (value.isEmpty())
        return QStringLiteral("<table:table-cell/>");
    if (value.startsWith(u'=')) {
        // Formulas get the "of:=" prefix. The saved value becomes a float or a string value by
        // whether it parses as a double, as in xlsxCell().
        const QString formula = value.section(u'|', 0, 0).mid(1);
        const QString saved = value.section(u'|', 1);
        bool number = false;
        saved.toDouble(&number);
        if (number)
            return QStringLiteral("<table:table-cell table:formula=\"of:=%1\" "
                                  "office:value-type=\"float\" office:value=\"%2\">"
                                  "<text:p>%2</text:p></table:table-cell>")
                .arg(escaped(formula), escaped(saved));
        return QStringLiteral("<table:table-cell table:formula=\"of:=%1\" "
                              "office:value-type=\"string\" office:string-value=\"%2\">"
                              "<text:p>%2</text:p></table:table-cell>")
            .arg(escaped(formula), escaped(saved));
    }
    // Number and date texts are written unescaped. A date keeps its ISO text as the date value,
    // with no serial.
    if (value.startsWith(QLatin1String("#n:")))
        return QStringLiteral("<table:table-cell office:value-type=\"float\" "
                              "office:value=\"%1\"><text:p>%1</text:p></table:table-cell>")
            .arg(value.mid(3));
    if (value.startsWith(QLatin1String("#d:")))
        return QStringLiteral("<table:table-cell office:value-type=\"date\" "
                              "office:date-value=\"%1\"><text:p>%1</text:p></table:table-cell>")
            .arg(value.mid(3));
    return QStringLiteral("<table:table-cell office:value-type=\"string\"><text:p>%1</text:p>"
                          "</table:table-cell>")
        .arg(escaped(value));
}

// Merged ranges are written as ODS writes them: the first cell spans, the
// covered cells follow empty.
inline int odsSpan(const Sheet &sheet, int row, int col, int &rows)
{
    for (const QString &range : sheet.merged) {
        const QString first = range.section(u':', 0, 0);
        const QString last = range.section(u':', 1, 1);
        // colOf reads the first letter alone, so ranges are expected within columns A to Z. rowOf
        // reads the digits after it. For "A1:C2" at row 0, col 0, rows becomes 2 and the result is
        // 3. A cell that starts no range gets 0, and rows is left as it was.
        const auto colOf = [](const QString &ref) { return ref.at(0).unicode() - u'A'; };
        const auto rowOf = [](const QString &ref) { return ref.mid(1).toInt() - 1; };
        if (rowOf(first) == row && colOf(first) == col) {
            rows = rowOf(last) - rowOf(first) + 1;
            return colOf(last) - colOf(first) + 1;
        }
    }
    return 0;
}

inline QByteArray ods(const QList<Sheet> &sheets)
{
    QString tables;
    for (const Sheet &sheet : sheets) {
        tables += QStringLiteral("<table:table table:name=\"%1\">").arg(escaped(sheet.name));
        for (int r = 0; r < sheet.rows.size(); ++r) {
            tables += QStringLiteral("<table:table-row>");
            for (int c = 0; c < sheet.rows.at(r).size(); ++c) {
                QString cell = odsCell(sheet.rows.at(r).at(c));
                int spanRows = 1;
                // spanRows is read only when a range starts here. The replace puts both span
                // attributes into the opening tag, which also matches the self-closing tag of an
                // empty cell.
                if (const int spanCols = odsSpan(sheet, r, c, spanRows); spanCols > 0) {
                    cell.replace(QLatin1String("<table:table-cell"),
                        QStringLiteral("<table:table-cell table:number-columns-spanned=\"%1\" "
                                       "table:number-rows-spanned=\"%2\"")
                            .arg(spanCols)
                            .arg(spanRows));
                }
                tables += cell;
            }
            tables += QStringLiteral("</table:table-row>");
        }
        tables += QStringLiteral("</table:table>");
    }
    const QString content
        = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                         "<office:document-content "
                         "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
                         "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
                         "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" "
                         "office:version=\"1.2\"><office:body><office:spreadsheet>%1"
                         "</office:spreadsheet></office:body></office:document-content>")
              .arg(tables);
    // mimetype goes first and stored (deflate false), as ODF expects to find it as plain bytes at
    // the start of the archive. The manifest and content.xml are deflated by default.
    return zip({
        { QStringLiteral("mimetype"), QByteArray("application/vnd.oasis.opendocument.spreadsheet"),
            false },
        { QStringLiteral("META-INF/manifest.xml"),
            QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                       "<manifest:manifest xmlns:manifest=\"urn:oasis:names:tc:opendocument:"
                       "xmlns:manifest:1.0\" manifest:version=\"1.2\">"
                       "<manifest:file-entry manifest:full-path=\"/\" manifest:media-type="
                       "\"application/vnd.oasis.opendocument.spreadsheet\"/>"
                       "<manifest:file-entry manifest:full-path=\"content.xml\" "
                       "manifest:media-type=\"text/xml\"/></manifest:manifest>") },
        { QStringLiteral("content.xml"), content.toUtf8() },
    });
}

} // namespace WorkbookFiles

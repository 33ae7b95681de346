/*
 * Reads an xlsx workbook in a fixed order. workbookPath follows the package's top relationships to
 * the workbook part. readWorkbook loads the styles, the date system, the sheet list and then the
 * shared strings. read then passes each listed sheet through readSheet, readSheetData and readCell
 * into a SheetBuilder. m_strings and m_styles are filled during readWorkbook and only looked up
 * when cells become text, so sheets must be read after it. Every part comes through WorkbookParts,
 * whose size budget covers the whole read, and one cell budget is shared by all sheets.
 */
#include "core/names/xlsxreader.h"

#include "core/names/sheetbuilder.h"
#include "core/names/workbookreader.h"
#include "core/names/xmlattributes.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QXmlStreamReader>

namespace {

using XmlAttributes::value;

QString damagedText()
{
    return QCoreApplication::translate(
        "XlsxReader", "The file is not a workbook that can be read: a part of it is damaged.");
}

// The limits are shown in whole megabytes: the constants divide to 32 and 8.
QString tooLargeText()
{
    return QCoreApplication::translate("XlsxReader",
        "The workbook unpacks to far more than any class list needs (over %1 MB in all, or "
        "one part over %2 MB): it may be made to fill the computer's memory.")
        .arg(WorkbookReader::MaxUnpackedBytes / (1024 * 1024))
        .arg(WorkbookReader::MaxPartBytes / (1024 * 1024));
}

// Only the segment after the last "/" is compared, ignoring case, so a type ending in
// "/relationships/styles" matches "styles" whatever namespace comes before it.
bool typeIs(const QString &type, QLatin1StringView last)
{
    return type.endsWith(u'/' + QString(last), Qt::CaseInsensitive);
}

// The relationship id of a <sheet>: r:id in the relationships namespace,
// whatever its prefix.
QString relationId(const QXmlStreamReader &xml)
{
    // The first attribute named id that has any namespace wins; a sheet with only an unprefixed id
    // falls back to that one.
    for (const QXmlStreamAttribute &attribute : xml.attributes()) {
        if (attribute.name() == QLatin1String("id") && !attribute.namespaceUri().isEmpty())
            return attribute.value().toString();
    }
    return value(xml, QLatin1String("id"));
}

// "BC12" as a zero-based row and column; -1 where a part is missing.
void parseReference(const QString &ref, qint64 &row, qint64 &col)
{
    // Letters count in base 26 with A as 1, and lowercase counts the same: "BC" is 2*26+3 = 55, so
    // column 54, and "12" gives row 11. Once c passes a million the loop stops taking letters, so
    // c cannot overflow; the letters left over then make the number fail and the row -1.
    qint64 c = 0;
    qsizetype i = 0;
    for (; i < ref.size() && ref.at(i).isLetter() && c <= 1'000'000; ++i)
        c = c * 26 + (ref.at(i).toUpper().unicode() - u'A' + 1);
    // A reference with no digits ("A") gives row -1, one with no letters ("12") gives column -1,
    // and an empty one gives both.
    bool ok = false;
    const qint64 r = ref.mid(i).toLongLong(&ok);
    col = c - 1;
    row = ok && r > 0 ? r - 1 : -1;
}

} // namespace

XlsxReader::XlsxReader(WorkbookParts &parts)
    : m_parts(parts)
{
}

// Characters that can stand in a text are decoded; the escape of a control
// character or a non-character is kept as written, as a spreadsheet shows
// it (_x0000_ is no name's character).
QString XlsxReader::decodeEscapes(const QString &text)
{
    // Text without "_x" cannot hold an escape and is returned as it is.
    if (!text.contains(QLatin1String("_x")))
        return text;
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // The window is seven characters: "_x", four hex digits, "_". "_x000D_" becomes a carriage
        // return and "_x005F_" a "_". "_x0000_", surrogate halves and 0xFFFE or 0xFFFF fail the
        // shown test and are copied one character at a time.
        if (text.at(i) == u'_' && i + 6 < text.size() && text.at(i + 1) == u'x'
            && text.at(i + 6) == u'_') {
            bool ok = false;
            const uint code = QStringView(text).mid(i + 2, 4).toUInt(&ok, 16);
            const bool shown = code == u'\t' || code == u'\n' || code == u'\r'
                || (code >= 0x20 && code < 0xD800) || (code > 0xDFFF && code < 0xFFFE);
            if (ok && shown) {
                out.append(QChar(char16_t(code)));
                // This skips the rest of the escape; the loop's ++i then passes its closing "_".
                i += 6;
                continue;
            }
        }
        out.append(text.at(i));
    }
    return out;
}

QString XlsxReader::richText(QXmlStreamReader &xml)
{
    QString text;
    // depth counts the element the reader stands on as 1. Children not handled below, such as a
    // run and its properties, raise depth, and the loop ends on the end tag that brings it back to
    // 0. Each <t> is read through its own end tag, so it leaves depth unchanged; phonetic elements
    // are skipped whole.
    int depth = 1;
    while (depth > 0 && !xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::EndElement) {
            --depth;
        } else if (token == QXmlStreamReader::StartElement) {
            if (xml.name() == QLatin1String("rPh") || xml.name() == QLatin1String("phoneticPr"))
                xml.skipCurrentElement();
            else if (xml.name() == QLatin1String("t"))
                text += xml.readElementText(QXmlStreamReader::IncludeChildElements);
            else
                ++depth;
        }
    }
    // Escapes are decoded once, on the text of all runs joined.
    return decodeEscapes(text);
}

// A part's relationships, keyed by id, their targets made paths inside the
// archive. External targets (a hyperlink's address) are left out.
QHash<QString, XlsxReader::Relation> XlsxReader::relations(const QString &part, bool *found)
{
    // A part's relationships live in a _rels folder beside it: "xl/workbook.xml" gives
    // "xl/_rels/workbook.xml.rels", and an empty part name gives the package's "_rels/.rels".
    const qsizetype slash = part.lastIndexOf(u'/');
    const QString relsPath = part.left(slash + 1) + QStringLiteral("_rels/") + part.mid(slash + 1)
        + QStringLiteral(".rels");
    const WorkbookParts::Part rels = m_parts.read(relsPath);
    // A missing rels part comes back with empty data, so the loop finds nothing and the hash is
    // empty. Only found tells that case apart from a part that lists no relationships.
    if (found)
        *found = rels.status == WorkbookParts::Status::Read;
    QHash<QString, Relation> out;
    QXmlStreamReader xml(rels.data);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement
            || xml.name() != QLatin1String("Relationship"))
            continue;
        if (value(xml, QLatin1String("TargetMode"))
                .compare(QLatin1String("External"), Qt::CaseInsensitive)
            == 0)
            continue;
        // Targets resolve against the part's own folder; when an Id is repeated, the last one is
        // kept.
        out.insert(value(xml, QLatin1String("Id")),
            { value(xml, QLatin1String("Type")),
                WorkbookParts::resolve(part, value(xml, QLatin1String("Target"))) });
    }
    return out;
}

QString XlsxReader::workbookPath()
{
    const auto top = relations(QString());
    // The first officeDocument target the archive holds is used; when none is found, the usual
    // place is assumed.
    for (const Relation &relation : top) {
        if (typeIs(relation.type, QLatin1String("officeDocument"))
            && m_parts.contains(relation.target))
            return relation.target;
    }
    return QStringLiteral("xl/workbook.xml");
}

// The sheets in the workbook's order, with the strings and styles their
// cells refer to; an error when there is no workbook to read.
QString XlsxReader::readWorkbook(const QString &path, QList<SheetEntry> &sheets)
{
    // A binary workbook's main part ends in .bin, and it is refused by name before anything is
    // unpacked.
    if (path.endsWith(QLatin1String(".bin"), Qt::CaseInsensitive)) {
        return QCoreApplication::translate("XlsxReader",
            "The file is an Excel binary workbook (.xlsb), which cannot be read here. Open it "
            "in your spreadsheet program and save it as an Excel workbook (.xlsx), then import "
            "that file.");
    }
    const WorkbookParts::Part part = m_parts.read(path);
    if (part.status == WorkbookParts::Status::TooLarge)
        return tooLargeText();
    if (part.status != WorkbookParts::Status::Read)
        return QCoreApplication::translate("XlsxReader",
            "The file is packed like an Excel workbook, but its list of sheets is missing "
            "or damaged.");
    bool relationsFound = false;
    const QHash<QString, Relation> relations = this->relations(path, &relationsFound);
    // Only a too-large styles part refuses the workbook. A missing or damaged one leaves its data
    // empty, so XlsxStyles::read finds no cell formats.
    const WorkbookParts::Part stylePart = m_parts.read(relatedPart(relations,
        QLatin1String("styles"), WorkbookParts::resolve(path, QStringLiteral("styles.xml"))));
    if (stylePart.status == WorkbookParts::Status::TooLarge)
        return tooLargeText();
    m_styles = XlsxStyles::read(stylePart.data);

    QXmlStreamReader xml(part.data);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("workbookPr")) {
            // The date system is set after m_styles was replaced above, because XlsxStyles::read
            // returns a fresh object that would drop the setting.
            const QString from1904 = value(xml, QLatin1String("date1904"));
            m_styles.setFrom1904(
                from1904 == QLatin1String("1") || from1904 == QLatin1String("true"));
        } else if (xml.name() == QLatin1String("sheet")) {
            // The count is checked before appending, so 100 sheets pass and the 101st refuses the
            // workbook.
            if (sheets.size() >= WorkbookReader::MaxSheets) {
                return QCoreApplication::translate(
                    "XlsxReader", "The workbook has more than %1 sheets, more than any class list.")
                    .arg(WorkbookReader::MaxSheets);
            }
            // An id with no relationship gives an empty type and target. Any state other than
            // empty or "visible" (such as "hidden" or "veryHidden") marks the sheet hidden.
            const Relation relation = relations.value(relationId(xml));
            const QString state = value(xml, QLatin1String("state"));
            sheets.append({ value(xml, QLatin1String("name")), relation.target,
                !state.isEmpty() && state != QLatin1String("visible"),
                typeIs(relation.type, QLatin1String("chartsheet")) });
        }
    }
    if (xml.hasError())
        return damagedText();
    // Without a relationships part no sheet has a path, so the whole workbook is refused rather
    // than every sheet in turn.
    if (!sheets.isEmpty() && !relationsFound)
        return QCoreApplication::translate("XlsxReader",
            "The workbook cannot be read: it does not say where its sheets are (a part "
            "of it is missing).");
    // The shared strings are read last, and their result, empty or an error sentence, becomes the
    // workbook's.
    return readSharedStrings(relatedPart(relations, QLatin1String("sharedStrings"),
        WorkbookParts::resolve(path, QStringLiteral("sharedStrings.xml"))));
}

// The part of the given type the workbook's relationships name, when the
// archive holds it; otherwise where writers put it.
QString XlsxReader::relatedPart(
    const QHash<QString, Relation> &relations, QLatin1StringView type, const QString &usual) const
{
    for (const Relation &relation : relations) {
        if (typeIs(relation.type, type) && m_parts.contains(relation.target))
            return relation.target;
    }
    return usual;
}

// A workbook of numbers only, or of inline strings, has no shared strings.
QString XlsxReader::readSharedStrings(const QString &path)
{
    const WorkbookParts::Part part = m_parts.read(path);
    if (part.status == WorkbookParts::Status::TooLarge)
        return tooLargeText();
    if (part.status == WorkbookParts::Status::Damaged)
        return damagedText();
    // A workbook with no shared strings part is not an error; cells that name a string index then
    // get empty text.
    if (part.status == WorkbookParts::Status::Missing)
        return QString();
    QXmlStreamReader xml(part.data);
    while (!xml.atEnd()) {
        // Each <si> appends one entry, so index n finds the nth string; richText leaves the reader
        // on </si>.
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("si"))
            m_strings.append(richText(xml));
    }
    return xml.hasError() ? damagedText() : QString();
}

WorkbookCell XlsxReader::readCell(QXmlStreamReader &xml, const QString &type, int style)
{
    QString saved;
    QString inlineText;
    bool hasInline = false;
    // Children are consumed until the first end tag, which is the cell's own. <v> is read through
    // its end, <is> is left on its end by richText, and any other child, such as a formula, is
    // skipped whole.
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::EndElement)
            break;
        if (token != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("v")) {
            saved = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (xml.name() == QLatin1String("is")) {
            inlineText = richText(xml);
            hasInline = true;
        } else {
            xml.skipCurrentElement();
        }
    }
    using Kind = WorkbookCell::Kind;
    if (type == QLatin1String("inlineStr"))
        return { hasInline ? inlineText : saved, Kind::Text };
    if (type == QLatin1String("s")) {
        bool ok = false;
        // A shared-string index such as " 3 " picks m_strings[3]; an index that does not parse, or
        // is out of range, gives empty text through value().
        const qsizetype index = saved.trimmed().toLongLong(&ok);
        return { ok ? m_strings.value(index) : QString(), Kind::Text };
    }
    // Formula strings and error values keep their saved text, with escapes decoded.
    if (type == QLatin1String("str") || type == QLatin1String("e"))
        return { decodeEscapes(saved), Kind::Text };
    if (type == QLatin1String("b")) {
        const QString b = saved.trimmed();
        if (b.isEmpty())
            return {};
        // "1" or "true" in any case shows as TRUE, and any other non-empty value as FALSE.
        const bool yes
            = b == QLatin1String("1") || b.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
        return { yes ? QStringLiteral("TRUE") : QStringLiteral("FALSE"), Kind::Boolean };
    }
    if (type == QLatin1String("d")) {
        // A full ISO date-time goes through dateText, and a date alone is rewritten in ISO form.
        // Text that parses as neither is kept as saved, still marked as a date.
        const QDateTime when = QDateTime::fromString(saved.trimmed(), Qt::ISODate);
        if (when.isValid())
            return { SheetBuilder::dateText(when), Kind::Date };
        const QDate date = QDate::fromString(saved.trimmed(), Qt::ISODate);
        return { date.isValid() ? date.toString(Qt::ISODate) : saved, Kind::Date };
    }
    if (hasInline)
        return { inlineText, Kind::Text };
    bool ok = false;
    const double number = saved.trimmed().toDouble(&ok);
    // An empty or non-numeric <v> stays as text, so a cell with no value gives "". A number goes
    // to the styles to be shown as a number, date, time or duration.
    if (!ok)
        return { saved, Kind::Text };
    return m_styles.cell(number, style);
}

// Rows and cells in the order written; a row or cell without its reference
// follows the one before it, as some writers leave them out.
void XlsxReader::readSheetData(QXmlStreamReader &xml, SheetBuilder &sheet)
{
    // Both start at -1, so a first row or cell without a reference lands at 0.
    qint64 row = -1;
    qint64 col = -1;
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::EndElement && xml.name() == QLatin1String("sheetData"))
            return;
        if (token != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("row")) {
            bool ok = false;
            const qint64 number = value(xml, QLatin1String("r")).toLongLong(&ok);
            // <row r="5"> gives row index 4; a missing or bad r means the row after the last one.
            row = ok && number > 0 ? number - 1 : row + 1;
            // The column is reset for each row, so a row's first cell without a reference lands in
            // column 0.
            col = -1;
        } else if (xml.name() == QLatin1String("c")) {
            qint64 refRow = -1;
            qint64 refCol = -1;
            parseReference(value(xml, QLatin1String("r")), refRow, refCol);
            // A cell's own reference wins for both row and column: "C7" places it at column 2, row
            // 6, whatever the <row> said.
            col = refCol >= 0 ? refCol : col + 1;
            if (refRow >= 0)
                row = refRow;
            const QString type = value(xml, QLatin1String("t"));
            const int style = value(xml, QLatin1String("s")).toInt();
            const WorkbookCell cell = readCell(xml, type, style);
            // A cell before any <row> has row -1 and is placed in row 0. When put returns false,
            // no more of the sheet's data is read.
            if (!sheet.put(std::max<qint64>(row, 0), col, cell))
                return;
        }
    }
}

WorkbookSheet XlsxReader::readSheet(const SheetEntry &entry, qint64 &cellsLeft)
{
    SheetBuilder sheet(entry.name, cellsLeft);
    sheet.setHidden(entry.hidden);
    sheet.setChart(entry.chart);
    // A chart sheet comes back with its name and flags but no rows, and its part is never
    // unpacked.
    if (entry.chart)
        return sheet.take();
    const WorkbookParts::Part part = m_parts.read(entry.path);
    if (part.status == WorkbookParts::Status::TooLarge) {
        sheet.refuse(QCoreApplication::translate(
            "XlsxReader", "The sheet “%1” is too large to be read as a class list.")
                         .arg(entry.name));
        return sheet.take();
    }
    if (part.status != WorkbookParts::Status::Read) {
        sheet.refuse(QCoreApplication::translate("XlsxReader",
            "The sheet “%1” cannot be read: its part of the file is missing or damaged.")
                         .arg(entry.name));
        return sheet.take();
    }
    QXmlStreamReader xml(part.data);
    // Reading stops once the sheet is refused, so later merges are not taken either.
    while (!xml.atEnd() && !sheet.refused()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("sheetData")) {
            readSheetData(xml, sheet);
        } else if (xml.name() == QLatin1String("mergeCell")) {
            SheetBuilder::Range range;
            qint64 r = 0;
            qint64 c = 0;
            const QString ref = value(xml, QLatin1String("ref"));
            // "A1:B3" gives rows 0 to 2 and columns 0 to 1, and clamping to the reader's limits
            // keeps the int casts in range. A single-cell ref has no second half, so lastRow and
            // lastCol come out -1. A range whose first cell cannot be parsed is dropped.
            parseReference(ref.section(u':', 0, 0), r, c);
            range.firstRow = int(std::clamp<qint64>(r, -1, WorkbookReader::MaxRows));
            range.firstCol = int(std::clamp<qint64>(c, -1, WorkbookReader::MaxColumns));
            parseReference(ref.section(u':', 1, 1), r, c);
            range.lastRow = int(std::clamp<qint64>(r, -1, WorkbookReader::MaxRows));
            range.lastCol = int(std::clamp<qint64>(c, -1, WorkbookReader::MaxColumns));
            if (range.firstRow >= 0 && range.firstCol >= 0)
                sheet.merge(range);
        }
    }
    // A sheet already refused keeps its own reason rather than this one.
    if (xml.hasError() && !sheet.refused()) {
        sheet.refuse(QCoreApplication::translate(
            "XlsxReader", "The sheet “%1” cannot be read: its part of the file is damaged.")
                         .arg(entry.name));
    }
    return sheet.take();
}

WorkbookRead XlsxReader::read()
{
    WorkbookRead read;
    QList<SheetEntry> sheets;
    read.error = readWorkbook(workbookPath(), sheets);
    if (!read.ok())
        return read;
    // A workbook that lists sheets none of which is in the file has
    // nothing to offer.
    const bool nonePresent = std::none_of(sheets.begin(), sheets.end(),
        [this](const SheetEntry &e) { return e.chart || m_parts.contains(e.path); });
    if (!sheets.isEmpty() && nonePresent) {
        read.error = QCoreApplication::translate("XlsxReader",
            "The workbook cannot be read: the sheets it lists are missing from "
            "the file.");
        return read;
    }
    // One budget serves all sheets, passed by reference, so each sheet gets only what the sheets
    // before it left.
    qint64 cellsLeft = WorkbookReader::MaxReportedCells;
    for (const SheetEntry &entry : std::as_const(sheets))
        read.sheets.append(readSheet(entry, cellsLeft));
    return read;
}

/*
 * Reads an OpenDocument spreadsheet's content.xml into sheets of cell texts. read() fetches the
 * part and refuses it when it is too large or unreadable, then streams the XML: automatic-styles
 * fill the set of table styles that hide their tables, and each table becomes a sheet through
 * readTable, readRow, readCell and paragraphText in turn. Each of these is entered with the stream
 * on its element's start and returns with that element's end consumed, which keeps the nesting in
 * step. One cell budget, cellsLeft, is passed by reference through every sheet's SheetBuilder, so
 * it is shared by the whole workbook.
 */
#include "core/names/odsreader.h"

#include "core/names/sheetbuilder.h"
#include "core/names/workbookreader.h"
#include "core/names/xmlattributes.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QList>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <algorithm>

namespace {

using XmlAttributes::value;

// Counts beyond a sheet's size in any spreadsheet are cut to it: the
// repeat of the last empty row is often a million.
constexpr qint64 MaxRepeat = 1 << 20;

// Missing or unreadable counts give 1; zero and negatives are raised to 1 and larger counts
// capped: "3" gives 3, "0" gives 1, "5000000" gives MaxRepeat.
qint64 count(const QXmlStreamReader &xml, QLatin1StringView name)
{
    bool ok = false;
    const qint64 n = value(xml, name).toLongLong(&ok);
    return ok ? std::clamp<qint64>(n, 1, MaxRepeat) : 1;
}

// "PT27H17M54S" (a duration, as a time of day is stored) as 27:17:54.
QString durationText(const QString &iso)
{
    // Days, hours, minutes and seconds are each optional, and seconds may carry a fraction after a
    // point or comma.
    static const QRegularExpression form(
        QStringLiteral("^-?P(?:(\\d+)D)?T(?:(\\d+)H)?(?:(\\d+)M)?(?:(\\d+)(?:[.,](\\d+))?S)?$"));
    const auto m = form.match(iso.trimmed());
    if (!m.hasMatch())
        return iso;
    // Days fold into hours, so hours may pass 24: PT27H17M54S gives 27*3600 + 17*60 + 54 = 98274
    // seconds, printed as 27:17:54.
    qint64 seconds = m.captured(1).toLongLong() * 86400 + m.captured(2).toLongLong() * 3600
        + m.captured(3).toLongLong() * 60 + m.captured(4).toLongLong();
    // The fraction is rounded by its first digit alone: 54.5 seconds gives 55, and 59.6 seconds
    // with no minutes gives 00:01:00.
    if (!m.captured(5).isEmpty() && m.captured(5).at(0) >= u'5')
        ++seconds;
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

// Splits the stamp at "T" into a date and a time, dropping any fraction of a second; an invalid
// date returns the text as stored, and a missing or invalid time becomes midnight.
QString dateValueText(const QString &iso)
{
    const QString date = iso.section(u'T', 0, 0);
    const QString time = iso.section(u'T', 1).section(u'.', 0, 0);
    const QDate day = QDate::fromString(date, Qt::ISODate);
    if (!day.isValid())
        return iso;
    const QTime at = time.isEmpty() ? QTime(0, 0) : QTime::fromString(time, Qt::ISODate);
    return SheetBuilder::dateText(QDateTime(day, at.isValid() ? at : QTime(0, 0)));
}

// A paragraph's text: spaces given by count (<text:s text:c="3"/>), tabs
// and line breaks as characters, spans and links by their text; notes,
// comments and the reading written above a name (ruby) left out. The
// reader stands on the paragraph's start.
QString paragraphText(QXmlStreamReader &xml)
{
    // depth counts the elements open inside the paragraph: a span or link raises it so its text is
    // collected, and its end lowers it; the elements handled by name consume their own end and
    // leave depth alone.
    QString text;
    int depth = 1;
    while (depth > 0 && !xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::Characters) {
            text += xml.text();
        } else if (token == QXmlStreamReader::EndElement) {
            --depth;
        } else if (token == QXmlStreamReader::StartElement) {
            const QStringView name = xml.name();
            if (name == QLatin1String("s")) {
                bool ok = false;
                const int n = value(xml, QLatin1String("c")).toInt(&ok);
                // Without a count one space is written; a count is held between 1 and 1000.
                text += QString(ok ? std::clamp(n, 1, 1000) : 1, u' ');
                xml.skipCurrentElement();
            } else if (name == QLatin1String("tab")) {
                text += u'\t';
                xml.skipCurrentElement();
            } else if (name == QLatin1String("line-break")) {
                text += u'\n';
                xml.skipCurrentElement();
            } else if (name == QLatin1String("annotation") || name == QLatin1String("note")
                || name == QLatin1String("ruby-text")) {
                xml.skipCurrentElement();
            } else {
                ++depth;
            }
        }
    }
    return text;
}

} // namespace

// The parts are held by reference and must outlive the reader.
OdsReader::OdsReader(WorkbookParts &parts)
    : m_parts(parts)
{
}

// The cell's typed value where it has one; its paragraphs otherwise, each
// a line.
OdsReader::Cell OdsReader::readCell(QXmlStreamReader &xml)
{
    using Kind = WorkbookCell::Kind;
    Cell cell;
    // All attributes are taken now, because readNext below moves the stream off the cell's start
    // element.
    cell.repeat = count(xml, QLatin1String("number-columns-repeated"));
    cell.spanRows = count(xml, QLatin1String("number-rows-spanned"));
    cell.spanCols = count(xml, QLatin1String("number-columns-spanned"));
    const bool covered = xml.name() == QLatin1String("covered-table-cell");
    const QString type = value(xml, QLatin1String("value-type"));
    const QString number = value(xml, QLatin1String("value"));
    const QString date = value(xml, QLatin1String("date-value"));
    const QString time = value(xml, QLatin1String("time-value"));
    const QString boolean = value(xml, QLatin1String("boolean-value"));
    const bool hasString = XmlAttributes::has(xml, QLatin1String("string-value"));
    const QString string = value(xml, QLatin1String("string-value"));
    QStringList paragraphs;
    // The paragraphs consume their own ends and everything else is skipped whole, so the first end
    // element met is the cell's own.
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::EndElement)
            break;
        if (token != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("p") || xml.name() == QLatin1String("h"))
            paragraphs.append(paragraphText(xml));
        else
            xml.skipCurrentElement();
    }
    // A cell hidden under a merge still keeps its repeat and span, so the column moves past it,
    // but its value is left empty; its children were read only to keep the stream in step.
    if (covered)
        return cell;
    bool ok = false;
    // A number that does not parse falls through to the paragraph text at the end.
    if (type == QLatin1String("float") || type == QLatin1String("percentage")
        || type == QLatin1String("currency")) {
        const double v = number.toDouble(&ok);
        if (ok) {
            cell.value = { SheetBuilder::numberText(v), Kind::Number };
            return cell;
        }
    } else if (type == QLatin1String("date") && !date.isEmpty()) {
        cell.value = { dateValueText(date), Kind::Date };
        return cell;
    } else if (type == QLatin1String("time") && !time.isEmpty()) {
        cell.value = { durationText(time), Kind::Date };
        return cell;
    } else if (type == QLatin1String("boolean") && !boolean.isEmpty()) {
        // Only "true" or "1" count as true; any other non-empty value gives FALSE.
        const bool yes = boolean == QLatin1String("true") || boolean == QLatin1String("1");
        cell.value = { yes ? QStringLiteral("TRUE") : QStringLiteral("FALSE"), Kind::Boolean };
        return cell;
    } else if (type == QLatin1String("string") && hasString) {
        cell.value = { string, Kind::Text };
        return cell;
    }
    // The fallback for every other case: the paragraphs joined by line breaks, or empty text when
    // there are none.
    cell.value = { paragraphs.join(u'\n'), Kind::Text };
    return cell;
}

// One row, repeated as often as it says. A row that holds nothing only
// moves the row on, however often it repeats. False once the sheet is
// refused.
bool OdsReader::readRow(QXmlStreamReader &xml, SheetBuilder &sheet, qint64 &row)
{
    // Read before the loop for the same reason as a cell's attributes.
    const qint64 repeat = count(xml, QLatin1String("number-rows-repeated"));
    // Cells are gathered and only filled once the row's end has been consumed, so that when the
    // sheet refuses, readTable's skip loop starts just after this row.
    QList<std::pair<qint64, Cell>> cells;
    qint64 col = 0;
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::EndElement)
            break;
        if (token != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("table-cell")
            || xml.name() == QLatin1String("covered-table-cell")) {
            const Cell cell = readCell(xml);
            // Empty unspanned cells are not kept, so a blank cell repeated thousands of times only
            // moves the column on.
            if (!cell.value.text.isEmpty() || cell.spanRows > 1 || cell.spanCols > 1)
                cells.append({ col, cell });
            // A cell repeated 3 times at column 2 puts the next cell at column 5.
            col += cell.repeat;
        } else {
            xml.skipCurrentElement();
        }
    }
    for (const auto &[at, cell] : std::as_const(cells)) {
        // Each kept cell is filled over the row repeat and its own repeat at once; false means the
        // sheet has refused and the row stops here.
        if (!sheet.fill(row, at, repeat, cell.repeat, cell.value))
            return false;
        // A merge is recorded only when it starts inside the limits, and its end is cut to them: a
        // cell at row 10 spanning 3 rows merges rows 10 to 12.
        if ((cell.spanRows > 1 || cell.spanCols > 1) && at < WorkbookReader::MaxColumns
            && row < WorkbookReader::MaxRows) {
            sheet.merge({ int(row), int(at),
                int(std::min<qint64>(row + cell.spanRows - 1, WorkbookReader::MaxRows)),
                int(std::min<qint64>(at + cell.spanCols - 1, WorkbookReader::MaxColumns)) });
        }
    }
    // Empty rows still move the row on, so a trailing blank row repeated a million times costs
    // only this addition.
    row += repeat;
    return true;
}

WorkbookSheet OdsReader::readTable(QXmlStreamReader &xml, qint64 &cellsLeft)
{
    // The builder gets the shared cell budget by reference, so each sheet spends from what earlier
    // sheets left.
    SheetBuilder sheet(value(xml, QLatin1String("name")), cellsLeft);
    // Only styles read before this table are known, so the hidden flag depends on automatic-styles
    // coming first.
    sheet.setHidden(m_hiddenStyles.contains(value(xml, QLatin1String("style-name"))));
    qint64 row = 0;
    // Row groups, header rows and row containers are entered by raising depth so their rows are
    // read here; columns and all else are skipped whole.
    int depth = 1;
    while (depth > 0 && !xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::EndElement) {
            --depth;
        } else if (token == QXmlStreamReader::StartElement) {
            const QStringView name = xml.name();
            if (name == QLatin1String("table-row")) {
                // readRow has already consumed the refused row's end, so depth still counts from
                // the table's level.
                if (!readRow(xml, sheet, row)) {
                    // The rest of the table is passed over unread.
                    while (depth > 0 && !xml.atEnd()) {
                        const auto t = xml.readNext();
                        depth += t == QXmlStreamReader::StartElement ? 1
                            : t == QXmlStreamReader::EndElement      ? -1
                                                                     : 0;
                    }
                }
            } else if (name == QLatin1String("table-row-group")
                || name == QLatin1String("table-header-rows")
                || name == QLatin1String("table-rows")) {
                ++depth;
            } else {
                xml.skipCurrentElement();
            }
        }
    }
    return sheet.take();
}

void OdsReader::readStyles(QXmlStreamReader &xml)
{
    // style holds the name of the most recent style element, so a table-properties with display
    // false marks the style it sits in.
    QString style;
    int depth = 1;
    while (depth > 0 && !xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::EndElement) {
            --depth;
        } else if (token == QXmlStreamReader::StartElement) {
            // Every start raises depth, so nested elements are walked rather than skipped.
            ++depth;
            if (xml.name() == QLatin1String("style"))
                style = value(xml, QLatin1String("name"));
            else if (xml.name() == QLatin1String("table-properties")
                && value(xml, QLatin1String("display")) == QLatin1String("false"))
                m_hiddenStyles.insert(style);
        }
    }
}

WorkbookRead OdsReader::read()
{
    WorkbookRead read;
    const WorkbookParts::Part content = m_parts.read(QStringLiteral("content.xml"));
    // A part past the size limits gets its own message; every other failed status is reported as
    // damage below.
    if (content.status == WorkbookParts::Status::TooLarge) {
        read.error = QCoreApplication::translate("OdsReader",
            "The workbook unpacks to far more than any class list needs (over %1 MB in all, "
            "or one part over %2 MB): it may be made to fill the computer's memory.")
                         .arg(WorkbookReader::MaxUnpackedBytes / (1024 * 1024))
                         .arg(WorkbookReader::MaxPartBytes / (1024 * 1024));
        return read;
    }
    if (content.status != WorkbookParts::Status::Read) {
        read.error = QCoreApplication::translate(
            "OdsReader", "The file is not a workbook that can be read: a part of it is damaged.");
        return read;
    }
    // One budget for every sheet of the workbook.
    qint64 cellsLeft = WorkbookReader::MaxReportedCells;
    QXmlStreamReader xml(content.data);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("automatic-styles")) {
            readStyles(xml);
        } else if (xml.name() == QLatin1String("table")) {
            // Past the sheet limit nothing is returned, not even the sheets already read.
            if (read.sheets.size() >= WorkbookReader::MaxSheets) {
                read.error = QCoreApplication::translate(
                    "OdsReader", "The workbook has more than %1 sheets, more than any class list.")
                                 .arg(WorkbookReader::MaxSheets);
                read.sheets.clear();
                return read;
            }
            read.sheets.append(readTable(xml, cellsLeft));
        }
    }
    // A broken XML stream drops every sheet, so a partial read is never returned.
    if (xml.hasError()) {
        read.sheets.clear();
        read.error = QCoreApplication::translate(
            "OdsReader", "The file is not a workbook that can be read: a part of it is damaged.");
    }
    return read;
}

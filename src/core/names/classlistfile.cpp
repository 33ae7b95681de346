/*
 * Reads a class list file into memory before any sheet, column or separator is chosen. load checks
 * the size and opens the file, then hands fromBytes at most one byte over the workbook limit.
 * fromBytes tells a workbook from text: a workbook's sheets are kept without their chart sheets. A
 * text file must pass the smaller text limit and decode, after which its bytes, character set and
 * guessed separator are kept. Every refusal sets only the error text besides the name, so callers
 * test ok() first; sheetRows and textRows then turn the kept content into numbered rows.
 */
#include "core/names/classlistfile.h"

#include "core/names/pupilimport.h"
#include "core/names/workbookreader.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>

namespace {

// Integer division shows the limit in whole megabytes, rounded down.
QString tooLargeText()
{
    return QCoreApplication::translate("ClassListFile",
        "The file is too large to be a list of pupils: it is over %1 MB. "
        "Nothing was imported.")
        .arg(PupilImport::MaxFileBytes / (1024 * 1024));
}

} // namespace

bool ClassListRow::isBlank() const
{
    // A row with no cells counts as blank, as does one holding only whitespace.
    return std::all_of(cells.begin(), cells.end(),
        [](const WorkbookCell &cell) { return cell.text.trimmed().isEmpty(); });
}

ClassListFile ClassListFile::load(const QString &path, const WorkbookReader &reader)
{
    ClassListFile file;
    // Set before any check, so that a refused file still carries its name.
    file.m_fileName = QFileInfo(path).fileName();
    QFile in(path);
    // The larger limit is that of workbooks; a text file is measured against
    // its own once its kind is known.
    if (in.exists() && QFileInfo(in).size() > WorkbookReader::MaxFileBytes) {
        file.m_error = QCoreApplication::translate("ClassListFile",
            "The file is too large to be a list of pupils: it is "
            "over %1 MB. Nothing was imported.")
                           .arg(WorkbookReader::MaxFileBytes / (1024 * 1024));
        return file;
    }
    // A missing file passes the size test above and is refused here with Qt's reason.
    if (!in.open(QIODevice::ReadOnly)) {
        file.m_error
            = QCoreApplication::translate("ClassListFile", "The file could not be read: %1")
                  .arg(in.errorString());
        return file;
    }
    // One byte past the limit, so that a file that grew since it was
    // measured is refused rather than cut short.
    return fromBytes(in.read(WorkbookReader::MaxFileBytes + 1), file.m_fileName, reader);
}

ClassListFile ClassListFile::fromBytes(
    const QByteArray &bytes, const QString &fileName, const WorkbookReader &reader)
{
    ClassListFile file;
    file.m_fileName = fileName;
    if (reader.isWorkbook(bytes)) {
        file.m_kind = Kind::Workbook;
        WorkbookRead read = reader.read(bytes);
        // Chart sheets are dropped before the emptiness test, so a workbook holding only charts is
        // refused as having no sheets.
        read.sheets.removeIf([](const WorkbookSheet &sheet) { return sheet.chart; });
        // The reader's own error takes precedence over the empty-sheets message.
        if (!read.ok())
            file.m_error = read.error;
        else if (read.sheets.isEmpty())
            file.m_error = QCoreApplication::translate(
                "ClassListFile", "The workbook has no sheets. Nothing was imported.");
        else
            file.m_sheets = std::move(read.sheets);
        return file;
    }
    // Only text is held to this smaller limit; a workbook up to the larger one was accepted above.
    if (bytes.size() > PupilImport::MaxFileBytes) {
        file.m_error = tooLargeText();
        return file;
    }
    const auto decoded = TextDecoding::decode(bytes);
    if (!decoded) {
        file.m_error = QCoreApplication::translate("ClassListFile",
            "The file is not a text file of names nor a workbook: it "
            "holds characters that no list of names has. Nothing was "
            "imported.");
        return file;
    }
    // The raw bytes are kept rather than the text, so textRows can decode them again in whatever
    // character set the teacher picks.
    file.m_bytes = bytes;
    file.m_encoding = decoded->encoding;
    // Only a guess: textRows takes whatever separator the caller passes.
    file.m_separator = CsvReader::findDelimiter(decoded->text);
    return file;
}

QStringList ClassListFile::sheetNames() const
{
    QStringList names;
    for (const WorkbookSheet &sheet : m_sheets)
        names.append(sheet.name);
    return names;
}

int ClassListFile::firstShownSheet() const
{
    // With sheets [hidden, hidden, shown] this returns 2. When every sheet is hidden, or there are
    // none, it returns 0.
    for (qsizetype i = 0; i < m_sheets.size(); ++i) {
        if (!m_sheets.at(i).hidden)
            return int(i);
    }
    return 0;
}

bool ClassListFile::sheetHidden(int sheet) const
{
    // An index out of range reads as not hidden rather than failing.
    return sheet >= 0 && sheet < m_sheets.size() && m_sheets.at(sheet).hidden;
}

QString ClassListFile::sheetRefusal(int sheet) const
{
    // An index out of range gives an empty refusal.
    return sheet >= 0 && sheet < m_sheets.size() ? m_sheets.at(sheet).refusal : QString();
}

QString ClassListFile::shownDate(const QString &iso)
{
    return shownDate(iso, QLocale::system());
}

QString ClassListFile::shownDate(const QString &iso, const QLocale &locale)
{
    // A text with a 'T' that does not parse as a date and time, and one without a 'T' that is not
    // a date, still get the time-of-day test below.
    if (iso.contains(u'T')) {
        if (const QDateTime when = QDateTime::fromString(iso, Qt::ISODate); when.isValid())
            return locale.toString(when, QLocale::ShortFormat);
    } else if (const QDate date = QDate::fromString(iso, Qt::ISODate); date.isValid()) {
        return locale.toString(date, QLocale::ShortFormat);
    }
    if (const QTime time = QTime::fromString(iso, Qt::ISODate); time.isValid())
        return locale.toString(time, QLocale::ShortFormat);
    // A span of time over a day (27:17:54) stays as it is.
    return iso;
}

QList<ClassListRow> ClassListFile::sheetRows(int sheet) const
{
    QList<ClassListRow> rows;
    if (sheet < 0 || sheet >= m_sheets.size())
        return rows;
    const WorkbookSheet &from = m_sheets.at(sheet);
    // Fetched once for the whole sheet rather than for every cell.
    const QLocale locale = QLocale::system();
    rows.reserve(from.rows.size());
    for (qsizetype i = 0; i < from.rows.size(); ++i) {
        // A copy, so a date's text is rewritten for display while the kept sheet stays as read;
        // the cell's kind stays Date.
        WorkbookRow cells = from.rows.at(i);
        QStringList texts;
        texts.reserve(cells.size());
        for (WorkbookCell &cell : cells) {
            if (cell.kind == WorkbookCell::Kind::Date)
                cell.text = shownDate(cell.text, locale);
            texts.append(cell.text);
        }
        // The number is the row's position in the sheet's list plus one, and the text joins the
        // shown cells with tabs.
        rows.append({ int(i + 1), cells, texts.join(QLatin1Char('\t')) });
    }
    return rows;
}

QList<ClassListRow> ClassListFile::textRows(QChar separator, TextDecoding::Encoding encoding) const
{
    // With the encoding that was found, the decode that succeeded when the file was read is
    // repeated; any other encoding goes through decodeAs.
    const QString text = encoding == m_encoding ? TextDecoding::decode(m_bytes)->text
                                                : TextDecoding::decodeAs(m_bytes, encoding);
    QList<ClassListRow> rows;
    CsvReader reader(text, separator);
    while (!reader.atEnd()) {
        const CsvRecord record = reader.next();
        // Every field becomes a Text cell, since a text file carries no cell kinds.
        ClassListRow row { record.lineNumber, {}, record.text };
        row.cells.reserve(record.fields.size());
        for (const QString &field : record.fields)
            row.cells.append({ field, WorkbookCell::Kind::Text });
        rows.append(row);
    }
    return rows;
}

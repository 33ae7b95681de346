/*
 * Collects a workbook through orcus's import interfaces. orcus calls append_sheet for each sheet
 * and reports cells to the sheet collectors, which call back countCell for the shared cell cap and
 * sharedString for text stored once in m_strings. A limit passed throws WorkbookRefusal out of the
 * callback; after a read, takeSheets hands over the sheets.
 */
#include "core/names/orcuscollector.h"

#include "core/names/orcussheetcollector.h"
#include "core/names/workbookreader.h"

#include <QCoreApplication>

// The message is kept as a QString beside the narrow copy in what(), so it is shown without
// conversion.
WorkbookRefusal::WorkbookRefusal(const QString &message)
    : std::runtime_error(message.toStdString())
    , message(message)
{
}

OrcusCollector::OrcusCollector() = default;
OrcusCollector::~OrcusCollector() = default;

void OrcusCollector::countCell()
{
    // Every reported cell counts, including empty and out-of-range ones, so the cap bounds the
    // work and not only what is kept.
    if (++m_cellsReported > WorkbookReader::MaxReportedCells) {
        throw WorkbookRefusal(QCoreApplication::translate("OrcusCollector",
            "The workbook holds more than %L1 cells, more than "
            "any class list. Nothing was imported.")
                                  .arg(WorkbookReader::MaxReportedCells));
    }
}

QString OrcusCollector::sharedString(orcus::spreadsheet::string_id_t index) const
{
    // An index past the strings read gives empty text.
    return index < quint64(m_strings.size()) ? m_strings.at(qsizetype(index)) : QString();
}

orcus::spreadsheet::iface::import_sheet *OrcusCollector::append_sheet(
    orcus::spreadsheet::sheet_t, std::string_view name)
{
    if (m_sheets.size() >= size_t(WorkbookReader::MaxSheets)) {
        throw WorkbookRefusal(QCoreApplication::translate("OrcusCollector",
            "The workbook has more than %1 sheets, more than "
            "any class list. Nothing was imported.")
                                  .arg(WorkbookReader::MaxSheets));
    }
    m_sheets.push_back(std::make_unique<OrcusSheetCollector>(
        *this, QString::fromUtf8(name.data(), qsizetype(name.size()))));
    return m_sheets.back().get();
}

orcus::spreadsheet::iface::import_sheet *OrcusCollector::get_sheet(std::string_view name)
{
    const QString wanted = QString::fromUtf8(name.data(), qsizetype(name.size()));
    // A linear search by name; nullptr when no sheet has it.
    for (const auto &sheet : m_sheets) {
        if (sheet->name() == wanted)
            return sheet.get();
    }
    return nullptr;
}

orcus::spreadsheet::iface::import_sheet *OrcusCollector::get_sheet(
    orcus::spreadsheet::sheet_t sheet_index)
{
    if (sheet_index < 0 || size_t(sheet_index) >= m_sheets.size())
        return nullptr;
    return m_sheets.at(size_t(sheet_index)).get();
}

void OrcusCollector::finalize()
{
}

QList<WorkbookSheet> OrcusCollector::takeSheets()
{
    QList<WorkbookSheet> sheets;
    for (const auto &sheet : m_sheets)
        sheets.append(sheet->take());
    return sheets;
}

// A string's index is its position in m_strings; add does not look for duplicates, so equal
// strings get separate indices.
size_t OrcusCollector::append(std::string_view s)
{
    m_strings.append(QString::fromUtf8(s.data(), qsizetype(s.size())));
    return size_t(m_strings.size() - 1);
}

size_t OrcusCollector::add(std::string_view s)
{
    return append(s);
}

// The segments of a formatted string are joined as plain text; commit stores them as one string
// and empties the buffer for the next.
void OrcusCollector::append_segment(std::string_view s)
{
    m_segments.append(s);
}

size_t OrcusCollector::commit_segments()
{
    const size_t index = append(m_segments);
    m_segments.clear();
    return index;
}

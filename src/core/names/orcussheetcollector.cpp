/*
 * Collects one sheet's cells as orcus reports them. Every set_ call goes through put, which counts
 * the cell against the workbook's cap, drops what is outside the limits or empty, and grows the
 * rows only as far as a kept cell needs. A formula's result is buffered by set_position and the
 * set_result_ calls and stored by commit. Merged ranges are only recorded while reading and filled
 * in take, once every cell is known.
 */
#include "core/names/orcussheetcollector.h"

#include "core/names/orcuscollector.h"
#include "core/names/workbookreader.h"

#include <QCoreApplication>
#include <QDate>

#include <algorithm>
#include <cmath>

namespace {

QString textOf(std::string_view s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

} // namespace

OrcusSheetCollector::OrcusSheetCollector(OrcusCollector &workbook, const QString &name)
    : m_workbook(workbook)
{
    m_sheet.name = name;
}

// Whole numbers without a decimal point: a form class typed as 7 reads "7".
QString OrcusSheetCollector::numberText(double value)
{
    // Whole finite numbers under 1e15 print as integers, 7.0 giving "7"; others keep 15
    // significant digits, 2.5 giving "2.5".
    if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 1e15)
        return QString::number(qint64(value));
    return QString::number(value, 'g', 15);
}

void OrcusSheetCollector::put(row_t row, col_t col, const WorkbookCell &cell)
{
    // Counted before any check, so dropped cells still bring the cap nearer.
    m_workbook.countCell();
    // A negative position or a column past the limit is dropped quietly, while a row past the
    // limit refuses the whole read.
    if (row < 0 || col < 0 || col >= WorkbookReader::MaxColumns)
        return;
    if (row >= WorkbookReader::MaxRows) {
        throw WorkbookRefusal(QCoreApplication::translate("OrcusSheetCollector",
            "The sheet “%1” has more than %L2 rows, more than "
            "any class list. Nothing was imported.")
                                  .arg(m_sheet.name)
                                  .arg(WorkbookReader::MaxRows));
    }
    if (cell.text.isEmpty())
        return;
    // Rows grow to reach the index: a first cell at row 4 leaves rows 0 to 3 empty.
    if (m_sheet.rows.size() <= row)
        m_sheet.rows.resize(row + 1);
    WorkbookRow &cells = m_sheet.rows[row];
    if (cells.size() <= col)
        cells.resize(col + 1);
    cells[col] = cell;
}

// nullptr outside the stored rows and columns; a stored position never set yields an empty cell.
const WorkbookCell *OrcusSheetCollector::cellAt(row_t row, col_t col) const
{
    if (row < 0 || row >= m_sheet.rows.size())
        return nullptr;
    const WorkbookRow &cells = m_sheet.rows.at(row);
    return col >= 0 && col < cells.size() ? &cells.at(col) : nullptr;
}

void OrcusSheetCollector::set_auto(row_t row, col_t col, std::string_view s)
{
    put(row, col, { textOf(s), WorkbookCell::Kind::Text });
}

void OrcusSheetCollector::set_string(row_t row, col_t col, orcus::spreadsheet::string_id_t sindex)
{
    put(row, col, { m_workbook.sharedString(sindex), WorkbookCell::Kind::Text });
}

void OrcusSheetCollector::set_value(row_t row, col_t col, double value)
{
    put(row, col, { numberText(value), WorkbookCell::Kind::Number });
}

void OrcusSheetCollector::set_bool(row_t row, col_t col, bool value)
{
    put(row, col,
        { value ? QStringLiteral("TRUE") : QStringLiteral("FALSE"), WorkbookCell::Kind::Boolean });
}

// The time of day is ignored; an invalid date is written unpadded, year, month and day as given.
void OrcusSheetCollector::set_date_time(
    row_t row, col_t col, int year, int month, int day, int, int, double)
{
    const QDate date(year, month, day);
    put(row, col,
        { date.isValid() ? date.toString(Qt::ISODate)
                         : QStringLiteral("%1-%2-%3").arg(year).arg(month).arg(day),
            WorkbookCell::Kind::Date });
}

// A row repeated in the file: its cell is copied down, within the limits.
void OrcusSheetCollector::fill_down_cells(row_t src_row, col_t src_col, row_t range_size)
{
    // Each copy below the source goes through put, so it is counted and limited like any cell.
    const WorkbookCell *source = cellAt(src_row, src_col);
    if (!source || range_size <= 0)
        return;
    const WorkbookCell cell = *source;
    for (row_t i = 1; i <= range_size; ++i)
        put(src_row + i, src_col, cell);
}

orcus::spreadsheet::range_size_t OrcusSheetCollector::get_sheet_size() const
{
    return { 1048576, 16384 };
}

void OrcusSheetCollector::set_merge_cell_range(const orcus::spreadsheet::range_t &range)
{
    m_merged.append(range);
}

// The result is reset so that a formula reporting none commits an empty cell, which put drops.
void OrcusSheetCollector::set_position(row_t row, col_t col)
{
    m_formulaRow = row;
    m_formulaCol = col;
    m_formulaResult = WorkbookCell();
}

void OrcusSheetCollector::set_result_string(std::string_view value)
{
    m_formulaResult = { textOf(value), WorkbookCell::Kind::Text };
}

void OrcusSheetCollector::set_result_value(double value)
{
    m_formulaResult = { numberText(value), WorkbookCell::Kind::Number };
}

void OrcusSheetCollector::set_result_bool(bool value)
{
    m_formulaResult
        = { value ? QStringLiteral("TRUE") : QStringLiteral("FALSE"), WorkbookCell::Kind::Boolean };
}

void OrcusSheetCollector::set_result_empty()
{
    m_formulaResult = WorkbookCell();
}

void OrcusSheetCollector::commit()
{
    put(m_formulaRow, m_formulaCol, m_formulaResult);
}

// Only the part of a range inside the limits is filled; the limits were
// already enforced for the cells the range starts from.
void OrcusSheetCollector::fillMerged(const orcus::spreadsheet::range_t &range)
{
    // A range whose first cell was never stored fills nothing.
    const WorkbookCell *first = cellAt(range.first.row, range.first.column);
    if (!first)
        return;
    const WorkbookCell cell = *first;
    // Rows are cut to those already stored: a merge over rows 0 to 4 on a sheet of 3 rows fills
    // only rows 1 and 2.
    const row_t lastRow = std::min<row_t>(range.last.row, row_t(m_sheet.rows.size()) - 1);
    const col_t lastCol = std::min<col_t>(range.last.column, WorkbookReader::MaxColumns - 1);
    for (row_t row = range.first.row; row <= lastRow; ++row) {
        for (col_t col = range.first.column; col <= lastCol; ++col) {
            if (row != range.first.row || col != range.first.column)
                put(row, col, cell);
        }
    }
}

// The merges are filled here, after all cells are in, and the sheet is moved out, so take belongs
// once at the end of a read.
WorkbookSheet OrcusSheetCollector::take()
{
    for (const auto &range : std::as_const(m_merged))
        fillMerged(range);
    m_merged.clear();
    return std::move(m_sheet);
}

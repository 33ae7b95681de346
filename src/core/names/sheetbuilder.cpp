/*
 * Builds one WorkbookSheet cell by cell for a workbook reader, spending from a cell budget that
 * the workbook's sheets share by reference. put and fill store cells in a grid of rows that grows
 * as needed, and both stop at the limits on rows, columns and cells. refuse empties the sheet and
 * gives its cells back to the budget. Merged ranges are only recorded as they arrive and are
 * filled in take, after each range's first cell may have been put, so take must be called last.
 */
#include "core/names/sheetbuilder.h"

#include "core/names/workbookreader.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

SheetBuilder::SheetBuilder(const QString &name, qint64 &cellsLeft)
    : m_cellsLeft(cellsLeft)
{
    m_sheet.name = name;
}

QString SheetBuilder::numberText(double value)
{
    // Whole numbers under 1e15 in size are written through qint64, so no point or exponent
    // appears: 12.0 gives 12. Larger values, fractions, NaN and infinity use 15 significant
    // digits, so 0.1 + 0.2 gives 0.3.
    if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 1e15)
        return QString::number(qint64(value));
    return QString::number(value, 'g', 15);
}

QString SheetBuilder::timeText(const QTime &time)
{
    return time.toString(QStringLiteral("HH:mm:ss"));
}

QString SheetBuilder::dateText(const QDateTime &when)
{
    // A time of exactly midnight, to the millisecond, gives the date alone; any other time adds T
    // and the time to the second, dropping milliseconds.
    if (when.time() == QTime(0, 0))
        return when.date().toString(Qt::ISODate);
    return when.date().toString(Qt::ISODate) + u'T' + timeText(when.time());
}

void SheetBuilder::refuse(const QString &why)
{
    // The cells already spent go back to the shared budget, so a refused sheet costs the other
    // sheets nothing; squeeze frees the rows' memory as well.
    m_cellsLeft += m_cellsTaken;
    m_cellsTaken = 0;
    m_sheet.rows.clear();
    m_sheet.rows.squeeze();
    m_merged.clear();
    m_sheet.refusal = why;
}

bool SheetBuilder::tooManyRows()
{
    refuse(QCoreApplication::translate(
        "SheetBuilder", "The sheet “%1” has more than %L2 rows, more than any class list.")
               .arg(m_sheet.name)
               .arg(WorkbookReader::MaxRows));
    // Always false, so callers can return its result as the result of put and fill.
    return false;
}

bool SheetBuilder::put(qint64 row, qint64 col, const WorkbookCell &cell)
{
    return fill(row, col, 1, 1, cell);
}

bool SheetBuilder::fill(qint64 row, qint64 col, qint64 rows, qint64 cols, const WorkbookCell &cell)
{
    if (refused())
        return false;
    // Empty text, and blocks outside the top or left edge or starting past the last column, are
    // not stored but still count as success, so reading goes on.
    if (cell.text.isEmpty() || row < 0 || col < 0 || rows <= 0 || cols <= 0
        || col >= WorkbookReader::MaxColumns)
        return true;
    // Too many rows refuses the whole sheet, while columns past the limit are only cut off.
    if (row + rows > WorkbookReader::MaxRows)
        return tooManyRows();
    // A block running past the last column is clipped. With a limit of 100 columns, col 98 and
    // cols 5 give a lastCol of 99 and a count of 2 per row.
    const qint64 lastCol = std::min<qint64>(col + cols, WorkbookReader::MaxColumns) - 1;
    const qint64 count = rows * (lastCol - col + 1);
    // A block that does not fit in the budget is refused whole, and the sheet with it; no part of
    // the block is stored.
    if (count > m_cellsLeft) {
        refuse(QCoreApplication::translate("SheetBuilder",
            "The sheet “%1” has more cells than a class list has, or the "
            "workbook's other sheets have taken all the cells that are read.")
                   .arg(m_sheet.name));
        return false;
    }
    m_cellsLeft -= count;
    m_cellsTaken += count;
    if (m_sheet.rows.size() < row + rows) {
        // Rows arrive one by one: the list grows by half again, not by one.
        if (m_sheet.rows.capacity() < row + rows)
            m_sheet.rows.reserve(std::max<qint64>(row + rows, m_sheet.rows.capacity() * 3 / 2));
        m_sheet.rows.resize(row + rows);
    }
    for (qint64 r = row; r < row + rows; ++r) {
        WorkbookRow &cells = m_sheet.rows[r];
        // Each row is widened only to the block's last column, so rows can have different lengths.
        if (cells.size() <= lastCol)
            cells.resize(lastCol + 1);
        for (qint64 c = col; c <= lastCol; ++c)
            cells[c] = cell;
    }
    return true;
}

void SheetBuilder::merge(const Range &range)
{
    // Reversed ranges are dropped here, so take need not test them.
    if (range.lastRow >= range.firstRow && range.lastCol >= range.firstCol)
        m_merged.append(range);
}

// Only the part of a range that lies inside the sheet read is filled: a
// range running to the sheet's last row adds no rows of its own.
WorkbookSheet SheetBuilder::take()
{
    for (const Range &range : std::as_const(m_merged)) {
        // Once the sheet is refused, the remaining ranges are skipped. A range whose first row was
        // never read adds nothing.
        if (refused() || range.firstRow < 0 || range.firstRow >= m_sheet.rows.size())
            continue;
        // value returns an empty cell for a column past the row's end, and the range is then
        // skipped.
        const WorkbookCell first = m_sheet.rows.at(range.firstRow).value(range.firstCol);
        if (first.text.isEmpty())
            continue;
        const qint64 lastRow = std::min<qint64>(range.lastRow, m_sheet.rows.size() - 1);
        for (qint64 row = range.firstRow; row <= lastRow; ++row) {
            // The first cell already holds the text, so its own row starts one column to its
            // right; every other row starts at the range's first column.
            const qint64 col = row == range.firstRow ? range.firstCol + 1 : range.firstCol;
            // Merged cells cost from the budget like any others, so a wide merge can still refuse
            // the sheet.
            fill(row, col, 1, qint64(range.lastCol) - col + 1, first);
        }
    }
    m_merged.clear();
    return std::move(m_sheet);
}

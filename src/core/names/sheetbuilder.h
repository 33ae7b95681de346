#pragma once

#include "core/names/workbook.h"

#include <QDateTime>
#include <QList>

// Gathers one sheet's cells as a workbook reader finds them, within the
// reader's limits. A sheet that passes a limit is refused on its own, with
// a sentence saying why, so that a whole-school sheet or a note far below
// a class does not cost the workbook's other sheets. A merged range shows
// its first cell's text in every cell it covers, as the teacher sees it.
class SheetBuilder {
public:
    struct Range {
        int firstRow = 0;
        int firstCol = 0;
        int lastRow = 0;
        int lastCol = 0;
    };

    // cellsLeft is the workbook's budget of cells, shared by its sheets: a
    // sheet that would spend more than is left is refused and gives back
    // what it took.
    SheetBuilder(const QString &name, qint64 &cellsLeft);

    // False once the sheet is refused: its reader may stop reading it.
    // Empty cells cost nothing; columns past the limit are left out.
    bool put(qint64 row, qint64 col, const WorkbookCell &cell);
    // The same cell over a block of rows and columns, as a repeated cell
    // of OpenDocument; only the part within the limits is stored.
    bool fill(qint64 row, qint64 col, qint64 rows, qint64 cols, const WorkbookCell &cell);
    void merge(const Range &range);
    // For a sheet that cannot be read at all (its part is too large).
    void refuse(const QString &why);

    bool refused() const { return !m_sheet.refusal.isEmpty(); }
    void setHidden(bool hidden) { m_sheet.hidden = hidden; }
    void setChart(bool chart) { m_sheet.chart = chart; }
    WorkbookSheet take();

    // A number as a teacher typed it: whole numbers without a point, others
    // to 15 significant digits, so that a stored 0.1 + 0.2 reads 0.3.
    static QString numberText(double value);
    // ISO 8601: the date alone at midnight, the time alone for a time of
    // day, both otherwise.
    static QString dateText(const QDateTime &when);
    static QString timeText(const QTime &time);

private:
    bool tooManyRows();

    WorkbookSheet m_sheet;
    QList<Range> m_merged;
    qint64 &m_cellsLeft;
    qint64 m_cellsTaken = 0;
};

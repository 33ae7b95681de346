#pragma once

#include "core/names/workbook.h"

#include <QByteArray>

// Reads the sheets of a spreadsheet workbook (.xlsx or .ods) as rows of cell
// texts. Formulas are never evaluated: a formula cell gives the value the
// spreadsheet last saved with it. The limits keep a hostile or mistaken
// file from taking the machine's memory or time, and are met quickly. A
// limit of the whole file refuses the workbook; a limit one sheet passes
// (its rows, its cells, its part's size) refuses that sheet alone, with its
// reason in WorkbookSheet::refusal, so that a whole school's sheet or a
// note far below a class costs the workbook's other sheets nothing.
class WorkbookReader {
public:
    // The largest workbook file read at all.
    static constexpr qint64 MaxFileBytes = 20 * 1024 * 1024;
    // The parts of a workbook are compressed; what the parts that are read
    // unpack to, each and together, as the archive declares it before any
    // is unpacked (parts never read do not count). A sheet of 10,000
    // pupils with a few columns unpacks to about 3 MB.
    static constexpr qint64 MaxPartBytes = 8 * 1024 * 1024;
    static constexpr qint64 MaxUnpackedBytes = 32 * 1024 * 1024;
    static constexpr int MaxParts = 2000;
    // More than any class list, or any school's whole roll, needs: a sheet
    // with a cell below this row is refused.
    static constexpr int MaxRows = 10000;
    static constexpr int MaxSheets = 100;
    // Columns beyond this are left out. The cells kept in all (repeated
    // cells counted as often as they repeat) are capped: a sheet that would
    // pass the cap is refused, so that a sheet of repeated cells cannot
    // fill the memory.
    static constexpr int MaxColumns = 100;
    static constexpr qint64 MaxReportedCells = 2'000'000;

    virtual ~WorkbookReader() = default;

    // True when the bytes look like a workbook this reader reads (a zip
    // archive), so that a class list's file is read as a workbook rather
    // than as text.
    virtual bool isWorkbook(const QByteArray &bytes) const = 0;
    virtual WorkbookRead read(const QByteArray &bytes) const = 0;
};

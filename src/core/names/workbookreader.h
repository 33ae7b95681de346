#pragma once

#include "core/names/workbook.h"

#include <QByteArray>

// Reads the sheets of a spreadsheet workbook (.xlsx or .ods) as rows of cell
// texts. Formulas are never evaluated: a formula cell gives the value the
// spreadsheet last saved with it. The limits keep a hostile or mistaken
// file from taking the machine's memory or time: beyond any of them the
// whole workbook is refused, and quickly.
class WorkbookReader {
public:
    // The largest workbook file read at all.
    static constexpr qint64 MaxFileBytes = 20 * 1024 * 1024;
    // The parts of a workbook are compressed; what they unpack to, each and
    // together, as the archive declares it before anything is unpacked. A
    // sheet of 10,000 pupils with a few columns unpacks to about 3 MB; a
    // part of 8 MB is read in about a second, so a refusal for rows never
    // takes longer.
    static constexpr qint64 MaxPartBytes = 8 * 1024 * 1024;
    static constexpr qint64 MaxUnpackedBytes = 32 * 1024 * 1024;
    static constexpr int MaxParts = 2000;
    // More than any class list, or any school's whole roll, needs.
    static constexpr int MaxRows = 10000;
    static constexpr int MaxSheets = 100;
    // Columns beyond this are left out; the cells a workbook may report in
    // all (repeated cells included) are capped, so that a sheet of repeated
    // cells cannot keep the reader busy.
    static constexpr int MaxColumns = 100;
    static constexpr qint64 MaxReportedCells = 2'000'000;

    virtual ~WorkbookReader() = default;

    // True when the bytes look like a workbook this reader reads (a zip
    // archive), so that a class list's file is read as a workbook rather
    // than as text.
    virtual bool isWorkbook(const QByteArray &bytes) const = 0;
    virtual WorkbookRead read(const QByteArray &bytes) const = 0;
};

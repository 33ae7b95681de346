#pragma once

#include "core/names/workbookreader.h"

// Reads .xlsx and .ods workbooks through liborcus, the import filter library
// an office suite uses for these formats. Only the import filters are used,
// with a collector of our own in place of orcus's document model: cells
// arrive as texts and values and nothing is ever calculated.
class OrcusWorkbookReader : public WorkbookReader {
public:
    bool isWorkbook(const QByteArray &bytes) const override;
    WorkbookRead read(const QByteArray &bytes) const override;
};

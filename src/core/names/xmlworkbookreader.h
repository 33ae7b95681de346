#pragma once

#include "core/names/workbookreader.h"

// Reads .xlsx and .ods workbooks with a reader of cell texts of our own:
// the zip archive through ZipDirectory and zlib, each part the reader needs
// through Qt's streaming XML reader. Nothing else is read, and nothing is
// calculated: a formula cell gives the value saved with it.
//
// An import library for these formats was used before; it crashed on
// files every office suite writes (cells with an alignment or a number
// format, array formulas), and left out inline strings, absolute part
// names, phonetic readings and more. Reading only the texts of cells is a
// small task the formats define plainly, and a reader of our own keeps
// every limit in one place.
class XmlWorkbookReader : public WorkbookReader {
public:
    bool isWorkbook(const QByteArray &bytes) const override;
    WorkbookRead read(const QByteArray &bytes) const override;
};

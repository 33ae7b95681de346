#pragma once

#include "core/names/workbook.h"
#include "core/names/workbookparts.h"

#include <QSet>

class QXmlStreamReader;
class SheetBuilder;

// Reads the cell texts of an OpenDocument spreadsheet (.ods) from its
// content.xml: each table a sheet, rows and cells repeated by their counts
// (an empty repeat costs nothing), a cell's paragraphs as lines of its
// text, its typed value (number, date, time, true or false) where it has
// one, and a comment on a cell left out. A table whose style says it is
// not displayed is hidden.
class OdsReader {
public:
    explicit OdsReader(WorkbookParts &parts);

    WorkbookRead read();

private:
    struct Cell {
        WorkbookCell value;
        qint64 repeat = 1;
        qint64 spanRows = 1;
        qint64 spanCols = 1;
    };

    void readStyles(QXmlStreamReader &xml);
    WorkbookSheet readTable(QXmlStreamReader &xml, qint64 &cellsLeft);
    bool readRow(QXmlStreamReader &xml, SheetBuilder &sheet, qint64 &row);
    Cell readCell(QXmlStreamReader &xml);

    WorkbookParts &m_parts;
    // The table styles that hide their tables.
    QSet<QString> m_hiddenStyles;
};

#pragma once

#include <QList>
#include <QString>

// One cell of a class list as it will be read: its text, and what kind of
// value a spreadsheet held there, so that a date or a number in a name
// column can be refused rather than taken for a name.
struct WorkbookCell {
    enum class Kind { Text, Number, Date, Boolean };

    QString text;
    Kind kind = Kind::Text;

    bool operator==(const WorkbookCell &other) const = default;
};

using WorkbookRow = QList<WorkbookCell>;

// One sheet of a workbook: its rows from the first, every row as long as
// its last cell that holds something. A row of the sheet that holds nothing
// is an empty row here, so that row i is the sheet's row i + 1.
struct WorkbookSheet {
    QString name;
    QList<WorkbookRow> rows;
    // A sheet the workbook keeps out of sight, and a sheet that holds a
    // chart rather than cells: neither is offered first.
    bool hidden = false;
    bool chart = false;
    // Why the sheet cannot be offered as a class list (it passes a limit
    // of the reader), its rows then left empty; empty when it can.
    QString refusal;
};

// What a workbook reader found: every sheet in the workbook's order, or,
// when error is not empty, nothing and a sentence fit for a dialog.
struct WorkbookRead {
    QList<WorkbookSheet> sheets;
    QString error;

    bool ok() const { return error.isEmpty(); }
};

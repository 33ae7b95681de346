#pragma once

class ClassDocument;
class QString;
class QWidget;

// File > Export Register as Spreadsheet: the open document's register as
// a workbook, written where the teacher chooses through the same safe save
// as a document, so that a failed write leaves an older workbook whole.
class WorkbookExport {
public:
    // Always true: the command is done with, whether it wrote, was
    // cancelled or told of a failure.
    static bool FileExportRegisterSpreadsheet_Action(
        QWidget *parent, const ClassDocument &document);

    // The file name offered for a class's workbook.
    static QString suggestedName(const QString &className);
};

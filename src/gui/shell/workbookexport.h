#pragma once

#include <QString>

class ClassDocument;
class QWidget;

// File > Export Register as Spreadsheet: the open document's register as
// a workbook, written where the teacher chooses through the same safe save
// as a document, so that a failed write leaves an older workbook whole.
class WorkbookExport {
public:
    WorkbookExport(const ClassDocument &document, QWidget *parent);

    // True once the command is done with, whether it wrote, was cancelled
    // or told of a failure.
    bool run();

    // The file name offered for a class's workbook.
    static QString suggestedName(const QString &className);

private:
    QString choosePath() const;

    const ClassDocument &m_document;
    QWidget *m_parent;
};

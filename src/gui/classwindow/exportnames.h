#pragma once

#include <QString>

class ClassDocument;
class QWidget;

// File > Export Names: the chosen fields of every pupil of the class to a
// text file a spreadsheet can read. The caller has copied the class
// window's list into the document.
class ExportNames {
public:
    // Always false, as the command has always answered.
    static bool FileExportNames_Action(QWidget *parent, const ClassDocument &document);
};

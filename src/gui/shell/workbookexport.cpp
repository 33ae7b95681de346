/*
 * Exports a class's register as a spreadsheet workbook: the dialog title, suggested name, file
 * type and failure texts go to FileExport::runSaving, whose saver callback writes through
 * RegisterWorkbook::save.
 */
#include "gui/shell/workbookexport.h"

#include "core/documents/classdocument.h"
#include "core/model/filetypes.h"
#include "core/printing/registerworkbook.h"
#include "gui/windowkit/fileexport.h"

#include <QCoreApplication>

namespace {

FileExport::Kind workbookExport(const QString &className)
{
    //: The save dialog's title, and the title of its failure's report.
    return { QCoreApplication::translate("WorkbookExport", "Export Register as Spreadsheet"),
        WorkbookExport::suggestedName(className), FileTypes::pSpreadsheetWorkbook(),
        //: Completes "Do you want to replace it with %1?".
        QCoreApplication::translate("WorkbookExport", "the register workbook"),
        QCoreApplication::translate("WorkbookExport", "The register could not be exported") };
}

} // namespace

bool WorkbookExport::FileExportRegisterSpreadsheet_Action(
    QWidget *parent, const ClassDocument &document)
{
    const aClass &theClass = document.theClass();
    FileExport::runSaving(parent, workbookExport(theClass.className()), document.file(),
        [&](const QString &path, QString *reason) {
            return RegisterWorkbook::save(theClass, document.title(), path, reason);
        });
    // Returns true whatever runSaving did.
    return true;
}

QString WorkbookExport::suggestedName(const QString &className)
{
    // Built from className, the translated word Register and the workbook file type.
    return FileExport::nameForClass(className,
        QCoreApplication::translate("WorkbookExport", "Register"),
        FileTypes::pSpreadsheetWorkbook());
}

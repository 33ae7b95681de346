#include "gui/classwindow/exportnames.h"

#include "core/documents/classdocument.h"
#include "core/documents/nameexport.h"
#include "core/model/filetypes.h"
#include "gui/classwindow/exportwindow.h"
#include "gui/windowkit/fileexport.h"

#include <QCoreApplication>

namespace {

// The save dialog suggests "Exported names" beside the document.
FileExport::Kind namesExport()
{
    //: The save dialog's title, then the file name it suggests.
    return { QCoreApplication::translate("ExportNames", "Export Names"),
        QCoreApplication::translate("ExportNames", "Exported names"), FileTypes::pApplicationText(),
        //: Completes "Do you want to replace it with %1?".
        QCoreApplication::translate("ExportNames", "the exported names"),
        QCoreApplication::translate("ExportNames", "The names could not be exported") };
}

} // namespace

bool ExportNames::FileExportNames_Action(QWidget *parent, const ClassDocument &document)
{
    const std::optional<NameExport::Fields> fields = exportWindow::chooseFields(parent);
    if (!fields)
        return false;
    FileExport::run(parent, namesExport(), document.file(),
        [&] { return NameExport::contents(document.theClass(), *fields); });
    return false;
}

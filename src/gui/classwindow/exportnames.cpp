#include "gui/classwindow/exportnames.h"

#include "core/documents/classdocument.h"
#include "core/documents/nameexport.h"
#include "core/model/filetypes.h"
#include "gui/classwindow/exportwindow.h"
#include "gui/windowkit/fileexport.h"

namespace {

// The save dialog suggests "Exported names" beside the document.
FileExport::Kind namesExport()
{
    return { QStringLiteral("Export Names"), QStringLiteral("Exported names"),
        FileTypes::pApplicationText(), QStringLiteral("the exported names"),
        QStringLiteral("The names could not be exported") };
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

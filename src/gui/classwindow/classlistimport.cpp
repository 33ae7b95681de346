/*
 * Loads the file with the workbook reader. A file that fails to load is refused with a caution
 * naming the file and the loader's error. Otherwise the preview is shown modally against the names
 * already in the window, and its chosen pupils go to the window.
 */
#include "gui/classwindow/classlistimport.h"

#include "core/names/classlistfile.h"
#include "core/names/xmlworkbookreader.h"
#include "gui/classwindow/classlistpreview.h"
#include "gui/classwindow/inputwindow.h"
#include "gui/platform/dialogservice.h"

#include <QCoreApplication>

namespace ClassListImport {

bool run(InputWindow *window, const QString &path, bool keepSurnamesAsCased)
{
    ClassListFile file = ClassListFile::load(path, XmlWorkbookReader());
    if (!file.ok()) {
        DialogService::tell(window, DialogService::Icon::Caution,
            QCoreApplication::translate("ClassListImport", "Not imported"),
            QCoreApplication::translate("ClassListImport", "No pupils were imported from “%1”.")
                .arg(file.fileName()),
            file.error());
        return false;
    }
    ClassListPreview preview(std::move(file), window->fullNames(), keepSurnamesAsCased, window);
    if (preview.exec() != QDialog::Accepted)
        return false;
    const QList<pupil> pupils = preview.chosen();
    window->addImportedPupils(pupils);
    // An accepted preview that chose nobody still reaches the window, but answers false.
    return !pupils.isEmpty();
}

} // namespace ClassListImport

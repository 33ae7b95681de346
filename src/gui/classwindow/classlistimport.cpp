#include "gui/classwindow/classlistimport.h"

#include "core/isolation/childprocessworkbookreader.h"
#include "core/names/classlistfile.h"
#include "gui/classwindow/classlistpreview.h"
#include "gui/classwindow/inputwindow.h"
#include "gui/platform/dialogservice.h"

#include <QCoreApplication>
#include <QGuiApplication>

namespace {

// A workbook is read in a child process: one that crashes or hangs the
// reader is refused like any unreadable file, and the window lives on.
ClassListFile readList(const QString &path)
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    ClassListFile file = ClassListFile::load(path, ChildProcessWorkbookReader());
    QGuiApplication::restoreOverrideCursor();
    return file;
}

} // namespace

namespace ClassListImport {

bool run(InputWindow *window, const QString &path, bool keepSurnamesAsCased)
{
    ClassListFile file = readList(path);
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
    return !pupils.isEmpty();
}

} // namespace ClassListImport

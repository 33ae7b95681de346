#include "gui/classwindow/exportnames.h"

#include "core/documents/classdocument.h"
#include "core/documents/nameexport.h"
#include "core/documents/safesave.h"
#include "core/model/filetypes.h"
#include "core/model/globals.h"
#include "gui/classwindow/exportwindow.h"
#include "gui/platform/dialogservice.h"

#include <QDir>
#include <QFileInfo>
#include <QIODevice>

namespace {

// The save dialog confirmed replacing the name the user typed; a file of
// the name with ".txt" added is only replaced when the user says so.
bool mayReplace(QWidget *parent, const QString &chosen, const QString &path)
{
    return chosen == path || !QFileInfo::exists(path)
        || DialogService::confirmReplace(parent, path, QStringLiteral("the exported names"));
}

} // namespace

ExportNames *ExportNames::instance()
{
    static ExportNames notifier;
    return &notifier;
}

bool ExportNames::FileExportNames_Action(QWidget *parent, const ClassDocument &document)
{
    Globals::gExportClicked = false;
    if (!chooseFields(parent))
        return false;
    const QString path = choosePath(parent, document);
    if (!path.isEmpty())
        write(parent, document, path);
    return false;
}

bool ExportNames::chooseFields(QWidget *parent)
{
    exportWindow window(parent);
    connect(&window, &exportWindow::helpRequested, instance(), &ExportNames::helpRequested);
    window.exec();
    return Globals::gExportClicked;
}

QString ExportNames::suggestedPath(const ClassDocument &document)
{
    const QString folder
        = document.file().isEmpty() ? QDir::homePath() : QFileInfo(document.file()).absolutePath();
    return QDir(folder).filePath(QStringLiteral("Exported names"));
}

// The extension is settled before anything is written, so that a failure
// can never leave the names under the name without it.
QString ExportNames::choosePath(QWidget *parent, const ClassDocument &document)
{
    const QString chosen = DialogService::getSaveFileName(parent, QStringLiteral("Export Names"),
        suggestedPath(document), FileTypes::pApplicationText());
    if (chosen.isEmpty())
        return QString();
    const QString path = NameExport::withTextExtension(chosen);
    return mayReplace(parent, chosen, path) ? path : QString();
}

void ExportNames::write(QWidget *parent, const ClassDocument &document, const QString &path)
{
    const QByteArray contents
        = NameExport::contents(document.theClass(), NameExport::chosenFields());
    QString error;
    const bool saved = SafeSave::replace(
        path, [&contents](QIODevice *d) { return d->write(contents) == contents.size(); }, &error);
    if (saved)
        return;
    DialogService::tell(parent, DialogService::Icon::Note, QStringLiteral("Export Names"),
        QStringLiteral("The names could not be exported"),
        QStringLiteral("“%1” could not be written: %2.").arg(QDir::toNativeSeparators(path), error));
}

#include "gui/windowkit/fileexport.h"

#include "core/documents/safesave.h"
#include "gui/platform/dialogservice.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QIODevice>

bool FileExport::run(
    QWidget *parent, const Kind &kind, const QString &documentPath, const Contents &contents)
{
    const QString path = choosePath(parent, kind, documentPath);
    return !path.isEmpty() && write(parent, kind, path, contents());
}

QString FileExport::suggestedPath(const QString &documentPath, const QString &suggestedName)
{
    const QString folder
        = documentPath.isEmpty() ? QDir::homePath() : QFileInfo(documentPath).absolutePath();
    return QDir(folder).filePath(suggestedName);
}

// The save dialog has already confirmed replacing the name the teacher
// typed; a file of that name with the extension added is only replaced when
// the teacher says so.
QString FileExport::choosePath(QWidget *parent, const Kind &kind, const QString &documentPath)
{
    const QString chosen = DialogService::getSaveFileName(
        parent, kind.title, suggestedPath(documentPath, kind.suggestedName), kind.type);
    if (chosen.isEmpty())
        return QString();
    const QString path = FileTypes::withExtension(chosen, kind.type);
    const bool mayReplace = path == chosen || !QFileInfo::exists(path)
        || DialogService::confirmReplace(parent, path, kind.contents);
    return mayReplace ? path : QString();
}

bool FileExport::write(
    QWidget *parent, const Kind &kind, const QString &path, const QByteArray &contents)
{
    QString reason;
    const bool saved = SafeSave::replace(
        path, [&contents](QIODevice *d) { return d->write(contents) == contents.size(); }, &reason);
    if (saved)
        return true;
    DialogService::tell(parent, DialogService::Icon::Note, kind.title, kind.failure,
        QCoreApplication::translate("FileExport", "“%1” could not be written: %2.")
            .arg(QDir::toNativeSeparators(path), reason));
    return false;
}

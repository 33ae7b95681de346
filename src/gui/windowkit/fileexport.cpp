/*
 * Runs every export the same way: choosePath asks for a name and settles the extension, the save
 * callback writes the file, and tellIfNotSaved reports a failure. run wraps plain bytes in a save
 * through SafeSave::replace, and nameForClass and suggestedPath build the name the dialog first
 * offers.
 */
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
    return runSaving(parent, kind, documentPath, [&contents](const QString &path, QString *reason) {
        // The contents are built only once a path is chosen, so a cancelled dialog never builds
        // them.
        const QByteArray bytes = contents();
        // A short write, with fewer bytes written than were made, counts as a failure.
        return SafeSave::replace(
            path, [&bytes](QIODevice *d) { return d->write(bytes) == bytes.size(); }, reason);
    });
}

bool FileExport::runSaving(
    QWidget *parent, const Kind &kind, const QString &documentPath, const Save &save)
{
    const QString path = choosePath(parent, kind, documentPath);
    // An empty path means the dialog was cancelled or a replacement was refused, so nothing is
    // written or reported.
    if (path.isEmpty())
        return false;
    QString reason;
    return tellIfNotSaved(parent, kind, path, save(path, &reason), reason);
}

QString FileExport::nameForClass(
    const QString &className, const QString &fallback, const FileType &type)
{
    QString name = className.trimmed();
    // A class called "7/8 Maths" must not send the file into a folder.
    name.replace(QLatin1Char('/'), QLatin1Char('-'));
    // For example " 7/8 Maths " becomes "7-8 Maths"; an empty name, or one starting with a dot
    // such as ".hidden", gets fallback put before it.
    if (name.isEmpty() || name.startsWith(QLatin1Char('.')))
        name.prepend(fallback);
    return name + type.extension;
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
    // The question is asked only when adding the extension changed the name and a file of the new
    // name already exists.
    const bool mayReplace = path == chosen || !QFileInfo::exists(path)
        || DialogService::confirmReplace(parent, path, kind.contents);
    return mayReplace ? path : QString();
}

bool FileExport::tellIfNotSaved(
    QWidget *parent, const Kind &kind, const QString &path, bool saved, const QString &reason)
{
    if (saved)
        return true;
    DialogService::tell(parent, DialogService::Icon::Note, kind.title, kind.failure,
        QCoreApplication::translate("FileExport", "“%1” could not be written: %2.")
            .arg(QDir::toNativeSeparators(path), reason));
    return false;
}

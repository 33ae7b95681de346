#include "gui/dates/datesexport.h"

#include "core/dates/icalendarwriter.h"
#include "core/documents/classdocument.h"
#include "core/documents/safesave.h"
#include "core/model/filetypes.h"
#include "core/model/globals.h"
#include "gui/platform/dialogservice.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QIODevice>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("DatesExport", text);
}

// The save dialog confirmed replacing the name the user typed; a file of
// that name with ".ics" added is only replaced when the user says so.
bool mayReplace(QWidget *parent, const QString &chosen, const QString &path)
{
    return chosen == path || !QFileInfo::exists(path)
        || DialogService::confirmReplace(parent, path, tr("the exported dates"));
}

} // namespace

bool DatesExport::FileExportDatesIcs_Action(QWidget *parent, const ClassDocument &document)
{
    const QString path = choosePath(parent, document);
    if (!path.isEmpty())
        write(parent, document, path);
    return true;
}

QString DatesExport::suggestedPath(const ClassDocument &document)
{
    const QString folder
        = document.file().isEmpty() ? QDir::homePath() : QFileInfo(document.file()).absolutePath();
    return QDir(folder).filePath(tr("Term dates") + FileTypes::pICalendar().extension);
}

QString DatesExport::withCalendarExtension(const QString &path)
{
    const QString extension = FileTypes::pICalendar().extension;
    return path.endsWith(extension, Qt::CaseInsensitive) ? path : path + extension;
}

// The extension is settled before anything is written, so that a failure
// can never leave the dates under the name without it.
QString DatesExport::choosePath(QWidget *parent, const ClassDocument &document)
{
    const QString chosen = DialogService::getSaveFileName(
        parent, tr("Export dates as iCalendar"), suggestedPath(document), FileTypes::pICalendar());
    if (chosen.isEmpty())
        return QString();
    const QString path = withCalendarExtension(chosen);
    return mayReplace(parent, chosen, path) ? path : QString();
}

void DatesExport::write(QWidget *parent, const ClassDocument &document, const QString &path)
{
    const QByteArray contents
        = ICalendarWriter::contents(document.theClass(), QDateTime::currentDateTimeUtc());
    QString error;
    const bool saved = SafeSave::save(
        path, [&contents](QIODevice *d) { return d->write(contents) == contents.size(); }, &error);
    if (saved)
        return;
    DialogService::tell(parent, DialogService::Icon::Note, tr("Export dates as iCalendar"),
        tr("The dates could not be exported"),
        tr("“%1” could not be written: %2").arg(QDir::toNativeSeparators(path), error));
}

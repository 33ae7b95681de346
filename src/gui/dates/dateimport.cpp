#include "gui/dates/dateimport.h"

#include "core/documents/registerdocument.h"
#include "core/model/aclass.h"
#include "core/model/filetypes.h"
#include "core/model/globals.h"
#include "gui/platform/dialogservice.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("DateImport", text);
}

void copyDates(const aClass &from, aClass &to)
{
    to.copyDatesFrom(from);
    to.setClassName(from.className());
}

} // namespace

bool DateImport::importDates(QWidget *parent)
{
    const QString path = DialogService::getOpenFileName(
        parent, tr("Import dates"), FileTypes::pQuilloryDocument());
    if (path.isEmpty())
        return false;
    aClass other;
    const ReadResult read = RegisterDocument::readFile(path, other);
    if (!read.ok) {
        DialogService::tell(parent, DialogService::Icon::Note, tr("Dates not imported"),
            tr("The dates could not be imported."), read.error);
        return false;
    }
    copyDates(other, Globals::theClass);
    if (read.unreadableDates > 0) {
        DialogService::tell(parent, DialogService::Icon::Note, tr("Some dates replaced"),
            tr("Some dates in “%1” could not be read.").arg(QFileInfo(path).fileName()),
            tr("%1 date(s) took the date before them instead. Check the session, holiday and "
               "event dates with Options > Set Dates.")
                .arg(read.unreadableDates));
    }
    return true;
}

#include "gui/dates/datesexport.h"

#include "core/dates/icalendarwriter.h"
#include "core/model/filetypes.h"
#include "core/model/globals.h"
#include "gui/windowkit/fileexport.h"

#include <QCoreApplication>
#include <QDateTime>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("DatesExport", text);
}

// The save dialog suggests "Term dates.ics" beside the document.
FileExport::Kind datesExport()
{
    return { tr("Export dates as iCalendar"), tr("Term dates") + FileTypes::pICalendar().extension,
        FileTypes::pICalendar(), tr("the exported dates"), tr("The dates could not be exported") };
}

} // namespace

bool DatesExport::FileExportDatesIcs_Action(QWidget *parent)
{
    FileExport::run(parent, datesExport(), Globals::gFile, [] {
        return ICalendarWriter::contents(Globals::theClass, QDateTime::currentDateTimeUtc());
    });
    return true;
}

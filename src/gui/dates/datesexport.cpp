#include "gui/dates/datesexport.h"

#include "core/dates/icalendarwriter.h"
#include "core/documents/classdocument.h"
#include "core/model/filetypes.h"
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

bool DatesExport::FileExportDatesIcs_Action(QWidget *parent, const ClassDocument &document)
{
    FileExport::run(parent, datesExport(), document.file(), [&] {
        return ICalendarWriter::contents(document.theClass(), QDateTime::currentDateTimeUtc());
    });
    return true;
}

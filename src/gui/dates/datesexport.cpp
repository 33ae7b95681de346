/*
 * Runs File > Export dates as iCalendar through FileExport. A Kind supplies the dialog title, the
 * suggested file name, the file type and the wording used in its messages. A lambda builds the
 * calendar text from the class record, stamped with the current UTC time.
 */
#include "gui/dates/datesexport.h"

#include "core/dates/icalendarwriter.h"
#include "core/documents/classdocument.h"
#include "core/model/filetypes.h"
#include "gui/windowkit/fileexport.h"

#include <QCoreApplication>
#include <QDateTime>

namespace {

// The save dialog suggests "Term dates.ics" beside the document.
FileExport::Kind datesExport()
{
    // The suggested name is the translated "Term dates" followed by the iCalendar extension.
    return { QCoreApplication::translate("DatesExport", "Export dates as iCalendar"),
        QCoreApplication::translate("DatesExport", "Term dates")
            + FileTypes::pICalendar().extension,
        FileTypes::pICalendar(), QCoreApplication::translate("DatesExport", "the exported dates"),
        QCoreApplication::translate("DatesExport", "The dates could not be exported") };
}

} // namespace

bool DatesExport::FileExportDatesIcs_Action(QWidget *parent, const ClassDocument &document)
{
    FileExport::run(parent, datesExport(), document.file(), [&] {
        return ICalendarWriter::contents(document.theClass(), QDateTime::currentDateTimeUtc());
    });
    // The result of FileExport::run is not used, so this returns true whether the export was
    // written, cancelled or refused.
    return true;
}

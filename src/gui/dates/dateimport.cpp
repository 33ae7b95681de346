/*
 * Imports dates into an open ClassDocument from a file the teacher picks or drops. importFile uses
 * isCalendarFile's test to send each file down the calendar path or the register-document path. A
 * register document is read whole into a separate aClass. Only after that read succeeds are its
 * dates taken into the document, and any date notices are then shown. A calendar is read by a
 * child process over the session's start and stop dates and shown in ICalendarPreview, and only an
 * accepted choice is applied through changeDates.
 */
#include "gui/dates/dateimport.h"

#include "core/dates/calendarimport.h"
#include "core/documents/classdocument.h"
#include "core/documents/registerdocument.h"
#include "core/isolation/childprocesscalendarreader.h"
#include "core/model/aclass.h"
#include "core/model/filetypes.h"
#include "core/model/globals.h"
#include "gui/dates/icalendarpreview.h"
#include "gui/platform/dialogservice.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>

namespace {

// Every refusal uses the same heading and message, with the reader's own error text as the detail.
void refuse(QWidget *parent, const QString &reason)
{
    DialogService::tell(parent, DialogService::Icon::Note,
        QCoreApplication::translate("DateImport", "Dates not imported"),
        QCoreApplication::translate("DateImport", "The dates could not be imported."), reason);
}

} // namespace

DateImport::Result DateImport::importDates(QWidget *parent, ClassDocument &document)
{
    const QString path = DialogService::getOpenFileName(parent,
        QCoreApplication::translate("DateImport", "Import dates"),
        { FileTypes::pDocumentsAndCalendars(), FileTypes::pQuilloryDocument(),
            FileTypes::pICalendar() });
    // An empty path means the open dialog was cancelled, so nothing is read.
    if (path.isEmpty())
        return Result::Nothing;
    return importFile(parent, document, path);
}

DateImport::Result DateImport::importFile(
    QWidget *parent, ClassDocument &document, const QString &path)
{
    return isCalendarFile(path) ? importCalendar(parent, document, path)
                                : importDocument(parent, document, path);
}

bool DateImport::isCalendarFile(const QString &path)
{
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        // Only the first 64 bytes are looked at. A UTF-8 byte-order mark is dropped first, so that
        // "BEGIN:VCALENDAR" can still lead.
        QByteArray start = file.read(64);
        if (start.startsWith("\xEF\xBB\xBF"))
            start.remove(0, 3);
        // trimmed drops leading white space and toUpper makes the test ignore case, so "\r\n
        // begin:vcalendar" at the start counts as a calendar.
        if (start.trimmed().toUpper().startsWith("BEGIN:VCALENDAR"))
            return true;
    }
    // When the file cannot be opened or its start does not match, the extension alone decides,
    // ignoring case: "TERM.ICS" is a calendar.
    return path.endsWith(FileTypes::pICalendar().extension, Qt::CaseInsensitive);
}

DateImport::Result DateImport::importDocument(
    QWidget *parent, ClassDocument &document, const QString &path)
{
    // The read goes into a fresh record, so a failed read leaves the open document untouched.
    aClass other;
    const ReadResult read = RegisterDocument::readFile(path, other);
    if (!read.ok) {
        refuse(parent, read.error);
        return Result::Nothing;
    }
    document.takeDatesOf(other);
    // The notices come after the dates are already taken. The title is "Some dates replaced" when
    // any date was unreadable, and otherwise says the dates were read one way of several. The
    // notices, joined by Globals::CR2, form the detail.
    if (!read.dateNotices.isEmpty()) {
        DialogService::tell(parent, DialogService::Icon::Note,
            read.unreadableDates > 0
                ? QCoreApplication::translate("DateImport", "Some dates replaced")
                : QCoreApplication::translate("DateImport", "Dates read one way of several"),
            QCoreApplication::translate("DateImport", "Check the dates imported from “%1”.")
                .arg(QFileInfo(path).fileName()),
            read.dateNotices.join(Globals::CR2()));
    }
    return Result::Document;
}

// The session says which entries matter; it is never changed, nor are the
// pupils and the days. libical reads in a child process: a calendar that
// crashes or hangs it is refused, and the window and document live on.
DateImport::Result DateImport::importCalendar(
    QWidget *parent, ClassDocument &document, const QString &path)
{
    const QDate start = document.theClass().sessionStartDate();
    const QDate stop = document.theClass().sessionStopDate();
    // The wait cursor shows only while the child process reads, and it is restored before any
    // dialog appears.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const CalendarRead read = ChildProcessCalendarReader().readFile(path, start, stop);
    QGuiApplication::restoreOverrideCursor();
    if (!read.ok) {
        refuse(parent, read.error);
        return Result::Nothing;
    }
    ICalendarPreview preview(read.entries, QFileInfo(path).fileName(), start, stop, parent);
    if (preview.exec() != QDialog::Accepted)
        return Result::Nothing;
    // Only the entries the preview reports as chosen are applied, and only after it was accepted;
    // a cancelled preview returned Nothing above.
    document.changeDates([&](aClass &c) { CalendarImport::apply(preview.chosen(), c); });
    return Result::Calendar;
}

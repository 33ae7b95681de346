/*
 * Turns a prefs record into the preferences file's fixed sequence of fields and reads that
 * sequence back. write() sends the default class's dates, three switches, a length-prefixed page
 * setup and the tool-tip switch through a FieldWriter. read() takes them in the same order from a
 * FieldReader. It reads into a copy of the target and copies it back only when the reader's
 * finish() reports success. Dates are handed to the reader with setter callbacks, so they land in
 * the copy only when finish() runs. Any change to the order on one side must be made on the other
 * as well.
 */
#include "core/documents/prefsfile.h"

#include "core/documents/fieldreader.h"
#include "core/documents/fieldwriter.h"
#include "core/model/prefs.h"

#include <QCoreApplication>

#include <limits>

namespace {

// Note the order: here the holiday's name stands between its two dates.
void writeDateGroups(FieldWriter &out, const aClass &c)
{
    // Each table entry takes seven fields in this fixed order, and readDateGroups must match it
    // field for field.
    for (int i = 0; i < aClass::TableSize; ++i) {
        out.writeDate(c.HolidayStopDate(i));
        out.writePString(c.holidayName(i));
        out.writeDate(c.HolidayStartDate(i));
        out.writeBoolean(c.holidayDateEnabled(i));
        out.writeDate(c.eventDate(i));
        out.writePString(c.eventName(i));
        out.writeBoolean(c.eventDateEnabled(i));
    }
    // The two session dates come once, after all TableSize entries.
    out.writeDate(c.sessionStartDate());
    out.writeDate(c.sessionStopDate());
}

// The dates reach the record when the reader finishes: the form they are
// read in is decided from all of them together.
void readDateGroups(FieldReader &in, aClass &c)
{
    // These labels name a field in the reader's error messages; %1 is the 1-based entry number, so
    // entry 0 gives "default holiday 1's name".
    const QString holiday = QCoreApplication::translate("PrefsFile", "default holiday %1's %2");
    const QString event = QCoreApplication::translate("PrefsFile", "default event %1's %2");
    for (int i = 0; i < aClass::TableSize; ++i) {
        const QString n = QString::number(i + 1);
        in.readDate(holiday.arg(n, QCoreApplication::translate("PrefsFile", "stopping date")),
            [&c, i](QDate d) { c.setHolidayStopDate(i, d); });
        c.setHolidayName(
            i, in.readPString(holiday.arg(n, QCoreApplication::translate("PrefsFile", "name"))));
        in.readDate(holiday.arg(n, QCoreApplication::translate("PrefsFile", "start back date")),
            [&c, i](QDate d) { c.setHolidayStartDate(i, d); });
        c.setHolidayDateEnabled(
            i, in.readBoolean(holiday.arg(n, QCoreApplication::translate("PrefsFile", "switch"))));
        in.readDate(event.arg(n, QCoreApplication::translate("PrefsFile", "date")),
            [&c, i](QDate d) { c.setEventDate(i, d); });
        c.setEventName(
            i, in.readPString(event.arg(n, QCoreApplication::translate("PrefsFile", "name"))));
        c.setEventDateEnabled(
            i, in.readBoolean(event.arg(n, QCoreApplication::translate("PrefsFile", "switch"))));
    }
    // The values readDate returns for the two session dates are kept and given to the reader
    // together through setSession.
    const int start
        = in.readDate(QCoreApplication::translate("PrefsFile", "the default session start date"),
            [&c](QDate d) { c.setSessionStartDate(d); });
    const int stop
        = in.readDate(QCoreApplication::translate("PrefsFile", "the default session stop date"),
            [&c](QDate d) { c.setSessionStopDate(d); });
    in.setSession(start, stop);
}

void readPageSetup(FieldReader &in, prefs &p)
{
    const qint16 length
        = in.readShort(QCoreApplication::translate("PrefsFile", "the page setup length"));
    // After a failed read of the length, nothing further is read for the page setup.
    if (!in.ok())
        return;
    // A negative length such as -5 fails the whole read, with -5 in the message.
    if (length < 0) {
        in.fail(QCoreApplication::translate("PrefsFile", "its page setup length is negative (%1)")
                    .arg(length));
        return;
    }
    // The stored setup replaces whatever the copy held before.
    p.pPrintSettings
        = in.readRaw(length, QCoreApplication::translate("PrefsFile", "the page setup"));
}

} // namespace

bool PrefsFile::write(const prefs &p, QIODevice *device)
{
    // The length is a signed Short: a longer setup cannot be stored whole.
    if (p.pPrintSettings.size() > std::numeric_limits<qint16>::max())
        return false;
    // An oversized setup returns false before the writer is made, so nothing at all is written to
    // the device.
    FieldWriter out(device);
    writeDateGroups(out, p.pClass);
    out.writeBoolean(p.freeWorkingAreaAtLeft);
    out.writeBoolean(p.freeWorkingAreaAtBottom);
    out.writeBoolean(p.pDefaultOrientationSet);
    // The cast cannot overflow, because the size was checked against the qint16 maximum above.
    out.writeShort(qint16(p.pPrintSettings.size()));
    out.writeRaw(p.pPrintSettings);
    out.writeBoolean(p.toolTipsWanted);
    // The writer's state decides the result, so a failed write of any single field makes the whole
    // write fail.
    return out.ok();
}

ReadResult PrefsFile::read(QIODevice *device, const QString &fileName, prefs &target)
{
    FieldReader in(device);
    // Starting from a copy of target keeps every field the file does not hold, such as the
    // blank-row count, at its current value.
    prefs fresh = target;
    readDateGroups(in, fresh.pClass);
    fresh.freeWorkingAreaAtLeft
        = in.readBoolean(QCoreApplication::translate("PrefsFile", "the right working area"));
    fresh.freeWorkingAreaAtBottom
        = in.readBoolean(QCoreApplication::translate("PrefsFile", "the bottom working area"));
    fresh.pDefaultOrientationSet
        = in.readBoolean(QCoreApplication::translate("PrefsFile", "the default page setup switch"));
    readPageSetup(in, fresh);
    fresh.toolTipsWanted
        = in.readBoolean(QCoreApplication::translate("PrefsFile", "the tool tip switch"));
    // The first text names the place in messages about data left after the end; the second frames
    // any failure, with fileName filling its %1.
    const ReadResult result = in.finish(
        //: Fills "after the end of the %1".
        QCoreApplication::translate("PrefsFile", "preferences"),
        QCoreApplication::translate(
            "PrefsFile", "The preferences file “%1” is damaged and was not used: %2."),
        fileName);
    // target is touched only on success, so a damaged file leaves every field as it was.
    if (result.ok)
        target = fresh;
    return result;
}

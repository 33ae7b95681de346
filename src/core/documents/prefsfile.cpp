#include "core/documents/prefsfile.h"

#include "core/documents/fieldreader.h"
#include "core/documents/fieldwriter.h"
#include "core/model/prefs.h"

#include <limits>

namespace {

// Note the order: here the holiday's name stands between its two dates.
void writeDateGroups(FieldWriter &out, const aClass &c)
{
    for (int i = 0; i < aClass::TableSize; ++i) {
        out.writeDate(c.HolidayStopDate(i));
        out.writePString(c.holidayName(i));
        out.writeDate(c.HolidayStartDate(i));
        out.writeBoolean(c.holidayDateEnabled(i));
        out.writeDate(c.eventDate(i));
        out.writePString(c.eventName(i));
        out.writeBoolean(c.eventDateEnabled(i));
    }
    out.writeDate(c.sessionStartDate());
    out.writeDate(c.sessionStopDate());
}

// The dates reach the record when the reader finishes: the form they are
// read in is decided from all of them together.
void readDateGroups(FieldReader &in, aClass &c)
{
    const QString holiday = QStringLiteral("default holiday %1's %2");
    const QString event = QStringLiteral("default event %1's %2");
    for (int i = 0; i < aClass::TableSize; ++i) {
        const QString n = QString::number(i + 1);
        in.readDate(holiday.arg(n, QStringLiteral("stopping date")),
            [&c, i](QDate d) { c.setHolidayStopDate(i, d); });
        c.setHolidayName(i, in.readPString(holiday.arg(n, QStringLiteral("name"))));
        in.readDate(holiday.arg(n, QStringLiteral("start back date")),
            [&c, i](QDate d) { c.setHolidayStartDate(i, d); });
        c.setHolidayDateEnabled(i, in.readBoolean(holiday.arg(n, QStringLiteral("switch"))));
        in.readDate(event.arg(n, QStringLiteral("date")),
            [&c, i](QDate d) { c.setEventDate(i, d); });
        c.setEventName(i, in.readPString(event.arg(n, QStringLiteral("name"))));
        c.setEventDateEnabled(i, in.readBoolean(event.arg(n, QStringLiteral("switch"))));
    }
    const int start = in.readDate(QStringLiteral("the default session start date"),
        [&c](QDate d) { c.setSessionStartDate(d); });
    const int stop = in.readDate(QStringLiteral("the default session stop date"),
        [&c](QDate d) { c.setSessionStopDate(d); });
    in.setSession(start, stop);
}

void readPageSetup(FieldReader &in, prefs &p)
{
    const qint16 length = in.readShort(QStringLiteral("the page setup length"));
    if (!in.ok())
        return;
    if (length < 0) {
        in.fail(QStringLiteral("its page setup length is negative (%1)").arg(length));
        return;
    }
    p.pPrintSettings = in.readRaw(length, QStringLiteral("the page setup"));
}

} // namespace

bool PrefsFile::write(const prefs &p, QIODevice *device)
{
    // The length is a signed Short: a longer setup cannot be stored whole.
    if (p.pPrintSettings.size() > std::numeric_limits<qint16>::max())
        return false;
    FieldWriter out(device);
    writeDateGroups(out, p.pClass);
    out.writeBoolean(p.freeWorkingAreaAtLeft);
    out.writeBoolean(p.freeWorkingAreaAtBottom);
    out.writeBoolean(p.pDefaultOrientationSet);
    out.writeShort(qint16(p.pPrintSettings.size()));
    out.writeRaw(p.pPrintSettings);
    out.writeBoolean(p.toolTipsWanted);
    return out.ok();
}

ReadResult PrefsFile::read(QIODevice *device, const QString &fileName, prefs &target)
{
    FieldReader in(device);
    prefs fresh = target;
    readDateGroups(in, fresh.pClass);
    fresh.freeWorkingAreaAtLeft = in.readBoolean(QStringLiteral("the right working area"));
    fresh.freeWorkingAreaAtBottom = in.readBoolean(QStringLiteral("the bottom working area"));
    fresh.pDefaultOrientationSet = in.readBoolean(QStringLiteral("the default page setup switch"));
    readPageSetup(in, fresh);
    fresh.toolTipsWanted = in.readBoolean(QStringLiteral("the tool tip switch"));
    const ReadResult result = in.finish(
        QStringLiteral("preferences"),
        QStringLiteral("The preferences file “%1” is damaged and was not used: %2."),
        fileName);
    if (result.ok)
        target = fresh;
    return result;
}

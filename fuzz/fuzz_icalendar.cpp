/*
 * A libFuzzer entry point that feeds arbitrary bytes to the iCalendar reader. It checks that
 * success and error agree, the reader's promises for each entry, and the preview's per-kind
 * limits. It then imports the chosen holidays into a class, exports them, reads them back and
 * requires identical holidays. Any broken rule aborts, which the fuzzer records as a crash.
 */
#include "core/dates/calendarimport.h"
#include "core/dates/calendarpreviewmodel.h"
#include "core/dates/icalendarreader.h"
#include "core/dates/icalendarwriter.h"
#include "core/model/aclass.h"

#include <QByteArray>
#include <QDateTime>

#include <cstdlib>

namespace {

const QDate SessionStart(2026, 9, 1);
const QDate SessionStop(2027, 7, 16);

// std::abort rather than assert, so the checks remain in builds without assertions.
void require(bool condition)
{
    if (!condition)
        std::abort();
}

// What the reader promises of every entry it gives.
void checkEntries(const QList<CalendarEntry> &entries)
{
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const CalendarEntry &e = entries.at(i);
        require(e.firstDay.isValid() && e.lastDay.isValid() && e.firstDay <= e.lastDay);
        // Entries need only overlap the session: one from 2026-08-20 to 2026-09-03 passes, because
        // its last day is on or after 2026-09-01.
        require(e.lastDay >= SessionStart && e.firstDay <= SessionStop);
        // The limit is in UTF-8 bytes, not characters: 128 two-byte characters make 256 bytes and
        // fail.
        require(!e.name.isEmpty() && e.name.toUtf8().size() <= 255);
        // Entries must be sorted by first day, and equal first days are allowed.
        require(i == 0 || entries.at(i - 1).firstDay <= e.firstDay);
    }
}

// The class's holidays after one import come back unchanged from a second
// import of their own export, as teachers rely on.
void checkRoundTrip(const aClass &imported)
{
    // A fixed export time keeps the bytes dependent only on the class's holidays.
    const QByteArray bytes
        = ICalendarWriter::contents(imported, QDateTime(SessionStart, QTime(8, 0), Qt::UTC));
    const CalendarRead again
        = ICalendarReader::read(bytes, QStringLiteral("fuzz"), SessionStart, SessionStop);
    // A class without holidays exports an empty calendar, which is refused.
    require(again.ok || !imported.holidayDateEnabled(0));
    // A fresh class receives the re-read entries, so nothing from the first import can carry over.
    aClass back;
    CalendarImport::apply(again.entries, back);
    // Every import row is compared for being enabled. Dates and names are compared only for
    // enabled rows.
    for (int i = 0; i < CalendarImport::Rows; ++i) {
        require(back.holidayDateEnabled(i) == imported.holidayDateEnabled(i));
        if (!imported.holidayDateEnabled(i))
            continue;
        require(back.HolidayStopDate(i) == imported.HolidayStopDate(i));
        require(back.HolidayStartDate(i) == imported.HolidayStartDate(i));
        require(back.holidayName(i) == imported.holidayName(i));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const CalendarRead read
        = ICalendarReader::read(bytes, QStringLiteral("fuzz"), SessionStart, SessionStop);
    // A read succeeds exactly when it gives no error, and only successful reads go further.
    require(read.ok == read.error.isEmpty());
    if (!read.ok)
        return 0;
    checkEntries(read.entries);
    CalendarPreviewModel preview(read.entries);
    require(preview.includedCount(CalendarEntry::Kind::Holiday) <= CalendarPreviewModel::Limit);
    require(preview.includedCount(CalendarEntry::Kind::Event) <= CalendarPreviewModel::Limit);
    QList<CalendarEntry> holidays;
    // Only chosen holidays are imported, so events never enter the round trip check.
    for (const CalendarEntry &e : preview.chosen()) {
        if (e.kind == CalendarEntry::Kind::Holiday)
            holidays << e;
    }
    aClass imported;
    CalendarImport::apply(holidays, imported);
    checkRoundTrip(imported);
    return 0;
}

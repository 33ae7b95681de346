// File > Import dates from a school's calendar of 1,000 entries: reading
// the file with libical (half whole-day entries, half at a time of day in
// a time zone of the file's own), building the preview's model, and the
// preview window until it has drawn itself. The goal is 100 ms for reading
// and the model. Run by hand:
//
//     build/bench/bench_icalendar [runs]

#include "core/dates/calendarpreviewmodel.h"
#include "core/dates/icalendarreader.h"
#include "gui/dates/icalendarpreview.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include <algorithm>

namespace {

// Every entry is expected to reach the preview model, so main stops with qFatal if the model's row
// count differs from this number.
constexpr int Entries = 1000;
constexpr double GoalSeconds = 0.100;
// Each entry starts between SessionStart and 299 days later, which is 27 June 2027. With whole-day
// entries lasting up to nine days, all of them stay before SessionStop.
const QDate SessionStart(2026, 9, 1);
const QDate SessionStop(2027, 7, 16);

// Builds the whole calendar in memory with CRLF line ends. It declares one VTIMEZONE that the
// timed entries refer to by its TZID.
QByteArray calendar()
{
    QByteArray text = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Bench//EN\r\n"
                      "BEGIN:VTIMEZONE\r\nTZID:Bench Time\r\n"
                      "BEGIN:STANDARD\r\nDTSTART:19701025T030000\r\n"
                      "RRULE:FREQ=YEARLY;BYMONTH=10;BYDAY=-1SU\r\n"
                      "TZOFFSETFROM:+0100\r\nTZOFFSETTO:+0000\r\nEND:STANDARD\r\n"
                      "BEGIN:DAYLIGHT\r\nDTSTART:19700329T010000\r\n"
                      "RRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=-1SU\r\n"
                      "TZOFFSETFROM:+0000\r\nTZOFFSETTO:+0100\r\nEND:DAYLIGHT\r\n"
                      "END:VTIMEZONE\r\n";
    for (int i = 0; i < Entries; ++i) {
        // Days repeat every 300 entries, so several entries share a day, but each keeps its own
        // UID from i.
        const QDate day = SessionStart.addDays(i % 300);
        const QByteArray d = day.toString(QStringLiteral("yyyyMMdd")).toLatin1();
        text += "BEGIN:VEVENT\r\nUID:bench-" + QByteArray::number(i)
            + "\r\n"
              "DTSTAMP:20260801T000000Z\r\n";
        // Even entries are whole days ending 1 + i % 9 days later: for i = 10, DTEND is two days
        // after DTSTART. Odd entries start at 15:45 in the file's zone and last 90 minutes.
        if (i % 2 == 0)
            text += "DTSTART;VALUE=DATE:" + d + "\r\nDTEND;VALUE=DATE:"
                + day.addDays(1 + i % 9).toString(QStringLiteral("yyyyMMdd")).toLatin1() + "\r\n";
        else
            text += "DTSTART;TZID=Bench Time:" + d + "T154500\r\nDURATION:PT1H30M\r\n";
        // The backslash escapes the comma, as iCalendar text values require.
        text += "SUMMARY:Entry number " + QByteArray::number(i)
            + "\\, with a name\r\n"
              "END:VEVENT\r\n";
    }
    return text + "END:VCALENDAR\r\n";
}

// Takes the list by value so that sorting leaves the caller's list alone. For an even count it
// picks the upper middle value: index 2 of 4. It needs at least one value.
double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // A count that atoi cannot read gives 0, which is raised to 1, so median always has a value.
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 11;
    const QByteArray bytes = calendar();
    QList<double> reading;
    QList<double> withWindow;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer clock;
        clock.start();
        const CalendarRead read
            = ICalendarReader::read(bytes, QStringLiteral("bench.ics"), SessionStart, SessionStop);
        CalendarPreviewModel model(read.entries);
        if (!read.ok || model.rowCount() != Entries)
            qFatal("the calendar was not read: %s", qPrintable(read.error));
        reading << clock.nsecsElapsed() / 1e6;

        // The file is read a second time so that the window figure also includes reading, not just
        // the drawing.
        clock.restart();
        const CalendarRead again
            = ICalendarReader::read(bytes, QStringLiteral("bench.ics"), SessionStart, SessionStop);
        ICalendarPreview preview(
            again.entries, QStringLiteral("bench.ics"), SessionStart, SessionStop);
        preview.show();
        // Draws at once rather than waiting for the event loop, so the clock stops only after the
        // window has painted.
        preview.repaint();
        withWindow << clock.nsecsElapsed() / 1e6;
    }
    QTextStream out(stdout);
    // The goal is judged on the read and model median only, not on the window.
    out << "1,000 entries (" << bytes.size() / 1024 << " KiB), median of " << runs << " runs:\n"
        << "  read + preview model:  " << QString::number(median(reading), 'f', 1) << " ms\n"
        << "  read + preview window: " << QString::number(median(withWindow), 'f', 1) << " ms\n"
        << "  goal: " << GoalSeconds * 1000 << " ms for reading and the model: "
        << (median(reading) <= GoalSeconds * 1000 ? "met" : "NOT met") << "\n";
    return 0;
}

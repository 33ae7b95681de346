#pragma once

#include "core/dates/calendarread.h"

#include <QByteArray>
#include <QDate>
#include <QString>

// Reads the entries of an iCalendar file (RFC 5545) that touch a session:
// every occurrence of every event, recurrences expanded, with at least one
// day from sessionStart to sessionStop. Parsing is libical's; this class
// only turns its components into day spans. A file that is not a calendar,
// is damaged or has nothing within the session is refused with a reason.
class ICalendarReader {
public:
    // Larger files are refused unread: term dates take a few kilobytes.
    static constexpr qint64 MaximumBytes = 4 * 1024 * 1024;
    // One entry repeating more often than this within a session is a
    // mistake, not a school calendar.
    static constexpr int MaximumOccurrences = 2000;

    // fileName names the file in error messages.
    static CalendarRead read(
        const QByteArray &bytes, const QString &fileName, QDate sessionStart, QDate sessionStop);
    static CalendarRead readFile(const QString &path, QDate sessionStart, QDate sessionStop);

    // A summary as a name the document can hold: control characters become
    // spaces, the ends are trimmed, and the text is cut without splitting a
    // character. Empty gives "Holiday" or "Event".
    static QString nameFrom(const QString &summary, CalendarEntry::Kind kind);
};

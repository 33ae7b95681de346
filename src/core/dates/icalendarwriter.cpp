/*
 * Turns a class's holiday and event tables into iCalendar bytes. entriesOf collects the enabled
 * rows that have usable dates as whole-day spans. contents wraps those spans in a VCALENDAR and
 * passes every line through an Output, which folds each line and builds one VEVENT per entry.
 * Output holds the export's single timestamp, the bytes so far and the UIDs already given out, so
 * one Output has to serve the whole export for the duplicate count to work.
 */
#include "core/dates/icalendarwriter.h"

#include "core/model/aclass.h"

#include <QCryptographicHash>
#include <QIODevice>
#include <QSet>

namespace {

constexpr int Rows = 10;

// Escapes a TEXT value byte by byte over its UTF-8. Backslash, semicolon and comma get a backslash
// before them, a line feed becomes the two characters \n, and a carriage return is dropped, so "A,
// B\r\nC" becomes "A\, B\nC". Bytes of multi-byte characters never equal these ASCII characters,
// so they pass through unchanged.
QByteArray escaped(const QString &text)
{
    QByteArray out;
    for (const char c : text.toUtf8()) {
        if (c == '\\' || c == ';' || c == ',')
            out += '\\';
        if (c == '\n')
            out += "\\n";
        else if (c != '\r')
            out += c;
    }
    return out;
}

// RFC 5545 folding: at most 75 octets a line, a continuation starting with
// one space, and never inside a UTF-8 character.
QByteArray folded(const QByteArray &line)
{
    QByteArray out;
    qsizetype at = 0;
    int room = ICalendarWriter::FoldOctets;
    while (line.size() - at > room) {
        qsizetype cut = at + room;
        // Steps back over continuation bytes (10xxxxxx) so the cut lands on the first byte of a
        // character. With room 75 and a two-byte character starting at offset 74, the cut moves
        // back to 74, and that line carries 74 octets.
        while (cut > at && (uchar(line.at(cut)) & 0xC0) == 0x80)
            --cut;
        out += line.mid(at, cut - at) + "\r\n ";
        at = cut;
        // A continuation line loses one octet to its leading space, so each physical line stays at
        // 75 octets.
        room = ICalendarWriter::FoldOctets - 1;
    }
    return out + line.mid(at) + "\r\n";
}

QByteArray day(QDate d)
{
    return d.toString(QStringLiteral("yyyyMMdd")).toLatin1();
}

struct Entry {
    QByteArray kind;
    QDate first;
    QDate end; // the day after the last one
    QString name;
};

class Output {
public:
    explicit Output(const QDateTime &stamp)
        : m_stamp(stamp.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'")).toLatin1())
    {
    }

    void line(const QByteArray &text) { m_bytes += folded(text); }

    void entry(const Entry &e)
    {
        line("BEGIN:VEVENT");
        line("UID:" + uid(e));
        line("DTSTAMP:" + m_stamp);
        line("DTSTART;VALUE=DATE:" + day(e.first));
        line("DTEND;VALUE=DATE:" + day(e.end));
        line("SUMMARY:" + escaped(e.name));
        line("TRANSP:TRANSPARENT");
        line("X-QUILLORY-KIND:" + e.kind);
        line("END:VEVENT");
    }

    QByteArray bytes() const { return m_bytes; }

private:
    // The same entry gives the same UID on every export; two identical
    // rows are told apart by a count.
    QByteArray uid(const Entry &e)
    {
        const QByteArray name
            = QCryptographicHash::hash(e.name.toUtf8(), QCryptographicHash::Sha1).toHex().left(12);
        // The id is the lowercased kind, both days and the first 12 hex digits of the name's
        // SHA-1. A second identical entry gets "-2" appended, and a third gets "-3".
        QByteArray id = e.kind.toLower() + '-' + day(e.first) + '-' + day(e.end) + '-' + name;
        const QByteArray base = id;
        for (int n = 2; m_uids.contains(id); ++n)
            id = base + '-' + QByteArray::number(n);
        m_uids.insert(id);
        return id + "@quillory";
    }

    QByteArray m_stamp;
    QByteArray m_bytes;
    QSet<QByteArray> m_uids;
};

QList<Entry> entriesOf(const aClass &c)
{
    QList<Entry> entries;
    for (int i = 0; i < Rows; ++i) {
        // The holiday is the days strictly between stop and start, and DTEND is exclusive, so
        // start itself serves as end. A stop on day 10 and a start on day 13 give days 11 and 12.
        // A stop on day 10 and a start on day 11 make first equal to end, and the row is skipped.
        const QDate first = c.HolidayStopDate(i).addDays(1);
        const QDate end = c.HolidayStartDate(i);
        if (c.holidayDateEnabled(i) && first.isValid() && end.isValid() && first < end)
            entries.append({ "HOLIDAY", first, end, c.holidayName(i) });
    }
    for (int i = 0; i < Rows; ++i) {
        // An event covers one day, so its exclusive end is the next day.
        if (c.eventDateEnabled(i) && c.eventDate(i).isValid())
            entries.append({ "EVENT", c.eventDate(i), c.eventDate(i).addDays(1), c.eventName(i) });
    }
    return entries;
}

} // namespace

QByteArray ICalendarWriter::contents(const aClass &theClass, const QDateTime &stamp)
{
    Output out(stamp);
    out.line("BEGIN:VCALENDAR");
    out.line("VERSION:2.0");
    out.line("PRODID:-//Quillory//Quillory " QUILLORY_VERSION "//EN");
    out.line("CALSCALE:GREGORIAN");
    for (const Entry &e : entriesOf(theClass))
        out.entry(e);
    out.line("END:VCALENDAR");
    return out.bytes();
}

bool ICalendarWriter::write(const aClass &theClass, QIODevice *device, const QDateTime &stamp)
{
    const QByteArray bytes = contents(theClass, stamp);
    // The write counts as successful only when the device took every byte. A short write is
    // reported as failure and is not retried.
    return device->write(bytes) == bytes.size();
}

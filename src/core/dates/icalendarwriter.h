#pragma once

#include <QByteArray>
#include <QDateTime>

class QIODevice;
class aClass;

// Writes a class's enabled holidays and events (rows 0 to 9) as an
// iCalendar file that calendar programs read: whole-day entries, CRLF line
// ends, lines folded at 75 octets. A holiday becomes the days between its
// stop and start dates; one that covers no day is left out. UIDs come from
// the entry itself, so exporting again gives the same UIDs and a calendar
// program updates its entries instead of doubling them.
class ICalendarWriter {
public:
    // stamp is the DTSTAMP of every entry: the time of the export.
    static QByteArray contents(const aClass &theClass, const QDateTime &stamp);
    static bool write(const aClass &theClass, QIODevice *device, const QDateTime &stamp);

    static constexpr int FoldOctets = 75;
};

/*
 * Checks ICalendarWriter, which turns the enabled holiday and event rows of an aClass into
 * iCalendar bytes, returned by contents or written to a device by write. roundTrip reads the bytes
 * back with ICalendarReader and lays them into an empty aClass through CalendarImport, so writer,
 * reader and import must agree on kinds, dates and names. The other tests inspect the bytes
 * themselves: line ends, folding, UIDs and which rows are left out.
 */
#include "core/dates/calendarimport.h"
#include "core/dates/icalendarreader.h"
#include "core/dates/icalendarwriter.h"
#include "core/model/aclass.h"

#include <QBuffer>
#include <QRegularExpression>
#include <QTest>

namespace {

// Becomes the DTSTAMP line, written as 20260820T091500Z.
const QDateTime Stamp(QDate(2026, 8, 20), QTime(9, 15, 0), Qt::UTC);

// A class as a teacher sets it: weekday dates, some rows switched off, a
// name that needs escaping and one long enough to be folded inside a
// two-byte letter.
aClass teachersClass()
{
    aClass c;
    c.setSessionStartDate(QDate(2026, 9, 1));
    c.setSessionStopDate(QDate(2027, 7, 16));
    const QList<std::tuple<QDate, QDate, QString>> holidays = {
        { QDate(2026, 10, 23), QDate(2026, 11, 2), QStringLiteral("Half term; autumn, week 1") },
        { QDate(2026, 12, 18), QDate(2027, 1, 4), QStringLiteral("Christmas \\ New Year") },
        { QDate(2027, 4, 30), QDate(2027, 5, 4), QStringLiteral("May Day") },
    };
    for (int i = 0; i < aClass::TableSize; ++i) {
        c.setHolidayDateEnabled(i, i < holidays.size());
        c.setEventDateEnabled(i, false);
    }
    // A holiday's stop date is the day before it and its start date the day after. For example, 23
    // October to 2 November is written as DTSTART 20261024 with an exclusive DTEND of 20261102.
    for (int i = 0; i < holidays.size(); ++i) {
        c.setHolidayStopDate(i, std::get<0>(holidays.at(i)));
        c.setHolidayStartDate(i, std::get<1>(holidays.at(i)));
        c.setHolidayName(i, std::get<2>(holidays.at(i)));
    }
    // The name takes 1 + 140 + 3 bytes, which makes a SUMMARY line of 152 bytes, long enough to be
    // folded.
    c.setEventName(0, QStringLiteral("R") + QString(70, QChar(0x00E9)) + QStringLiteral("sum"));
    c.setEventDate(0, QDate(2026, 11, 5));
    c.setEventDateEnabled(0, true);
    c.setEventName(1, QStringLiteral("Sports day"));
    c.setEventDate(1, QDate(2027, 6, 18));
    c.setEventDateEnabled(1, true);
    // This row has a name and a date but stays switched off, so its name must never appear in the
    // output.
    c.setEventName(2, QStringLiteral("Switched off"));
    c.setEventDate(2, QDate(2026, 11, 6));
    return c;
}

QStringList rows(const aClass &c)
{
    QStringList lines;
    // Only enabled rows are listed, holidays before events, so the contents of disabled rows are
    // never compared.
    for (int i = 0; i < CalendarImport::Rows; ++i) {
        if (c.holidayDateEnabled(i))
            lines << QStringLiteral("H %1 %2 %3")
                         .arg(c.HolidayStopDate(i).toString(Qt::ISODate),
                             c.HolidayStartDate(i).toString(Qt::ISODate), c.holidayName(i));
    }
    for (int i = 0; i < CalendarImport::Rows; ++i) {
        if (c.eventDateEnabled(i))
            lines << QStringLiteral("E %1 %2").arg(
                c.eventDate(i).toString(Qt::ISODate), c.eventName(i));
    }
    return lines;
}

} // namespace

class TestICalendarWriter : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void roundTrip();
    void linesAreFoldedWithCrlf();
    void uidsAreStableAndUnique();
    void holidayCoveringNoDayIsLeftOut();
    void shortDeviceFails();
};

void TestICalendarWriter::roundTrip()
{
    const aClass c = teachersClass();
    const QByteArray bytes = ICalendarWriter::contents(c, Stamp);
    const CalendarRead read = ICalendarReader::read(
        bytes, QStringLiteral("export.ics"), c.sessionStartDate(), c.sessionStopDate());
    QVERIFY2(read.ok, qPrintable(read.error));
    aClass back;
    CalendarImport::apply(read.entries, back);
    QCOMPARE(rows(back), rows(c));
}

void TestICalendarWriter::linesAreFoldedWithCrlf()
{
    const QByteArray bytes = ICalendarWriter::contents(teachersClass(), Stamp);
    QVERIFY(bytes.startsWith("BEGIN:VCALENDAR\r\n"));
    QVERIFY(bytes.endsWith("END:VCALENDAR\r\n"));
    QVERIFY(bytes.contains("\r\nPRODID:-//Quillory//"));
    QVERIFY(bytes.contains("\r\nVERSION:2.0\r\n"));
    QVERIFY(bytes.contains("\r\nDTSTAMP:20260820T091500Z\r\n"));
    QVERIFY(bytes.contains("\r\nSUMMARY:Half term\\; autumn\\, week 1\r\n"));
    QVERIFY(bytes.contains("\r\nDTSTART;VALUE=DATE:20261024\r\nDTEND;VALUE=DATE:20261102\r\n"));
    QVERIFY(bytes.contains("\r\nDTSTART;VALUE=DATE:20270618\r\nDTEND;VALUE=DATE:20270619\r\n"));
    QVERIFY(!bytes.contains("Switched off"));
    // The five entries are the three holidays and the two switched-on events.
    QCOMPARE(bytes.count("BEGIN:VEVENT"), 5);
    // chopped(1) drops the final \n so that split leaves no empty piece. Each piece must then end
    // in the CR of its CRLF.
    const QList<QByteArray> lines = bytes.chopped(1).split('\n');
    bool folded = false;
    for (const QByteArray &line : lines) {
        QVERIFY2(line.endsWith('\r'), line.constData());
        // The leading space of a folded line counts towards FoldOctets; only the CR is left out.
        QVERIFY2(line.size() - 1 <= ICalendarWriter::FoldOctets, line.constData());
        // No line starts inside a UTF-8 character.
        QVERIFY(line.isEmpty() || (uchar(line.at(line.startsWith(' ') ? 1 : 0)) & 0xC0) != 0x80);
        // Decoding and re-encoding a line gives back the same bytes only if the line is valid
        // UTF-8 on its own.
        QVERIFY(QString::fromUtf8(line).toUtf8() == line);
        folded = folded || line.startsWith(' ');
    }
    QVERIFY(folded);
}

void TestICalendarWriter::uidsAreStableAndUnique()
{
    aClass c = teachersClass();
    // The same holiday twice, as a teacher may leave it.
    c.setHolidayStopDate(3, c.HolidayStopDate(0));
    c.setHolidayStartDate(3, c.HolidayStartDate(0));
    c.setHolidayName(3, c.holidayName(0));
    c.setHolidayDateEnabled(3, true);
    static const QRegularExpression uid(QStringLiteral("\r\nUID:([^\r]*)\r\n"));
    const auto uids = [](const QByteArray &bytes) {
        QStringList found;
        for (const QRegularExpressionMatch &m : uid.globalMatch(QString::fromUtf8(bytes)))
            found << m.captured(1);
        return found;
    };
    const QStringList first = uids(ICalendarWriter::contents(c, Stamp));
    // Row 3 copies row 0, giving four holidays and two events. Identical rows must still get
    // different UIDs.
    QCOMPARE(first.size(), 6);
    QCOMPARE(QSet<QString>(first.begin(), first.end()).size(), 6);
    // The UIDs do not depend on the stamp: a month later gives the same list in the same order.
    QCOMPARE(uids(ICalendarWriter::contents(c, Stamp.addDays(30))), first);
}

void TestICalendarWriter::holidayCoveringNoDayIsLeftOut()
{
    aClass c = teachersClass();
    // Christmas now starts the day after it stops, which leaves no day between, so it is not
    // written and five entries become four.
    c.setHolidayStartDate(1, c.HolidayStopDate(1).addDays(1));
    const QByteArray bytes = ICalendarWriter::contents(c, Stamp);
    QVERIFY(!bytes.contains("New Year"));
    QCOMPARE(bytes.count("BEGIN:VEVENT"), 4);
}

void TestICalendarWriter::shortDeviceFails()
{
    QByteArray small;
    QBuffer buffer(&small);
    // A read-only buffer accepts no writes, so write must report failure.
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    QVERIFY(!ICalendarWriter::write(teachersClass(), &buffer, Stamp));
}

QTEST_MAIN(TestICalendarWriter)
#include "tst_icalendarwriter.moc"

/*
 * Checks ICalendarReader, which turns iCalendar bytes, or a file given by path, into a
 * CalendarRead: an ok flag, an error text, and CalendarEntry values that each hold a kind, a first
 * and last day and a name. Every read is made against SessionStart and SessionStop. The calendars
 * come from fixture files or are built in memory by readEvents. described flattens the entries to
 * one line each, so a whole read, order included, is compared as one list. A refused read must
 * leave entries empty and must name the file in curly quotes.
 */
#include "core/dates/icalendarreader.h"
#include "support/fixture.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Entries that reach into this session keep their own dates rather than being cut to it. The staff
// training days start on 28 August, and an entry whose last day is 1 September or whose first day
// is 16 July still counts.
const QDate SessionStart(2026, 9, 1);
const QDate SessionStop(2027, 7, 16);

// "H 2026-10-26 2026-10-30 Half term": kind, first and last day, name.
QStringList described(const QList<CalendarEntry> &entries)
{
    QStringList lines;
    // Any kind but Holiday prints as E. The lines keep the entries' order, so comparing them
    // checks the order as well.
    for (const CalendarEntry &e : entries)
        lines << QStringLiteral("%1 %2 %3 %4")
                     .arg(e.kind == CalendarEntry::Kind::Holiday ? QStringLiteral("H")
                                                                 : QStringLiteral("E"))
                     .arg(
                         e.firstDay.toString(Qt::ISODate), e.lastDay.toString(Qt::ISODate), e.name);
    return lines;
}

CalendarRead readFixture(const QString &name)
{
    return ICalendarReader::read(
        fixture(QStringLiteral("icalendar/") + name), name, SessionStart, SessionStop);
}

// A calendar around the given lines of one or more VEVENTs.
CalendarRead readEvents(const QStringList &lines)
{
    // Every line ends in CRLF, as iCalendar lines do. The given lines go in unfolded, however
    // long, and are encoded as UTF-8.
    QByteArray text = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//EN\r\n";
    for (const QString &line : lines)
        text += line.toUtf8() + "\r\n";
    text += "END:VCALENDAR\r\n";
    return ICalendarReader::read(text, QStringLiteral("test.ics"), SessionStart, SessionStop);
}

} // namespace

// QtTest runs these slots in the order declared, initTestCase first, and runs each one once per
// row of its same-named _data slot.
class TestICalendarReader : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void termDates();
    void moreThanTenOfEachKind();
    void entries_data();
    void entries();
    void refusals_data();
    void refusals();
    void tooLargeIsRefusedUnread();
    void names_data();
    void names();
    void controlCharactersBecomeSpaces();
};

void TestICalendarReader::initTestCase()
{
    // Fixes the default locale before any test, so every machine runs the tests under the same
    // locale.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
}

// A council's file: a time zone of its own whose summer time starts and
// ends within the session, folded lines and escapes, a weekly entry with
// exceptions given in UTC and in the zone, DURATION and RDATE, a cancelled
// entry, and whole-day entries before, across and after the session.
void TestICalendarReader::termDates()
{
    const CalendarRead read = readFixture(QStringLiteral("term-dates.ics"));
    QVERIFY2(read.ok, qPrintable(read.error));
    // The name must come back as one line, so the reader has to join the file's folded lines.
    const QString halfTerm = QStringLiteral(
        "Half term, autumn; week 1 (all year groups) and a long description that is folded");
    // Assembly is at 08:30 on Mondays in the file's zone: 22:30 or 21:30 UTC
    // on the Sunday before. The UTC exception falls on 19 October, after
    // summer time began; the one in the zone on 14 September.
    const QStringList expected = {
        QStringLiteral("H 2026-08-28 2026-09-02 Staff training days"),
        QStringLiteral("E 2026-09-07 2026-09-07 Assembly"),
        QStringLiteral("E 2026-09-21 2026-09-21 Assembly"),
        QStringLiteral("E 2026-09-28 2026-09-28 Assembly"),
        QStringLiteral("E 2026-10-05 2026-10-05 Assembly"),
        QStringLiteral("E 2026-10-12 2026-10-12 Assembly"),
        QStringLiteral("E 2026-10-15 2026-10-15 Open evening"),
        QStringLiteral("E 2026-10-26 2026-10-26 Assembly"),
        QStringLiteral("H 2026-10-26 2026-10-30 ") + halfTerm,
        QStringLiteral("H 2026-12-21 2027-01-03 Christmas holiday"),
        QStringLiteral("E 2027-03-11 2027-03-11 Open evening"),
        QStringLiteral("H 2027-05-03 2027-05-03 May Day"),
        QStringLiteral("E 2027-06-07 2027-06-09 Residential trip"),
        QStringLiteral("H 2027-07-15 2027-08-31 Summer holiday"),
    };
    QCOMPARE(described(read.entries), expected);
}

void TestICalendarReader::moreThanTenOfEachKind()
{
    const CalendarRead read = readFixture(QStringLiteral("busy-year.ics"));
    QVERIFY2(read.ok, qPrintable(read.error));
    int holidays = 0;
    for (const CalendarEntry &e : read.entries)
        holidays += e.kind == CalendarEntry::Kind::Holiday;
    QCOMPARE(holidays, 12);
    QCOMPARE(read.entries.size() - holidays, 12);
    QCOMPARE(read.entries.first().name, QStringLiteral("Closure 1"));
    QCOMPARE(read.entries.at(1).name, QStringLiteral("Chess club"));
    QCOMPARE(read.entries.last().firstDay, QDate(2026, 11, 24));
}

void TestICalendarReader::entries_data()
{
    QTest::addColumn<QStringList>("lines");
    // Each row is the VEVENT lines of one calendar and the entries that must come out. Whole-day
    // entries read as holidays and timed ones as events.
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("a whole day without DTEND is one day") << QStringList {
        "BEGIN:VEVENT", "UID:a", "DTSTART;VALUE=DATE:20261102", "SUMMARY:Inset", "END:VEVENT"
    } << QStringList { "H 2026-11-02 2026-11-02 Inset" };
    // DTEND is exclusive: 19:00 on 2 November to 00:00 on 4 November touches only the 2nd and the
    // 3rd.
    QTest::newRow("an end at midnight ends the day before") << QStringList { "BEGIN:VEVENT",
        "UID:a", "DTSTART:20261102T190000", "DTEND:20261104T000000", "SUMMARY:Concert",
        "END:VEVENT" } << QStringList { "E 2026-11-02 2026-11-03 Concert" };
    QTest::newRow("a time in UTC is on its UTC day") << QStringList {
        "BEGIN:VEVENT", "UID:a", "DTSTART:20261102T233000Z", "SUMMARY:Late", "END:VEVENT"
    } << QStringList { "E 2026-11-02 2026-11-02 Late" };
    // A date DTEND is exclusive too. 20260902 makes the last day 1 September, which is
    // SessionStart, so the entry stays, and its first day is still 25 August.
    QTest::newRow("last day on the session's first day") << QStringList { "BEGIN:VEVENT", "UID:a",
        "DTSTART;VALUE=DATE:20260825", "DTEND;VALUE=DATE:20260902", "SUMMARY:Summer",
        "END:VEVENT" } << QStringList { "H 2026-08-25 2026-09-01 Summer" };
    QTest::newRow("first day on the session's last day") << QStringList { "BEGIN:VEVENT", "UID:a",
        "DTSTART;VALUE=DATE:20270716", "DTEND;VALUE=DATE:20270901", "SUMMARY:Summer",
        "END:VEVENT" } << QStringList { "H 2027-07-16 2027-08-31 Summer" };
    // Of a yearly rule begun in 1990, only 25 December 2026 lies in the session; the 2027
    // occurrence falls after 16 July.
    QTest::newRow("a yearly entry begun long ago, only its session occurrence")
        << QStringList { "BEGIN:VEVENT", "UID:a", "DTSTART;VALUE=DATE:19901225",
               "RRULE:FREQ=YEARLY", "SUMMARY:Christmas Day", "END:VEVENT" }
        << QStringList { "H 2026-12-25 2026-12-25 Christmas Day" };
    // COUNT=3 gives 2, 3 and 4 November at 09:00. A date-only EXDATE still removes the timed
    // occurrence on the 3rd.
    QTest::newRow("a daily rule with a whole-day exception") << QStringList {
        "BEGIN:VEVENT", "UID:a", "DTSTART:20261102T090000", "RRULE:FREQ=DAILY;COUNT=3",
        "EXDATE;VALUE=DATE:20261103", "SUMMARY:Exams", "END:VEVENT"
    } << QStringList { "E 2026-11-02 2026-11-02 Exams", "E 2026-11-04 2026-11-04 Exams" };
    // The second VEVENT shares the UID, and its RECURRENCE-ID names the 9 November occurrence.
    // That occurrence is replaced by one on 11 November with its own summary.
    QTest::newRow("a moved occurrence replaces the repeated one") << QStringList {
        "BEGIN:VEVENT", "UID:club", "DTSTART:20261102T153000", "RRULE:FREQ=WEEKLY;COUNT=2",
        "SUMMARY:Club", "END:VEVENT", "BEGIN:VEVENT", "UID:club", "RECURRENCE-ID:20261109T153000",
        "DTSTART:20261111T153000", "SUMMARY:Club (moved)", "END:VEVENT"
    } << QStringList { "E 2026-11-02 2026-11-02 Club", "E 2026-11-11 2026-11-11 Club (moved)" };
    // An override with STATUS:CANCELLED removes its occurrence and puts nothing in its place.
    QTest::newRow("a cancelled occurrence is left out") << QStringList { "BEGIN:VEVENT", "UID:club",
        "DTSTART:20261102T153000", "RRULE:FREQ=WEEKLY;COUNT=2", "SUMMARY:Club", "END:VEVENT",
        "BEGIN:VEVENT", "UID:club", "RECURRENCE-ID:20261109T153000", "DTSTART:20261109T153000",
        "STATUS:CANCELLED", "SUMMARY:Club",
        "END:VEVENT" } << QStringList { "E 2026-11-02 2026-11-02 Club" };
    // The X- kind property set to EVENT makes this whole-day entry an event; without it the entry
    // would be a holiday.
    QTest::newRow("an exported event keeps its kind") << QStringList { "BEGIN:VEVENT", "UID:a",
        "DTSTART;VALUE=DATE:20261102", "X-QUILLORY-KIND:EVENT", "SUMMARY:Photos",
        "END:VEVENT" } << QStringList { "E 2026-11-02 2026-11-02 Photos" };
    QTest::newRow("an unknown property is an extension, not damage")
        << QStringList { "BEGIN:VEVENT", "UID:a", "DTSTART;VALUE=DATE:20261102", "SHOE-SIZE:12",
               "SUMMARY:Inset", "END:VEVENT" }
        << QStringList { "H 2026-11-02 2026-11-02 Inset" };
}

void TestICalendarReader::entries()
{
    QFETCH(QStringList, lines);
    QFETCH(QStringList, expected);
    const CalendarRead read = readEvents(lines);
    QVERIFY2(read.ok, qPrintable(read.error));
    QCOMPARE(described(read.entries), expected);
}

void TestICalendarReader::refusals_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");

    const auto file = [](const char *name) { return fixture(QStringLiteral("icalendar/") + name); };
    QTest::newRow("empty calendar") << file("empty.ics") << QStringLiteral("has no entry between");
    QTest::newRow("nothing within the session")
        << file("outside-session.ics") << QStringLiteral("has no entry between");
    QTest::newRow("cut short") << file("cut-short.ics") << QStringLiteral("is damaged");
    // After "is damaged: " comes the parser's own message, here for an RRULE value it could not
    // read.
    QTest::newRow("a rule that cannot be read")
        << file("bad-value.ics") << QStringLiteral("is damaged: Can't parse as RECUR");
    QTest::newRow("not a calendar")
        << file("not-a-calendar.ics") << QStringLiteral("is not an iCalendar file");
    QTest::newRow("empty file") << QByteArray() << QStringLiteral("is not an iCalendar file");
    QTest::newRow("a register document")
        << fixture(QStringLiteral("small.qld")) << QStringLiteral("is not an iCalendar file");
    QByteArray withNul = file("term-dates.ics");
    // A single NUL at offset 200 of an otherwise good file is enough to refuse it. The fixture
    // must be longer than 200 bytes for this index to be in range.
    withNul[200] = '\0';
    QTest::newRow("a NUL byte") << withNul << QStringLiteral("is not an iCalendar file");
    QTest::newRow("an entry repeating every minute")
        << QByteArray("BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nUID:a\r\nDTSTART:20260901T000000\r\n"
                      "RRULE:FREQ=MINUTELY\r\nSUMMARY:Tick\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n")
        << QStringLiteral("repeats too often");
    // A DTEND in 2426 makes one entry four centuries long.
    QTest::newRow("an entry lasting four centuries") << QByteArray(
        "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nUID:a\r\nDTSTART;VALUE=DATE:20260921\r\n"
        "DTEND;VALUE=DATE:24260922\r\nSUMMARY:Closure\r\nEND:VEVENT\r\n"
        "END:VCALENDAR\r\n") << QStringLiteral("lasts longer than ten years");
}

void TestICalendarReader::refusals()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    const CalendarRead read
        = ICalendarReader::read(bytes, QStringLiteral("dates.ics"), SessionStart, SessionStop);
    // A refused read carries no entries, and its message quotes the file's name.
    QVERIFY(!read.ok);
    QVERIFY(read.entries.isEmpty());
    QVERIFY2(read.error.contains(reason), qPrintable(read.error));
    QVERIFY2(read.error.contains(QStringLiteral("“dates.ics”")), qPrintable(read.error));
}

// On a real file system, larger than a calendar of term dates can be:
// refused without being parsed, however well formed it is.
void TestICalendarReader::tooLargeIsRefusedUnread()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("huge.ics"));
    QByteArray text = fixture(QStringLiteral("icalendar/term-dates.ics"));
    // A padding line of MaximumBytes letters, placed before the first VEVENT, puts the file over
    // MaximumBytes. Every line stays valid, and an unknown property is otherwise accepted, so the
    // size alone can cause the refusal.
    text.insert(text.indexOf("BEGIN:VEVENT"),
        QByteArray("X-PADDING:") + QByteArray(ICalendarReader::MaximumBytes, 'x') + "\r\n");
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly) && f.write(text) == text.size());
    f.close();
    const CalendarRead read = ICalendarReader::readFile(path, SessionStart, SessionStop);
    QVERIFY(!read.ok);
    QVERIFY2(read.error.contains(QLatin1String("too large")), qPrintable(read.error));

    // A missing path is refused as well, and its message holds just the file name inside the
    // quotes.
    const CalendarRead missing = ICalendarReader::readFile(
        dir.filePath(QStringLiteral("gone.ics")), SessionStart, SessionStop);
    QVERIFY(!missing.ok);
    QVERIFY2(missing.error.contains(QStringLiteral("“gone.ics”")), qPrintable(missing.error));
}

void TestICalendarReader::names_data()
{
    QTest::addColumn<QString>("summaryLine");
    QTest::addColumn<QString>("name");

    // Backslash escapes are undone into a comma, a semicolon and a single backslash.
    QTest::newRow("escapes") << QStringLiteral("SUMMARY:Sports\\, arts\\; drama\\\\music")
                             << QStringLiteral("Sports, arts; drama\\music");
    // Both \n and \N become spaces; the one at the end is then trimmed away.
    QTest::newRow("line breaks become spaces")
        << QStringLiteral("SUMMARY:Parents'\\nevening\\N") << QStringLiteral("Parents' evening");
    QTest::newRow("trimmed") << QStringLiteral("SUMMARY:   Sports day  ")
                             << QStringLiteral("Sports day");
    // An empty, missing or blank summary falls back to Holiday, the name of this whole-day entry's
    // kind.
    QTest::newRow("empty summary") << QStringLiteral("SUMMARY:") << QStringLiteral("Holiday");
    QTest::newRow("no summary") << QStringLiteral("COMMENT:none") << QStringLiteral("Holiday");
    QTest::newRow("only spaces") << QStringLiteral("SUMMARY:\\n \\n") << QStringLiteral("Holiday");
    // 200 two-byte letters are 400 bytes; 127 of them fill 254 bytes, and
    // the 128th would split at the 255th.
    QTest::newRow("cut without splitting a letter")
        << QStringLiteral("SUMMARY:") + QString(200, QChar(0x00E9)) << QString(127, QChar(0x00E9));
}

void TestICalendarReader::names()
{
    QFETCH(QString, summaryLine);
    QFETCH(QString, name);
    const CalendarRead read = readEvents(
        { "BEGIN:VEVENT", "UID:a", "DTSTART;VALUE=DATE:20261102", summaryLine, "END:VEVENT" });
    QVERIFY2(read.ok, qPrintable(read.error));
    QCOMPARE(read.entries.size(), 1);
    QCOMPARE(read.entries.first().name, name);
    QVERIFY(read.entries.first().name.toUtf8().size() <= 255);
}

void TestICalendarReader::controlCharactersBecomeSpaces()
{
    // Tab, \x01, CR, LF and U+2028 each become one space, and the ends are trimmed, leaving two
    // spaces where \r\n stood. The literal is split after \x01 because C++ would otherwise read
    // the "da" that follows as more hex digits of the escape.
    QCOMPARE(ICalendarReader::nameFrom(QStringLiteral("\tSports\x01"
                                                      "day\r\nfinal\u2028"),
                 CalendarEntry::Kind::Event),
        QStringLiteral("Sports day  final"));
    // DEL alone becomes a space and is trimmed away, so the name falls back to Event, the kind's
    // own name.
    QCOMPARE(ICalendarReader::nameFrom(QStringLiteral("\x7f"), CalendarEntry::Kind::Event),
        QStringLiteral("Event"));
}

QTEST_MAIN(TestICalendarReader)
#include "tst_icalendarreader.moc"

/*
 * Checks how RegisterDocument::read brings a register file's dates into an aClass, when the file
 * may hold ISO text or an older writer's locale short form and the reader runs under any locale.
 * Each fixture class is turned to bytes with every date rendered by a chosen function. readUnder
 * then sets the reader's default locale and reads from an in-memory buffer, and cleanup puts the C
 * locale back after every row. Each ReadResult is checked for success, the class it filled, the
 * notices for the teacher, and its counts of ambiguous and unreadable dates. The last test drives
 * FileDates directly: it adds each date, names the session pair, decides, then asks for dates and
 * notices.
 */
#include "core/documents/filedates.h"
#include "core/documents/registerdocument.h"
#include "core/model/aclass.h"
#include "support/testfiles.h"

#include <QBuffer>
#include <QTest>

namespace {

// A school year whose dates, taken together, tell day from month: several
// days are past the twelfth.
aClass schoolYear()
{
    // Unlike earlyDaysYear, this fixture also sets a class name, so the name takes part in the
    // comparison after reading.
    aClass c;
    c.setClassName(QStringLiteral("Year 9 History"));
    c.setSessionStartDate(QDate(2026, 9, 2));
    c.setSessionStopDate(QDate(2027, 7, 16));
    for (int i = 0; i < aClass::TableSize; ++i) {
        // Holiday i has its stop 29·i days after 23 October and its start ten days later: i = 1
        // gives a stop of 21 November and a start of 1 December. Days such as 23 and 21 can only
        // be days, which settles the order.
        const QDate stop = QDate(2026, 10, 23).addDays(29 * i);
        c.setHolidayStopDate(i, stop);
        c.setHolidayStartDate(i, stop.addDays(10));
        // Only the first five holidays and the first three events are enabled, so the file mixes
        // enabled and disabled entries.
        c.setHolidayDateEnabled(i, i < 5);
        c.setEventDate(i, QDate(2026, 9, 15).addDays(27 * i));
        c.setEventDateEnabled(i, i < 3);
    }
    return c;
}

// Every date on a day from 1 to 12: day-first and month-first both read it.
aClass earlyDaysYear()
{
    aClass c;
    c.setSessionStartDate(QDate(2026, 9, 2));
    c.setSessionStopDate(QDate(2027, 7, 9));
    for (int i = 0; i < aClass::TableSize; ++i) {
        // Holiday stops run from 1 October, starts from 2 November, and events count down from 12
        // March, keeping each day low. Swapped, 1 October 2026 becomes 10 January 2026, which is
        // still a valid date.
        c.setHolidayStopDate(i, QDate(2026, 10, 1 + i));
        c.setHolidayStartDate(i, QDate(2026, 11, 2 + i));
        c.setEventDate(i, QDate(2027, 3, 12 - i));
    }
    return c;
}

ReadResult readUnder(const QString &locale, const QByteArray &bytes, aClass &target)
{
    // The default locale stays set after return and is what the read sees as the reader's own;
    // cleanup undoes it.
    QLocale::setDefault(QLocale(locale));
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return RegisterDocument::read(&buffer, QStringLiteral("shared.qld"), target);
}

// Writers before ISO dates: each wrote its locale's short date, with years
// of the given number of digits.
struct Writer {
    const char *name;
    const char *locale;
    int yearDigits;
};

// Two-digit writers exist only for US and German; each writer's file is read under all five reader
// locales.
const Writer writers[] = {
    { "UK", "en_GB", 4 },
    { "US", "en_US", 4 },
    { "US two-digit", "en_US", 2 },
    { "German", "de_DE", 4 },
    { "German two-digit", "de_DE", 2 },
    { "Japanese", "ja_JP", 4 },
    { "C", "C", 4 },
};

const char *const readers[] = { "en_GB", "en_US", "de_DE", "ja_JP", "C" };

} // namespace

class TestFileDates : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void olderFilesReadAsTheirWriterMeant_data();
    void olderFilesReadAsTheirWriterMeant();
    void ambiguousFileReadAsTheReadersOwn_data();
    void ambiguousFileReadAsTheReadersOwn();
    void writtenFormReadsBackUnderEveryLocale_data();
    void writtenFormReadsBackUnderEveryLocale();
    void sessionOrderDecidesTheForm_data();
    void sessionOrderDecidesTheForm();
    void unreadableDateBecomesTodayAndIsToldOnce_data();
    void unreadableDateBecomesTodayAndIsToldOnce();
    void twoDigitYearsReadInTheirWindow();
};

void TestFileDates::cleanup()
{
    QLocale::setDefault(QLocale::c());
}

void TestFileDates::olderFilesReadAsTheirWriterMeant_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reader");
    for (const Writer &w : writers) {
        const QLocale locale(QString::fromLatin1(w.locale));
        // Each writer's file is built once and shared by its five rows, with every date in that
        // writer's short form and year width.
        const QByteArray bytes = documentBytesWith(
            schoolYear(), [&](QDate d) { return shortDateText(d, locale, w.yearDigits); });
        for (const char *reader : readers) {
            QTest::addRow("%s file read under %s", w.name, reader)
                << bytes << QString::fromLatin1(reader);
        }
    }
}

void TestFileDates::olderFilesReadAsTheirWriterMeant()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reader);
    // Guards the fixture: in ISO form the session start would read 2026-09-02, and such a file
    // would not exercise the older forms.
    QVERIFY2(!bytes.contains("2026-09-02"), "the fixture still holds ISO dates");
    aClass back;
    const ReadResult r = readUnder(reader, bytes, back);
    QVERIFY2(r.ok, qPrintable(r.error));
    // An exact match with no notices means the days past 12 settled the order without anything to
    // tell the teacher.
    QCOMPARE(back, schoolYear());
    QCOMPARE(r.dateNotices, QStringList());
}

void TestFileDates::ambiguousFileReadAsTheReadersOwn_data()
{
    QTest::addColumn<QString>("writer");
    QTest::addColumn<QString>("reader");
    QTest::addColumn<QDate>("start");
    QTest::addColumn<QString>("told");
    // These are the session start of earlyDaysYear and the same date with day and month swapped;
    // the start column says which reading the reader is expected to pick.
    const QDate september(2026, 9, 2);
    const QDate february(2026, 2, 9);
    const QString dayFirst = QStringLiteral(
        "They were read as day/month/year, the way this computer writes dates, so the session "
        "start date is %1; read as month/day/year, it would be %2.");
    const QString monthFirst = QStringLiteral(
        "They were read as month/day/year, the way this computer writes dates, so the session "
        "start date is %1; read as day/month/year, it would be %2.");
    const QString sep = QStringLiteral("2 September 2026");
    const QString feb = QStringLiteral("9 February 2026");
    QTest::newRow("UK file, UK reader") << "en_GB"
                                        << "en_GB" << september << dayFirst.arg(sep, feb);
    QTest::newRow("UK file, US reader") << "en_GB"
                                        << "en_US" << february << monthFirst.arg(feb, sep);
    QTest::newRow("UK file, German reader") << "en_GB"
                                            << "de_DE" << september << dayFirst.arg(sep, feb);
    QTest::newRow("UK file, C reader") << "en_GB"
                                       << "C" << september << dayFirst.arg(sep, feb);
    QTest::newRow("US file, US reader") << "en_US"
                                        << "en_US" << september << monthFirst.arg(sep, feb);
    QTest::newRow("US file, UK reader") << "en_US"
                                        << "en_GB" << february << dayFirst.arg(feb, sep);
    // Neither order is the reader's: day first, as most of the world writes.
    QTest::newRow("UK file, Japanese reader")
        << "en_GB"
        << "ja_JP" << september
        << QStringLiteral("They were read as day/month/year, so the session start date is "
                          "2 September 2026; read as month/day/year, it would be "
                          "9 February 2026.");
}

// A file whose every day is 12 or less reads in both orders: the reader's
// own is taken, and the teacher is told once which reading that was.
void TestFileDates::ambiguousFileReadAsTheReadersOwn()
{
    QFETCH(QString, writer);
    QFETCH(QString, reader);
    QFETCH(QDate, start);
    QFETCH(QString, told);
    const aClass meant = earlyDaysYear();
    const QByteArray bytes
        = documentBytesWith(meant, [&](QDate d) { return shortDateText(d, QLocale(writer), 4); });

    aClass back;
    const ReadResult r = readUnder(reader, bytes, back);
    QVERIFY2(r.ok, qPrintable(r.error));
    // Read the other way, every date has its day and month swapped.
    aClass expected = meant;
    // When the expected start is the swapped one, the reader's order differs from the writer's, so
    // every date in the expected class is swapped as well.
    if (start != meant.sessionStartDate()) {
        const auto swapped = [](QDate d) { return QDate(d.year(), d.day(), d.month()); };
        expected.setSessionStartDate(swapped(meant.sessionStartDate()));
        expected.setSessionStopDate(swapped(meant.sessionStopDate()));
        for (int i = 0; i < aClass::TableSize; ++i) {
            expected.setHolidayStopDate(i, swapped(meant.HolidayStopDate(i)));
            expected.setHolidayStartDate(i, swapped(meant.HolidayStartDate(i)));
            expected.setEventDate(i, swapped(meant.eventDate(i)));
        }
    }
    QCOMPARE(back.sessionStartDate(), start);
    QCOMPARE(back, expected);
    // dateNotices holds two entries, and only the first, the ambiguity explanation, is compared
    // word for word.
    QVERIFY(r.datesReadOneWayOfSeveral);
    QCOMPARE(r.unreadableDates, 0);
    QCOMPARE(r.dateNotices.size(), 2);
    QCOMPARE(r.dateNotices.first(),
        QStringLiteral("The dates in this file could be read in more than one way. ") + told);
}

// Both orders read every date, but one of them ends the session before it
// starts: the other is taken, and there is nothing to tell.
void TestFileDates::sessionOrderDecidesTheForm_data()
{
    QTest::addColumn<QString>("reader");
    // One row per reader locale; the file is always written in UK short form.
    for (const char *reader : readers)
        QTest::newRow(reader) << QString::fromLatin1(reader);
}

void TestFileDates::sessionOrderDecidesTheForm()
{
    QFETCH(QString, reader);
    aClass meant = earlyDaysYear();
    // Month first, 10 February to 3 July reads 2 October to 7 March.
    meant.setSessionStartDate(QDate(2026, 2, 10));
    meant.setSessionStopDate(QDate(2026, 7, 3));
    const QByteArray bytes = documentBytesWith(
        meant, [](QDate d) { return shortDateText(d, QLocale(QStringLiteral("en_GB")), 4); });
    aClass back;
    const ReadResult r = readUnder(reader, bytes, back);
    QVERIFY2(r.ok, qPrintable(r.error));
    // Every reader must get the day-first meaning, including en_US, whose own order is month
    // first, and no notice is expected.
    QCOMPARE(back, meant);
    QCOMPARE(r.dateNotices, QStringList());
}

void TestFileDates::writtenFormReadsBackUnderEveryLocale_data()
{
    QTest::addColumn<QString>("writer");
    QTest::addColumn<QString>("reader");
    // Writers reuse the reader list, so all 25 pairs of the five locales are tried.
    for (const char *writer : readers)
        for (const char *reader : readers)
            QTest::addRow("written under %s, read under %s", writer, reader)
                << QString::fromLatin1(writer) << QString::fromLatin1(reader);
}

// Even the file whose days are all 12 or less reads one way only.
void TestFileDates::writtenFormReadsBackUnderEveryLocale()
{
    QFETCH(QString, writer);
    QFETCH(QString, reader);
    // Both fixtures are tried, including earlyDaysYear, whose short form would be ambiguous.
    // Written by documentBytes, it must still read back with no notice.
    for (const aClass &meant : { schoolYear(), earlyDaysYear() }) {
        QLocale::setDefault(QLocale(writer));
        const QByteArray bytes = documentBytes(meant);
        // The literal is split because a hex escape runs on over following hex digits: written as
        // one literal, the 2026 would join the escape. The check asks for a newline followed by
        // the ISO session start.
        QVERIFY(bytes.contains("\x0a"
                               "2026-09-02"));
        aClass back;
        const ReadResult r = readUnder(reader, bytes, back);
        QVERIFY2(r.ok, qPrintable(r.error));
        QCOMPARE(back, meant);
        QCOMPARE(r.dateNotices, QStringList());
    }
}

void TestFileDates::unreadableDateBecomesTodayAndIsToldOnce_data()
{
    QTest::addColumn<QString>("writer");
    // The empty writer stands for an ISO file written by DateText::write.
    QTest::newRow("ISO file") << "";
    QTest::newRow("UK file") << "en_GB";
    QTest::newRow("US file") << "en_US";
}

// Any form reads the other dates; the one that reads in none takes today
// rather than a neighbour's date, and one notice covers both spoilt dates.
void TestFileDates::unreadableDateBecomesTodayAndIsToldOnce()
{
    QFETCH(QString, writer);
    const aClass meant = schoolYear();
    // Holiday 2's start and the session stop are both written as 31/31/31, which puts 31 where a
    // month goes in either order.
    const QDate spoilt[] = { meant.HolidayStartDate(2), meant.sessionStopDate() };
    const QByteArray bytes = documentBytesWith(meant, [&](QDate d) {
        if (d == spoilt[0] || d == spoilt[1])
            return QStringLiteral("31/31/31");
        return writer.isEmpty() ? DateText::write(d) : shortDateText(d, QLocale(writer), 4);
    });
    aClass back;
    const ReadResult r = readUnder(QStringLiteral("en_GB"), bytes, back);
    QVERIFY2(r.ok, qPrintable(r.error));
    aClass expected = meant;
    // Unreadable dates take the current date rather than a neighbouring value, so the expected
    // class is built with today at run time.
    expected.setHolidayStartDate(2, QDate::currentDate());
    expected.setSessionStopDate(QDate::currentDate());
    QCOMPARE(back, expected);
    QCOMPARE(r.unreadableDates, 2);
    // The spoilt dates make no other date ambiguous, so this flag stays false. The first notice
    // counts both dates and names today in English, in d MMMM yyyy form.
    QVERIFY(!r.datesReadOneWayOfSeveral);
    QCOMPARE(r.dateNotices.size(), 2);
    QVERIFY2(r.dateNotices.first().startsWith(QStringLiteral(
                 "2 date(s) in this file could not be read in any form and were set to today, ")),
        qPrintable(r.dateNotices.first()));
    QVERIFY(r.dateNotices.first().contains(
        QLocale(QLocale::English).toString(QDate::currentDate(), QStringLiteral("d MMMM yyyy"))));
}

// Two-digit years fall within the hundred years that end twenty from now,
// whichever form the file turns out to hold.
void TestFileDates::twoDigitYearsReadInTheirWindow()
{
    // The current date is given as 1 January 2080, so two-digit years fall in 2001 to 2100.
    FileDates dates(QLocale(QStringLiteral("en_GB")), QDate(2080, 1, 1));
    const int start
        = dates.add(QStringLiteral("9/15/99"), QStringLiteral("the session start date"));
    const int stop = dates.add(QStringLiteral("6/20/00"), QStringLiteral("the session stop date"));
    // Naming the session pair lets the decision reject an order that would end the session before
    // it starts.
    dates.setSession(start, stop);
    // decide comes after every add and setSession and before date or notices are read. Only month
    // first reads 9/15/99, since 15 cannot be a month, so there is nothing to tell even for an
    // en_GB reader.
    dates.decide();
    // 99 reads 2099, and 00 reads 2100, the far end of the 2080 window.
    QCOMPARE(dates.date(start), QDate(2099, 9, 15));
    QCOMPARE(dates.date(stop), QDate(2100, 6, 20));
    QCOMPARE(dates.notices(), QStringList());
}

QTEST_GUILESS_MAIN(TestFileDates)
#include "tst_filedates.moc"

/*
 * Checks that a workbook or calendar read through the program, started as a separate reader
 * process by ChildProcessWorkbookReader and ChildProcessCalendarReader, matches the read done in
 * the same process, field for field. Answers and requests are also encoded and decoded through
 * ReaderProtocol on their own, and damaged answers must decode to nothing. The misbehaving tests
 * set QUILLORY_READER_TEST_FAULT to name a fault before reading, and expect a fixed error text and
 * an empty result. cleanup clears that variable after each test function, so no fault carries over
 * into the next one.
 */
#include "core/dates/icalendarreader.h"
#include "core/isolation/childprocesscalendarreader.h"
#include "core/isolation/childprocessworkbookreader.h"
#include "core/isolation/inprocessreaders.h"
#include "core/isolation/readerprotocol.h"
#include "support/classlistfixtures.h"
#include "support/sanitizers.h"
#include "support/workbookfiles.h"

#include <QElapsedTimer>
#include <QtTest>

Q_DECLARE_METATYPE(WorkbookRead)

namespace {

// The session bounds handed to every calendar read, by the child and in process alike, so both
// sides filter entries against the same range.
const QDate SessionStart(2026, 9, 1);
const QDate SessionStop(2027, 7, 16);
const QString Fixtures = QStringLiteral(QUILLORY_FIXTURES "/icalendar/");

// Builds the reader child from the program under test, whose path comes from QUILLORY_EXECUTABLE;
// the time limit defaults to the reader's own and is lowered only for the hang row.
ReaderChild programChild(int timeLimitMs = ReaderChild::TimeLimitMs)
{
    return ReaderChild(QStringLiteral(QUILLORY_EXECUTABLE), timeLimitMs);
}

// Every field of every sheet, so that a difference names itself.
void compareReads(const WorkbookRead &got, const WorkbookRead &wanted)
{
    QCOMPARE(got.error, wanted.error);
    QCOMPARE(got.sheets.size(), wanted.sheets.size());
    for (qsizetype i = 0; i < wanted.sheets.size(); ++i) {
        QCOMPARE(got.sheets.at(i).name, wanted.sheets.at(i).name);
        QCOMPARE(got.sheets.at(i).hidden, wanted.sheets.at(i).hidden);
        QCOMPARE(got.sheets.at(i).chart, wanted.sheets.at(i).chart);
        QCOMPARE(got.sheets.at(i).rows, wanted.sheets.at(i).rows);
    }
}

// ok is compared before error and entries, so a read that failed on one side only shows first as
// that mismatch.
void compareCalendars(const CalendarRead &got, const CalendarRead &wanted)
{
    QCOMPARE(got.ok, wanted.ok);
    QCOMPARE(got.error, wanted.error);
    QCOMPARE(got.entries, wanted.entries);
}

// A read with every field away from its default: hidden and chart sheets,
// each kind of cell, empty rows and cells, texts beyond Latin-1.
WorkbookRead everyField()
{
    WorkbookRead read;
    WorkbookSheet first;
    // The sheet name mixes Latin-1 letters with an emoji outside the Basic Multilingual Plane, so
    // a text encoding that narrows to Latin-1 or drops surrogate pairs fails the comparison.
    first.name = QStringLiteral("7A Ñandú 🦆");
    // The second row is empty and the third starts with a null QString, so both an empty row and a
    // cell with null text must survive the trip; the date cell carries text, not a QDate.
    first.rows = { { { QStringLiteral("Name"), WorkbookCell::Kind::Text } }, {},
        { { QString(), WorkbookCell::Kind::Text },
            { QStringLiteral("41699"), WorkbookCell::Kind::Date },
            { QStringLiteral("3.5"), WorkbookCell::Kind::Number },
            { QStringLiteral("TRUE"), WorkbookCell::Kind::Boolean } } };
    // The hidden and chart flags sit on separate sheets, so each flag is checked apart from the
    // other.
    WorkbookSheet hidden;
    hidden.name = QStringLiteral("Staff");
    hidden.hidden = true;
    WorkbookSheet chart;
    chart.name = QStringLiteral("Chart1");
    chart.chart = true;
    read.sheets = { first, hidden, chart };
    return read;
}

CalendarRead calendarWithEveryField()
{
    CalendarRead read;
    read.ok = true;
    // The holiday spans five days and the event one day, with start equal to stop; the event name
    // holds non-ASCII guillemets.
    read.entries = { { CalendarEntry::Kind::Holiday, QDate(2026, 10, 26), QDate(2026, 10, 30),
                         QStringLiteral("Half term") },
        { CalendarEntry::Kind::Event, QDate(2026, 9, 7), QDate(2026, 9, 7),
            QStringLiteral("Assembly «rentrée»") } };
    return read;
}

} // namespace

// The child reader gives its caller what the reader in place gives, every
// field of it, and tells a reader that misbehaves as a file that could not
// be read.
class TestReaderChild : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void workbooksReadAsInPlace_data();
    void workbooksReadAsInPlace();
    void calendarsReadAsInPlace_data();
    void calendarsReadAsInPlace();
    void answersCarryEveryField();
    void brokenAnswersAreRefused_data();
    void brokenAnswersAreRefused();
    void misbehavingReaderIsTold_data();
    void misbehavingReaderIsTold();
    void misbehavingCalendarReaderIsTold();
    void missingProgramIsTold();
};

void TestReaderChild::cleanup()
{
    // The variable is set inside misbehaving tests, so clearing it after every test function keeps
    // later tests from starting a faulty reader.
    qunsetenv("QUILLORY_READER_TEST_FAULT");
}

void TestReaderChild::workbooksReadAsInPlace_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("xlsx of two classes") << ClassListFixtures::xlsxTwoClasses();
    QTest::newRow("ods of two classes") << ClassListFixtures::odsTwoClasses();
    // A zip with no spreadsheet part, and one whose XML parts are cut short: the child must fail
    // exactly as the in-process reader does, error text included.
    QTest::newRow("packed but no spreadsheet")
        << WorkbookFiles::zip({ { QStringLiteral("readme.txt"), "hello" } });
    QTest::newRow("a damaged part")
        << WorkbookFiles::zip({ { QStringLiteral("[Content_Types].xml"), "<Types" },
               { QStringLiteral("xl/workbook.xml"), "<workbook>" } });
}

void TestReaderChild::workbooksReadAsInPlace()
{
    QFETCH(QByteArray, bytes);
    const ChildProcessWorkbookReader child(programChild());
    // isWorkbook must hold for every row, the damaged ones too, so it is the read and not this
    // check that reports the damage.
    QVERIFY(child.isWorkbook(bytes));
    // The in-process read is the reference; compareReads stops at the first field that differs.
    compareReads(child.read(bytes), InProcessWorkbookReader().read(bytes));
}

void TestReaderChild::calendarsReadAsInPlace_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("term dates") << Fixtures + QStringLiteral("term-dates.ics");
    QTest::newRow("not a calendar") << Fixtures + QStringLiteral("not-a-calendar.ics");
    QTest::newRow("outside the session") << Fixtures + QStringLiteral("outside-session.ics");
    // A missing file must give the same ok flag, error text and entries through the child as it
    // does directly.
    QTest::newRow("missing") << Fixtures + QStringLiteral("no-such-file.ics");
}

void TestReaderChild::calendarsReadAsInPlace()
{
    QFETCH(QString, path);
    const CalendarRead read
        = ChildProcessCalendarReader(programChild()).readFile(path, SessionStart, SessionStop);
    compareCalendars(read, ICalendarReader::readFile(path, SessionStart, SessionStop));
}

void TestReaderChild::answersCarryEveryField()
{
    const WorkbookRead read = everyField();
    // Encodes and then decodes; the optional result is empty only when decoding refuses the bytes.
    const auto back = ReaderProtocol::readWorkbookAnswer(ReaderProtocol::workbookAnswer(read));
    QVERIFY(back);
    compareReads(*back, read);
    // The null text of an empty cell stays empty, not turned into junk.
    QVERIFY(back->sheets.at(0).rows.at(2).at(0).text.isEmpty());

    // A read that carries only an error and no sheets must make the round trip as well.
    WorkbookRead refused;
    refused.error = QStringLiteral("The workbook is damaged.");
    const auto refusedBack
        = ReaderProtocol::readWorkbookAnswer(ReaderProtocol::workbookAnswer(refused));
    QVERIFY(refusedBack);
    compareReads(*refusedBack, refused);

    const CalendarRead calendar = calendarWithEveryField();
    const auto calendarBack
        = ReaderProtocol::readCalendarAnswer(ReaderProtocol::calendarAnswer(calendar));
    QVERIFY(calendarBack);
    compareCalendars(*calendarBack, calendar);

    // The path holds a space, so the request from caller to child must carry it intact.
    const ReaderProtocol::CalendarRequest request { QStringLiteral("/tmp/term dates.ics"),
        SessionStart, SessionStop };
    const auto requestBack
        = ReaderProtocol::readCalendarRequest(ReaderProtocol::calendarRequest(request));
    QVERIFY(requestBack);
    QCOMPARE(requestBack->path, request.path);
    QCOMPARE(requestBack->sessionStart, SessionStart);
    QCOMPARE(requestBack->sessionStop, SessionStop);
}

void TestReaderChild::brokenAnswersAreRefused_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<bool>("isWorkbook");
    const QByteArray workbook = ReaderProtocol::workbookAnswer(everyField());
    const QByteArray calendar = ReaderProtocol::calendarAnswer(calendarWithEveryField());
    // An empty answer and answers cut at several points must all be refused; the chopped row shows
    // the final byte is needed, and the row with an added byte shows trailing bytes are not
    // ignored.
    QTest::newRow("empty") << QByteArray() << true;
    QTest::newRow("cut in its header") << workbook.left(6) << true;
    QTest::newRow("cut in a sheet") << workbook.left(workbook.size() / 2) << true;
    QTest::newRow("last byte missing") << workbook.chopped(1) << true;
    QTest::newRow("a byte too many") << workbook + 'x' << true;
    // Each kind of answer must be refused by the other kind's decoder.
    QTest::newRow("calendar for workbook") << calendar << true;
    QTest::newRow("workbook for calendar") << workbook << false;
    QTest::newRow("calendar cut") << calendar.chopped(3) << false;
    QByteArray otherVersion = workbook;
    // Byte 7 is taken as lying in the version field; raising it by one gives an answer of a
    // version the decoder must refuse.
    otherVersion[7] = char(otherVersion[7] + 1);
    QTest::newRow("another version") << otherVersion << true;
    // The sheet count comes after the mark, the version and a null error
    // text (four bytes of 0xFF): four billion sheets claimed.
    QByteArray hugeCount = workbook;
    // Bytes 12 to 15 follow eight bytes of mark and version and four of the null error text; all
    // 0xFF claims 4294967295 sheets, which the decoder must refuse.
    hugeCount.replace(12, 4, QByteArray(4, '\xFF'));
    QTest::newRow("four billion sheets") << hugeCount << true;
    QByteArray badKind = ReaderProtocol::workbookAnswer(everyField());
    // Finds the bytes of the first cell's text "Name" in the encoded answer and steps 8 bytes past
    // the start of the match to the byte the test takes as that cell's kind; 9 is written there as
    // a kind the decoder must refuse.
    const qsizetype kind = badKind.indexOf(QByteArray("\x00N\x00"
                                                      "a\x00m\x00"
                                                      "e",
                               8))
        + 8;
    badKind[kind] = char(9);
    QTest::newRow("a kind of cell that is none") << badKind << true;
}

void TestReaderChild::brokenAnswersAreRefused()
{
    QFETCH(QByteArray, answer);
    QFETCH(bool, isWorkbook);
    // isWorkbook picks which decoder gets the bytes, so a workbook answer can be offered to the
    // calendar decoder and the reverse.
    if (isWorkbook)
        QVERIFY(!ReaderProtocol::readWorkbookAnswer(answer));
    else
        QVERIFY(!ReaderProtocol::readCalendarAnswer(answer));
}

void TestReaderChild::misbehavingReaderIsTold_data()
{
    QTest::addColumn<QByteArray>("fault");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<int>("timeLimitMs");
    constexpr int Default = ReaderChild::TimeLimitMs;
    QTest::newRow("crash") << QByteArray("crash") << "the reader crashed" << Default;
    // The hang row lowers the limit to 2000 ms, which the message reports as 2 seconds, and so
    // keeps the elapsed bound at 4000 ms.
    QTest::newRow("hang") << QByteArray("hang") << "the reader was stopped after 2 seconds" << 2000;
    QTest::newRow("flood") << QByteArray("flood") << "the reader ran out of memory" << Default;
    QTest::newRow("spew") << QByteArray("spew")
                          << "the reader gave far more than any file of this kind holds" << Default;
}

void TestReaderChild::misbehavingReaderIsTold()
{
    QFETCH(QByteArray, fault);
    QFETCH(QString, reason);
    QFETCH(int, timeLimitMs);
    if (Sanitizers::active && fault == "flood")
        QSKIP("AddressSanitizer cannot run under the reader's address-space limit");
    // The fault is put in the environment before the reader is built and run, so the child starts
    // with it.
    qputenv("QUILLORY_READER_TEST_FAULT", fault);
    QElapsedTimer clock;
    clock.start();
    const WorkbookRead read = ChildProcessWorkbookReader(programChild(timeLimitMs))
                                  .read(ClassListFixtures::xlsxTwoClasses());
    // A failed read must bring no sheets at all, not the sheets read before the fault.
    QVERIFY(read.sheets.isEmpty());
    QCOMPARE(read.error,
        QStringLiteral("The workbook could not be read: %1. Nothing was imported.").arg(reason));
    // The caller is never kept much beyond the limit.
    QVERIFY2(clock.elapsed() < timeLimitMs + 2000, qPrintable(QString::number(clock.elapsed())));
}

void TestReaderChild::misbehavingCalendarReaderIsTold()
{
    qputenv("QUILLORY_READER_TEST_FAULT", "crash");
    const CalendarRead read
        = ChildProcessCalendarReader(programChild())
              .readFile(Fixtures + QStringLiteral("term-dates.ics"), SessionStart, SessionStop);
    QVERIFY(!read.ok);
    QVERIFY(read.entries.isEmpty());
    // The calendar error names the file by its base name in curly quotes, not by its full path.
    QCOMPARE(read.error, QStringLiteral("“term-dates.ics” could not be read: the reader crashed."));
}

void TestReaderChild::missingProgramIsTold()
{
    // A path where no program can be; the message after the fixed prefix is not fixed, so only the
    // prefix is checked.
    const ReaderChild missing(QStringLiteral("/nonexistent/quillory"));
    const WorkbookRead read
        = ChildProcessWorkbookReader(missing).read(ClassListFixtures::xlsxTwoClasses());
    QVERIFY2(read.error.startsWith(
                 QStringLiteral("The workbook could not be read: the reader could not be started")),
        qPrintable(read.error));
}

QTEST_GUILESS_MAIN(TestReaderChild)
#include "tst_readerchild.moc"

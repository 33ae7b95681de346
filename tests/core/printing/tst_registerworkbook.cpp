/*
 * Checks that the spreadsheet register written by RegisterWorkbook reads back, through a separate
 * Python reader, as the same register the printed sheet shows: day columns, shaded holiday and
 * event days, notes, pupils, totals and page setup. Each data row builds an aClass from a weekday
 * pattern, session dates, holidays, events and pupils, writes the workbook to a temporary file,
 * and runs the reader with a few typed marks. The reader prints JSON, which is compared field by
 * field. The expected day columns come from a real RegisterSheet run on a RecordingSurface, so the
 * workbook is held to the print path rather than to a hand-written list. A second test writes
 * classes with awkward names and checks the sheet title is still one a workbook can hold.
 */
#include "core/model/aclass.h"
#include "core/model/dates.h"
#include "core/model/prefs.h"
#include "core/printing/recordingsurface.h"
#include "core/printing/registersheet.h"
#include "core/printing/registerworkbook.h"
#include "core/printing/sheetgeometry.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <limits>
#include <numeric>

namespace {

// stop is the last teaching day and startBack the first day back; only the days strictly between
// them are holiday, so with stop 28 October and startBack 3 November neither of those two days is
// shaded.
struct Holiday {
    QDate stop;
    QDate startBack;
};

// One dated event, whose name is expected in the note of that day's column.
struct Event {
    QDate date;
    QString name;
};

// The workbook as openpyxl, a reader of its own, finds it.
QJsonObject readBack(const QString &path, const QStringList &marks, QString *failure)
{
    // Searched for only in /usr/bin; if it is not there the program is empty, the process never
    // finishes and the failure text is empty.
    const QString python
        = QStandardPaths::findExecutable(QStringLiteral("python3"), { QStringLiteral("/usr/bin") });
    QProcess reader;
    // Arguments are the workbook path, then each mark as "pupil,column,letter", with pupil and
    // column counted from 0.
    reader.start(python, QStringList { QStringLiteral(QUILLORY_WORKBOOK_READER), path } + marks);
    // A two-minute timeout or a nonzero exit gives an empty object, which callers treat as failure
    // and report with the reader's stderr.
    if (!reader.waitForFinished(120000) || reader.exitCode() != 0) {
        *failure = QString::fromUtf8(reader.readAllStandardError());
        return {};
    }
    // Output that is not a JSON object also yields an empty object.
    return QJsonDocument::fromJson(reader.readAllStandardOutput()).object();
}

// The days of the columns the printed sheet draws, page by page, on A4
// landscape: what each date page shows, read from the run itself.
QStringList printedDays(const aClass &theClass)
{
    // A copy, so redimPupils leaves the caller's class untouched.
    aClass one = theClass;
    one.redimPupils(1);
    SheetInputs inputs = SheetInputs::forClass(one, prefs());
    // A4 landscape in points, 842 by 595.
    inputs.paperWidth = 842;
    inputs.paperHeight = 595;
    inputs.paperLeft = -18;
    inputs.paperTop = -18;
    // No upper page limit, so every page of the run is recorded.
    inputs.lastPage = std::numeric_limits<int>::max();
    RecordingSurface surface;
    RegisterSheet sheet(surface, inputs, one);
    sheet.printPage();
    QStringList days;
    for (const PrintedPage &page : sheet.printedPages()) {
        int columns = 0;
        // A column is a Monday-to-Friday date the class is seen on; dayOfWeek 1 to 5 maps to index
        // 0 to 4, so "10100" keeps Mondays and Wednesdays.
        for (QDate d = page.firstColumnDate; d <= page.lastColumnDate; d = d.addDays(1)) {
            if (d.dayOfWeek() <= 5 && theClass.daysClassIsSeen(d.dayOfWeek() - 1)) {
                days << d.toString(Qt::ISODate);
                ++columns;
            }
        }
        // A count that disagrees means the page holds columns this rule cannot explain; the
        // one-item marker list then fails the caller's comparison and shows the page's count.
        if (columns != page.columns)
            return { QStringLiteral("<a page of %1 columns>").arg(page.columns) };
    }
    return days;
}

// A value that is not an array gives an empty list, and a non-string item gives an empty string.
QStringList strings(const QJsonValue &value)
{
    QStringList list;
    for (const QJsonValue &item : value.toArray())
        list << item.toString();
    return list;
}

// A non-numeric item reads as 0.
QList<int> numbers(const QJsonValue &value)
{
    QList<int> list;
    for (const QJsonValue &item : value.toArray())
        list << item.toInt();
    return list;
}

} // namespace

// Declared so the test data can carry these lists through QFETCH.
Q_DECLARE_METATYPE(QList<Holiday>)
Q_DECLARE_METATYPE(QList<Event>)

class TestRegisterWorkbook : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void readsBackAsTheSheet_data();
    void readsBackAsTheSheet();
    void oddClassNamesMakeAUsableSheet();
};

// Each row gives a five-character Monday-to-Friday pattern, session start and stop, a pupil count,
// holidays, events, and the days expected shaded as holiday and as event.
void TestRegisterWorkbook::readsBackAsTheSheet_data()
{
    QTest::addColumn<QString>("days");
    QTest::addColumn<QDate>("start");
    QTest::addColumn<QDate>("stop");
    QTest::addColumn<int>("pupils");
    QTest::addColumn<QList<Holiday>>("holidays");
    QTest::addColumn<QList<Event>>("events");
    QTest::addColumn<QStringList>("holidayDays");
    QTest::addColumn<QStringList>("eventDays");

    QTest::newRow("Monday and Wednesday")
        << "10100" << QDate(2026, 9, 7) << QDate(2026, 10, 9) << 3 << QList<Holiday>()
        << QList<Event>() << QStringList() << QStringList();
    QTest::newRow("every day, a midweek start")
        << "11111" << QDate(2026, 9, 2) << QDate(2026, 9, 17) << 4 << QList<Holiday>()
        << QList<Event>() << QStringList() << QStringList();
    // Teaching stops on Wednesday 28 October and starts back on Tuesday
    // 3 November: the days between are the holiday.
    QTest::newRow("a holiday across a month end")
        << "11011" << QDate(2026, 10, 5) << QDate(2026, 11, 20) << 2
        << QList<Holiday> { { QDate(2026, 10, 28), QDate(2026, 11, 3) } } << QList<Event>()
        << QStringList { "2026-10-29", "2026-10-30", "2026-11-02" } << QStringList();
    // Tuesdays and Thursdays; the holiday covers Tuesday 16 and Thursday 18 February, but the Trip
    // on the 16th is shaded as an event, leaving only the 18th as a holiday column.
    QTest::newRow("an event, one inside a holiday")
        << "01010" << QDate(2027, 1, 4) << QDate(2027, 2, 26) << 5
        << QList<Holiday> { { QDate(2027, 2, 12), QDate(2027, 2, 22) } }
        << QList<Event> { { QDate(2027, 1, 19), QStringLiteral("Sports day") },
               { QDate(2027, 2, 16), QStringLiteral("Trip") } }
        << QStringList { "2027-02-18" } << QStringList { "2027-01-19", "2027-02-16" };
    // No pupils: no marks are typed and the totals checks are skipped.
    QTest::newRow("an empty class")
        << "00100" << QDate(2026, 9, 1) << QDate(2026, 9, 30) << 0 << QList<Holiday>()
        << QList<Event>() << QStringList() << QStringList();
    // The absence goes to pupil 4999, the last row.
    QTest::newRow("5,000 pupils") << "10001" << QDate(2026, 9, 1) << QDate(2026, 9, 25) << 5000
                                  << QList<Holiday>() << QList<Event>() << QStringList()
                                  << QStringList();
}

// The day columns are the printed sheet's, the shaded ones its holidays and
// events, the pupils the document's, and the totals count marks a teacher
// types: all as an independent reader finds them.
void TestRegisterWorkbook::readsBackAsTheSheet()
{
    QFETCH(QString, days);
    QFETCH(QDate, start);
    QFETCH(QDate, stop);
    QFETCH(int, pupils);
    QFETCH(QList<Holiday>, holidays);
    QFETCH(QList<Event>, events);
    QFETCH(QStringList, holidayDays);
    QFETCH(QStringList, eventDays);

    aClass theClass;
    theClass.setClassName(QStringLiteral("Physics 5"));
    for (int i = 0; i < 5; ++i)
        theClass.setDaysClassIsSeen(i, days.at(i) == QLatin1Char('1'));
    theClass.setSessionStartDate(start);
    theClass.setSessionStopDate(stop);
    // Every slot is set, so only the first holidays.size() and events.size() slots are enabled and
    // none is left over from a default.
    for (int i = 0; i < aClass::TableSize; ++i) {
        theClass.setHolidayDateEnabled(i, i < holidays.size());
        theClass.setEventDateEnabled(i, i < events.size());
    }
    for (int i = 0; i < holidays.size(); ++i) {
        theClass.setHolidayStopDate(i, holidays.at(i).stop);
        theClass.setHolidayStartDate(i, holidays.at(i).startBack);
        theClass.setHolidayName(i, QStringLiteral("Half term"));
    }
    for (int i = 0; i < events.size(); ++i) {
        theClass.setEventDate(i, events.at(i).date);
        theClass.setEventName(i, events.at(i).name);
    }
    QList<QStringList> names;
    for (int i = 0; i < pupils; ++i) {
        pupil p;
        p.setForename(QStringLiteral("Ann %1").arg(i));
        // Forename numbers rise while surname numbers fall; with 3 pupils: Ann 0 Zed 3, Ann 1 Zed
        // 2, Ann 2 Zed 1. names keeps the order appended, and the rows read back must match it.
        p.setSurname(QStringLiteral("Zed %1").arg(pupils - i));
        // Indices that are multiples of 3 get an empty class: index 0 empty, 1 and 2 "7B".
        p.setRegClass(i % 3 ? QStringLiteral("7B") : QString());
        theClass.appendPupil(p);
        names.append({ p.forename(), p.surname(), p.regClass() });
    }

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("register.xlsx"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QString error;
    QVERIFY2(RegisterWorkbook::write(theClass, QStringLiteral("Physics.qld"), &file, &error),
        qPrintable(error));
    // Closed so the whole file is on disk before the external reader opens it.
    file.close();

    // Two present marks for the first pupil, in either case, one for the
    // second, and an absence for the last.
    QStringList marks;
    if (pupils > 0)
        marks << QStringLiteral("0,0,/") << QStringLiteral("0,1,p");
    if (pupils > 1)
        marks << QStringLiteral("1,0,P");
    if (pupils > 2)
        marks << QStringLiteral("%1,1,N").arg(pupils - 1);
    QString failure;
    const QJsonObject read = readBack(path, marks, &failure);
    QVERIFY2(!read.isEmpty(), qPrintable(failure));

    QCOMPARE(read["className"].toString(), QStringLiteral("Physics 5"));
    QCOMPARE(strings(read["days"]), printedDays(theClass));
    QStringList holidayShaded;
    QStringList eventShaded;
    const QJsonObject shades = read["shades"].toObject();
    // CCCCCC marks a holiday; any other shade counts as an event. QJsonObject keeps keys sorted,
    // so ISO dates come out in date order, as the expected lists are written.
    for (auto it = shades.begin(); it != shades.end(); ++it)
        (it.value().toString() == QLatin1String("CCCCCC") ? holidayShaded : eventShaded)
            << it.key();
    QCOMPARE(holidayShaded, holidayDays);
    QCOMPARE(eventShaded, eventDays);
    // A day's note holds lines separated by newlines; each holiday day must have a "Half term"
    // line.
    for (const QString &day : holidayDays)
        QVERIFY(read["notes"][day].toString().split(u'\n').contains(QStringLiteral("Half term")));
    for (const Event &event : events)
        QVERIFY(read["notes"][event.date.toString(Qt::ISODate)].toString().split(u'\n').contains(
            event.name));

    QList<QStringList> readPupils;
    for (const QJsonValue &row : read["pupils"].toArray())
        readPupils.append(strings(row));
    QCOMPARE(readPupils, names);
    QCOMPARE(read["count"].toString(), QStringLiteral("Number of pupils = %1").arg(pupils));

    const QList<int> pupilTotals = numbers(read["pupilTotals"]);
    const QList<int> dayTotals = numbers(read["dayTotals"]);
    QCOMPARE(pupilTotals.size(), pupils);
    // Skipped with fewer than two pupils, or when the sheet has no day columns to total.
    if (pupils > 1 && !dayTotals.isEmpty()) {
        QCOMPARE(pupilTotals.first(), 2);
        QCOMPARE(pupilTotals.at(1), 1);
        // With two pupils the last is pupil 1 with its one P; with more it holds only an N, which
        // counts nothing.
        QCOMPARE(pupilTotals.last(), pupils > 2 ? 0 : 1);
        // Column 0 gets "/" and "P", so 2; column 1 gets "p", and the N adds nothing, so 1. A sum
        // of 3 shows no other column counted a mark.
        QCOMPARE(dayTotals.at(0), 2);
        QCOMPARE(dayTotals.at(1), 1);
        QCOMPARE(std::accumulate(dayTotals.begin(), dayTotals.end(), 0), 3);
    }

    // Panes frozen above row 6 and left of column D; rows 3 to 5 and columns A to C repeat on
    // every printed page.
    QCOMPARE(read["frozen"].toString(), QStringLiteral("D6"));
    QCOMPARE(read["orientation"].toString(), QStringLiteral("landscape"));
    QVERIFY(read["fitToPage"].toBool());
    // With fitToPage set, a height of 0 fits the width only and lets the sheet run over as many
    // pages as it needs.
    QCOMPARE(read["fitToHeight"].toInt(), 0);
    QCOMPARE(read["printTitleRows"].toString(), QStringLiteral("$3:$5"));
    QCOMPARE(read["printTitleColumns"].toString(), QStringLiteral("$A:$C"));
    QCOMPARE(read["documentTitle"].toString(), QStringLiteral("Physics.qld"));
}

// A class name with the characters a sheet's name may not hold, or none at
// all, still gives a workbook that opens.
void TestRegisterWorkbook::oddClassNamesMakeAUsableSheet()
{
    // Three cases: characters a sheet name may not hold, no name at all, and a name over the
    // 31-character limit.
    for (const QString &name : { QStringLiteral("7/8 [Maths]: set *2*?"), QString(),
             QStringLiteral("A class name far longer than any sheet name may be") }) {
        aClass theClass;
        theClass.setClassName(name);
        theClass.setDaysClassIsSeen(0, true);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("odd.xlsx"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QString error;
        QVERIFY2(RegisterWorkbook::write(theClass, QString(), &file, &error), qPrintable(error));
        file.close();
        QString failure;
        const QJsonObject read = readBack(path, {}, &failure);
        QVERIFY2(!read.isEmpty(), qPrintable(failure));
        const QString title = read["title"].toString();
        QVERIFY(!title.isEmpty() && title.size() <= 31);
        QVERIFY(!title.contains(QRegularExpression(QStringLiteral("[\\[\\]:*?/\\\\]"))));
        QCOMPARE(read["className"].toString(), name.isEmpty() ? QString() : name);
    }
}

QTEST_GUILESS_MAIN(TestRegisterWorkbook)
#include "tst_registerworkbook.moc"

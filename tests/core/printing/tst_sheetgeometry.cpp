/*
 * Checks the sheet layout that Printing::calcSizes derives from SheetInputs, and the pages that
 * RegisterSheet then prints onto a RecordingSurface. Each test follows the QTest data-driven
 * pattern: a _data slot adds typed columns and rows, and the matching slot fetches one row, builds
 * inputs from the a4() helper, and compares the resulting SheetGeometry fields. Several tests then
 * print with RegisterSheet::printPage and compare its printedPages() record, reduced to text by
 * describe(), together with the surface's page count. This confirms that the printer and the
 * geometry agree.
 */
#include "core/model/aclass.h"
#include "core/printing/recordingsurface.h"
#include "core/printing/registersheet.h"
#include "core/printing/sheetgeometry.h"

#include <QTest>

namespace {

// Used as lastPage so that a page range runs to the end of the sheet. In pageRange it also stands
// for "no upper limit".
constexpr int allPages = 9999;

// Five characters, Monday to Friday: "10101" is Monday, Wednesday, Friday.
std::array<bool, 5> weekdays(const QString &mask)
{
    // Value-initialised, so every day starts unseen and only a '1' in the mask sets one.
    std::array<bool, 5> seen{};
    for (int i = 0; i < 5; ++i)
        seen.at(i) = mask.at(i) == QLatin1Char('1');
    return seen;
}

// A4 with a printable area 18 points in from the left and top edges.
SheetInputs a4(bool portrait = true)
{
    // Base inputs shared by every test. The session starts on Monday 4 September 2006, a date the
    // worked examples count whole weeks from. Callers override single fields before calling
    // calcSizes.
    SheetInputs in;
    in.paperWidth = portrait ? 595 : 842;
    in.paperHeight = portrait ? 842 : 595;
    // Negative offsets: the printable area lies 18 points inside the paper edge.
    in.paperLeft = -18;
    in.paperTop = -18;
    in.firstPage = 0;
    in.lastPage = allPages;
    in.daysClassIsSeen = weekdays(QStringLiteral("10101"));
    in.sessionStartDate = QDate(2006, 9, 4);
    in.sessionStopDate = QDate(2006, 12, 8);
    in.pupilCount = 30;
    return in;
}

// Reduces a printed page to its date span, column count, first pupil index and pupil row count, so
// whole runs compare as string lists with readable failures.
QString describe(const PrintedPage &p)
{
    return QStringLiteral("%1..%2 cols %3 pupils %4+%5")
        .arg(p.firstColumnDate.toString(Qt::ISODate), p.lastColumnDate.toString(Qt::ISODate))
        .arg(p.columns)
        .arg(p.firstPupil)
        .arg(p.pupilRows);
}

} // namespace

class TestSheetGeometry : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void workedExamples_data();
    void workedExamples();
    void workingAreaColumns_data();
    void workingAreaColumns();
    void workingAreaRows_data();
    void workingAreaRows();
    void namePages_data();
    void namePages();
    void sessionWeeks_data();
    void sessionWeeks();
    void pageRange_data();
    void pageRange();
    void firstWeekOfTheSession_data();
    void firstWeekOfTheSession();
    void squarePaperIsLandscape();
    void unusableInputsGiveNoPages_data();
    void unusableInputsGiveNoPages();
};

// Runs before each test function. Every test builds fresh inputs from a4(), so there is nothing to
// reset.
void TestSheetGeometry::init()
{
}

void TestSheetGeometry::workedExamples_data()
{
    QTest::addColumn<SheetInputs>("inputs");
    QTest::addColumn<QList<int>>("outline"); // pageLeft, pageTop, pageWidth, pageHeight, lineLength
    QTest::addColumn<QList<int>>("daysSeen");
    // maxColumns, actualColumns, weeksPerPage, columnsOnLastpage, pagesPerSheet
    QTest::addColumn<QList<int>>("columns");
    QTest::addColumn<QDate>("currentDate");
    QTest::addColumn<int>("numbPagesToPrint");
    QTest::addColumn<bool>("finalPageIsLastPage");
    // numberOfNamesOnAPage, lineHeight, numberOfPagesPerList, numberOfNamesOnLastPage
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<QStringList>("pages");

    // Mon Wed Fri gives 3 columns a week, so 23 columns hold 7 whole weeks (21 columns). 4
    // September to 8 December is 14 weeks, which makes 2 date pages with 21 columns on the last.
    // 30 pupils fit one name page of 50.
    QTest::newRow("portrait, Mon Wed Fri, 30 pupils")
        << a4() << QList<int>{54, 37, 468, 732, 520} << QList<int>{2, 4, 6}
        << QList<int>{23, 21, 7, 21, 2} << QDate(2006, 9, 4) << 2 << true
        << QList<int>{50, 726, 1, 30}
        << QStringList{QStringLiteral("2006-09-04..2006-10-20 cols 21 pupils 0+30"),
                       QStringLiteral("2006-10-23..2006-12-08 cols 21 pupils 0+30")};

    SheetInputs second = a4();
    second.daysClassIsSeen = weekdays(QStringLiteral("10100"));
    second.sessionStartDate = QDate(2006, 9, 6);
    second.sessionStopDate = QDate(2006, 12, 15);
    second.pupilCount = 62;
    // The first date page holds the week of the Wednesday start from its
    // Monday; 15 weeks from Monday 4 September reach Friday 15 December.
    const QStringList secondPages { QStringLiteral("2006-09-04..2006-11-15 cols 22 pupils 0+50"),
        QStringLiteral("2006-09-04..2006-11-15 cols 22 pupils 50+12"),
        QStringLiteral("2006-11-20..2006-12-13 cols 8 pupils 0+50"),
        QStringLiteral("2006-11-20..2006-12-13 cols 8 pupils 50+12") };
    // Two days a week: 23 columns hold 11 weeks (22 columns). The 15 weeks leave 4 for the second
    // date page, which gives 8 columns. 62 pupils need two name pages, 50 then 12. Each date page
    // is printed once per name page, so 2 date pages become 4 surface pages.
    QTest::newRow("Mon Wed from a Wednesday, 62 pupils")
        << second << QList<int> { 54, 37, 468, 732, 520 } << QList<int> { 2, 4 }
        << QList<int> { 23, 22, 11, 8, 2 } << QDate(2006, 9, 4) << 2 << true
        << QList<int> { 50, 726, 2, 12 } << secondPages;

    SheetInputs secondOnly = second;
    secondOnly.firstPage = 2;
    secondOnly.lastPage = 2;
    // Page 2 alone starts 11 weeks after 4 September, at 20 November. Only the two name pages of
    // that date page are printed.
    QTest::newRow("same, page 2 alone")
        << secondOnly << QList<int> { 54, 37, 468, 732, 520 } << QList<int> { 2, 4 }
        << QList<int> { 23, 22, 11, 8, 2 } << QDate(2006, 11, 20) << 1 << true
        << QList<int> { 50, 726, 2, 12 } << secondPages.mid(2);

    SheetInputs third = a4(false);
    third.daysClassIsSeen = weekdays(QStringLiteral("11111"));
    third.sessionStartDate = QDate(2007, 1, 8);
    third.sessionStopDate = QDate(2007, 3, 30);
    third.pupilCount = 25;
    third.freeWorkingAreaAtLeft = true;
    third.freeWorkingAreaAtBottom = true;
    // Landscape with every weekday: 33 columns hold 6 weeks (30 columns), and 12 weeks make 2 date
    // pages. The working areas cut the names to 20 a page (line height 20*13+76 = 336), so 25
    // pupils need 2 name pages, 20 then 5.
    QTest::newRow("landscape, every weekday, both working areas")
        << third << QList<int>{37, 54, 732, 468, 767} << QList<int>{2, 3, 4, 5, 6}
        << QList<int>{33, 30, 6, 30, 2} << QDate(2007, 1, 8) << 2 << true
        << QList<int>{20, 336, 2, 5}
        << QStringList{QStringLiteral("2007-01-08..2007-02-16 cols 30 pupils 0+20"),
                       QStringLiteral("2007-01-08..2007-02-16 cols 30 pupils 20+5"),
                       QStringLiteral("2007-02-19..2007-03-30 cols 30 pupils 0+20"),
                       QStringLiteral("2007-02-19..2007-03-30 cols 30 pupils 20+5")};
}

void TestSheetGeometry::workedExamples()
{
    QFETCH(SheetInputs, inputs);
    QFETCH(QList<int>, outline);
    QFETCH(QList<int>, daysSeen);
    QFETCH(QList<int>, columns);
    QFETCH(QDate, currentDate);
    QFETCH(int, numbPagesToPrint);
    QFETCH(bool, finalPageIsLastPage);
    QFETCH(QList<int>, rows);
    QFETCH(QStringList, pages);

    // The geometry is computed separately from the sheet below. The sheet gets the same inputs, so
    // its pages must agree with these numbers.
    const SheetGeometry s = Printing::calcSizes(inputs);
    QCOMPARE((QList<int>{s.pageLeft, s.pageTop, s.pageWidth, s.pageHeight, s.lineLength}), outline);
    QCOMPARE(s.daysSeenPerWeek, daysSeen.size());
    for (int i = 0; i < daysSeen.size(); ++i)
        QCOMPARE(s.daysSeen.at(i + 1), daysSeen.at(i));
    QCOMPARE((QList<int>{s.maxColumns, s.actualColumns, s.weeksPerPage, s.columnsOnLastpage,
                         s.pagesPerSheet}),
             columns);
    QCOMPARE(s.currentDate, currentDate);
    // holdingDate starts out equal to currentDate.
    QCOMPARE(s.holdingDate, currentDate);
    QCOMPARE(s.numbPagesToPrint, numbPagesToPrint);
    QCOMPARE(s.finalPageIsLastPage, finalPageIsLastPage);
    QCOMPARE((QList<int>{s.numberOfNamesOnAPage, s.lineHeight, s.numberOfPagesPerList,
                         s.numberOfNamesOnLastPage}),
             rows);

    aClass theClass;
    // Sizes the class to the pupil count so that the sheet has that many rows to print.
    theClass.redimPupils(inputs.pupilCount);
    RecordingSurface surface;
    RegisterSheet sheet(surface, inputs, theClass);
    sheet.printPage();
    QStringList printed;
    for (const PrintedPage &page : sheet.printedPages())
        printed << describe(page);
    QCOMPARE(printed, pages);
    // One surface page per entry in the record: every pairing of a date page with a name page.
    QCOMPARE(surface.pageCount(), pages.size());
}

void TestSheetGeometry::workingAreaColumns_data()
{
    QTest::addColumn<double>("paperWidth");
    QTest::addColumn<bool>("workingArea");
    QTest::addColumn<int>("maxColumns");

    // Columns are 13 points apart: 419 fits 10 and 432 fits 11. With the working area on, ten
    // columns are kept when only ten fit, but at eleven the area takes ten of them and leaves one.
    QTest::newRow("10 columns") << 419.0 << false << 10;
    QTest::newRow("10 columns keep the working area out") << 419.0 << true << 10;
    QTest::newRow("11 columns") << 432.0 << false << 11;
    QTest::newRow("11 columns less the working area") << 432.0 << true << 1;
}

void TestSheetGeometry::workingAreaColumns()
{
    QFETCH(double, paperWidth);
    QFETCH(bool, workingArea);
    QFETCH(int, maxColumns);

    SheetInputs in = a4();
    in.paperWidth = paperWidth;
    in.daysClassIsSeen = weekdays(QStringLiteral("10000"));
    in.freeWorkingAreaAtLeft = workingArea;
    const SheetGeometry s = Printing::calcSizes(in);
    QCOMPARE(s.maxColumns, maxColumns);
    // One day a week: every column that fits is used.
    QCOMPARE(s.actualColumns, maxColumns);
}

void TestSheetGeometry::workingAreaRows_data()
{
    QTest::addColumn<double>("paperHeight");
    QTest::addColumn<bool>("workingArea");
    QTest::addColumn<int>("rows");

    // The same rule for rows, 13 points each. At 333 points 10 rows fit and the working area is
    // left out; at 346 points 11 fit and the area leaves one.
    QTest::newRow("10 rows") << 333.0 << false << 10;
    QTest::newRow("10 rows keep the working area out") << 333.0 << true << 10;
    QTest::newRow("11 rows") << 346.0 << false << 11;
    QTest::newRow("11 rows less the working area") << 346.0 << true << 1;
}

void TestSheetGeometry::workingAreaRows()
{
    QFETCH(double, paperHeight);
    QFETCH(bool, workingArea);
    QFETCH(int, rows);

    SheetInputs in = a4(false);
    in.paperHeight = paperHeight;
    in.freeWorkingAreaAtBottom = workingArea;
    const SheetGeometry s = Printing::calcSizes(in);
    QCOMPARE(s.numberOfNamesOnAPage, rows);
    // The line height follows the row count: 10 rows give 10*13+76 = 206.
    QCOMPARE(s.lineHeight, rows * 13 + 76);
}

void TestSheetGeometry::namePages_data()
{
    QTest::addColumn<int>("pupils");
    QTest::addColumn<int>("blankRows");
    QTest::addColumn<int>("namePages");
    QTest::addColumn<int>("namesOnLastPage");

    // A portrait A4 page holds 50 names. The last page is a full page when the count divides
    // evenly, so 100 pupils never make an empty third page.
    QTest::newRow("one pupil") << 1 << 0 << 1 << 1;
    QTest::newRow("exactly one page") << 50 << 0 << 1 << 50;
    QTest::newRow("exactly two pages, no empty third") << 100 << 0 << 2 << 50;
    QTest::newRow("one over") << 101 << 0 << 3 << 1;
    // Blank rows take room as pupils do: the page breaks where it would
    // with that many more pupils.
    QTest::newRow("one blank row fills the page") << 49 << 1 << 1 << 50;
    QTest::newRow("one blank row on a full page starts another") << 50 << 1 << 2 << 1;
    QTest::newRow("one blank row just before the end") << 48 << 1 << 1 << 49;
    QTest::newRow("twenty blank rows end the page exactly") << 30 << 20 << 1 << 50;
    QTest::newRow("twenty blank rows, one over") << 31 << 20 << 2 << 1;
    QTest::newRow("twenty blank rows on a full page") << 50 << 20 << 2 << 20;
    QTest::newRow("twenty blank rows, a page short") << 29 << 20 << 1 << 49;
}

void TestSheetGeometry::namePages()
{
    QFETCH(int, pupils);
    QFETCH(int, blankRows);
    QFETCH(int, namePages);
    QFETCH(int, namesOnLastPage);

    SheetInputs in = a4();
    in.pupilCount = pupils;
    in.blankRows = blankRows;
    const SheetGeometry s = Printing::calcSizes(in);
    // numberOfNamesOnLastPage counts blank rows too: 30 pupils with 20 blank rows give 50 on the
    // single page.
    QCOMPARE(s.numberOfPagesPerList, namePages);
    QCOMPARE(s.numberOfNamesOnLastPage, namesOnLastPage);
}

void TestSheetGeometry::sessionWeeks_data()
{
    QTest::addColumn<int>("sessionDays");
    QTest::addColumn<int>("pagesPerSheet");
    QTest::addColumn<int>("columnsOnLastpage");

    // Class seen on Mondays only: 23 columns a page, one per week.
    QTest::newRow("one day") << 0 << 1 << 1;
    // Weeks are counted from the start's week. 0 to 6 days stay in the first week, and 7 days
    // reach the Monday of a second one.
    QTest::newRow("six days is still one week") << 6 << 1 << 1;
    QTest::newRow("seven days are two weeks") << 7 << 1 << 2;
    // 22*7 days end on the Monday of week 23, which fills the 23 columns exactly. One more week
    // goes onto a second page with 1 column.
    QTest::newRow("exactly one full page") << 22 * 7 << 1 << 23;
    QTest::newRow("one week onto a second page") << 23 * 7 << 2 << 1;
    // A stop before the start gives no pages, while columnsOnLastpage stays at a full page's 23.
    QTest::newRow("stop the day before start") << -1 << 0 << 23;
    QTest::newRow("stop weeks before start") << -15 << 0 << 23;
}

void TestSheetGeometry::sessionWeeks()
{
    QFETCH(int, sessionDays);
    QFETCH(int, pagesPerSheet);
    QFETCH(int, columnsOnLastpage);

    SheetInputs in = a4();
    in.daysClassIsSeen = weekdays(QStringLiteral("10000"));
    // The stop is counted in days from the Monday start.
    in.sessionStopDate = in.sessionStartDate.addDays(sessionDays);
    const SheetGeometry s = Printing::calcSizes(in);
    QCOMPARE(s.pagesPerSheet, pagesPerSheet);
    QCOMPARE(s.columnsOnLastpage, columnsOnLastpage);
    // With the full default range, every page of the sheet is printed.
    QCOMPARE(s.numbPagesToPrint, pagesPerSheet);
}

void TestSheetGeometry::pageRange_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<QDate>("currentDate");
    QTest::addColumn<int>("numbPagesToPrint");
    QTest::addColumn<bool>("finalPageIsLastPage");

    // The first worked example: two date pages of seven weeks.
    QTest::newRow("first page 0 means the first") << 0 << allPages << QDate(2006, 9, 4) << 2 << true;
    QTest::newRow("page 1 alone") << 1 << 1 << QDate(2006, 9, 4) << 1 << false;
    QTest::newRow("page 2 alone") << 2 << 2 << QDate(2006, 10, 23) << 1 << true;
    QTest::newRow("past the sheet") << 3 << allPages << QDate(2006, 12, 11) << 0 << true;
    // An empty range prints nothing, but currentDate still moves to the first requested page.
    QTest::newRow("last before first") << 2 << 1 << QDate(2006, 10, 23) << 0 << false;
}

void TestSheetGeometry::pageRange()
{
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(QDate, currentDate);
    QFETCH(int, numbPagesToPrint);
    QFETCH(bool, finalPageIsLastPage);

    SheetInputs in = a4();
    in.firstPage = first;
    in.lastPage = last;
    const SheetGeometry s = Printing::calcSizes(in);
    QCOMPARE(s.currentDate, currentDate);
    QCOMPARE(s.numbPagesToPrint, numbPagesToPrint);
    QCOMPARE(s.finalPageIsLastPage, finalPageIsLastPage);
}

void TestSheetGeometry::firstWeekOfTheSession_data()
{
    QTest::addColumn<QString>("days");
    QTest::addColumn<QDate>("start");
    QTest::addColumn<QDate>("stop");
    QTest::addColumn<int>("firstPage");
    QTest::addColumn<QDate>("currentDate");
    QTest::addColumn<QDate>("firstColumn"); // the run's first drawn date
    QTest::addColumn<QDate>("lastColumn"); // the run's last drawn date
    QTest::addColumn<int>("pagesPerSheet");
    QTest::addColumn<int>("numbPagesToPrint");

    // Every weekday: 20 columns, four weeks a page. From the week of
    // Monday 4 September 2006 to Friday 15 December are 15 weeks, 4 pages.
    const QString all = QStringLiteral("11111");
    const QDate stop(2006, 12, 15);
    const QDate monday(2006, 9, 4);
    const QDate nextMonday(2006, 9, 11);
    // Every weekday gives 20 columns, or 4 weeks a page. A start on any weekday keeps that week's
    // Monday as the first column.
    QTest::newRow("Monday start") << all << monday << stop << 1 << monday << monday << stop << 4
                                  << 4;
    QTest::newRow("Tuesday start")
        << all << QDate(2006, 9, 5) << stop << 1 << monday << monday << stop << 4 << 4;
    QTest::newRow("Wednesday start")
        << all << QDate(2006, 9, 6) << stop << 1 << monday << monday << stop << 4 << 4;
    QTest::newRow("Thursday start")
        << all << QDate(2006, 9, 7) << stop << 1 << monday << monday << stop << 4 << 4;
    QTest::newRow("Friday start") << all << QDate(2006, 9, 8) << stop << 1 << monday << monday
                                  << stop << 4 << 4;
    // A weekend is in no teaching week: the sheet begins with the next one,
    // whose 14 weeks still need 4 pages.
    QTest::newRow("Saturday start")
        << all << QDate(2006, 9, 9) << stop << 1 << nextMonday << nextMonday << stop << 4 << 4;
    QTest::newRow("Sunday start") << all << QDate(2006, 9, 10) << stop << 1 << nextMonday
                                  << nextMonday << stop << 4 << 4;

    // Later first pages move on whole pages from the first week.
    QTest::newRow("Wednesday start, from page 2")
        << all << QDate(2006, 9, 6) << stop << 2 << QDate(2006, 10, 2) << QDate(2006, 10, 2) << stop
        << 4 << 3;
    QTest::newRow("Friday start, from page 4")
        << all << QDate(2006, 9, 8) << stop << 4 << QDate(2006, 11, 27) << QDate(2006, 11, 27)
        << stop << 4 << 1;
    QTest::newRow("Sunday start, from page 2")
        << all << QDate(2006, 9, 10) << stop << 2 << QDate(2006, 10, 9) << QDate(2006, 10, 9)
        << stop << 4 << 3;

    // Fewer weekdays: the page begins with the first seen day of the week,
    // before the start when the start is later in the week.
    QTest::newRow("Mon Wed from a Wednesday")
        << QStringLiteral("10100") << QDate(2006, 9, 6) << stop << 1 << monday << monday
        << QDate(2006, 12, 13) << 2 << 2;
    QTest::newRow("Wed Fri from a Friday") << QStringLiteral("00101") << QDate(2006, 9, 8) << stop
                                           << 1 << monday << QDate(2006, 9, 6) << stop << 2 << 2;
    QTest::newRow("Mondays from a Thursday")
        << QStringLiteral("10000") << QDate(2006, 9, 7) << stop << 1 << monday << monday
        << QDate(2006, 12, 11) << 1 << 1;
    // Thursdays only: 23 weeks a page, so page 2 starts 161 days after 4 September, on 12
    // February. Its first drawn date is that week's Thursday, the 15th.
    QTest::newRow("Thursdays from a Friday, page 2")
        << QStringLiteral("00010") << QDate(2006, 9, 8) << QDate(2007, 3, 30) << 2
        << QDate(2007, 2, 12) << QDate(2007, 2, 15) << QDate(2007, 3, 29) << 2 << 1;

    // A Friday-to-Monday session spans two teaching weeks, both printed.
    QTest::newRow("Friday to the next Monday")
        << all << QDate(2006, 9, 8) << QDate(2006, 9, 11) << 1 << monday << monday
        << QDate(2006, 9, 15) << 1 << 1;
    // A session of one weekend keeps one week, as one day does.
    QTest::newRow("Saturday to Sunday") << all << QDate(2006, 9, 9) << QDate(2006, 9, 10) << 1
                                        << nextMonday << nextMonday << QDate(2006, 9, 15) << 1 << 1;
    // Stopping before the start prints nothing, even within the first week.
    QTest::newRow("Wednesday start, Tuesday stop") << all << QDate(2006, 9, 6) << QDate(2006, 9, 5)
                                                   << 1 << monday << QDate() << QDate() << 0 << 0;
}

void TestSheetGeometry::firstWeekOfTheSession()
{
    QFETCH(QString, days);
    QFETCH(QDate, start);
    QFETCH(QDate, stop);
    QFETCH(int, firstPage);
    QFETCH(QDate, currentDate);
    QFETCH(QDate, firstColumn);
    QFETCH(QDate, lastColumn);
    QFETCH(int, pagesPerSheet);
    QFETCH(int, numbPagesToPrint);

    SheetInputs in = a4();
    in.daysClassIsSeen = weekdays(days);
    in.sessionStartDate = start;
    in.sessionStopDate = stop;
    in.firstPage = firstPage;
    const SheetGeometry s = Printing::calcSizes(in);
    QCOMPARE(s.currentDate, currentDate);
    // Whatever day the session starts on, each page begins on a Monday.
    QCOMPARE(s.currentDate.dayOfWeek(), Qt::Monday);
    QCOMPARE(s.pagesPerSheet, pagesPerSheet);
    QCOMPARE(s.numbPagesToPrint, numbPagesToPrint);

    aClass theClass;
    theClass.redimPupils(in.pupilCount);
    RecordingSurface surface;
    RegisterSheet sheet(surface, in, theClass);
    sheet.printPage();
    const QList<PrintedPage> &pages = sheet.printedPages();
    // A negative page count must still mean no surface pages.
    QCOMPARE(surface.pageCount(), numbPagesToPrint > 0 ? numbPagesToPrint : 0);
    if (numbPagesToPrint <= 0) {
        QVERIFY(pages.isEmpty());
        return;
    }
    QCOMPARE(pages.first().firstColumnDate, firstColumn);
    QCOMPARE(pages.last().lastColumnDate, lastColumn);
    // Each page goes on from the week after the one before it.
    for (qsizetype i = 1; i < pages.size(); ++i) {
        // With 30 pupils there is one name page, so consecutive printed pages are consecutive date
        // pages.
        QCOMPARE(pages.at(i).firstColumnDate,
            pages.at(i - 1).firstColumnDate.addDays(7 * s.weeksPerPage));
    }
}

void TestSheetGeometry::squarePaperIsLandscape()
{
    SheetInputs in = a4();
    in.paperWidth = 600;
    in.paperHeight = 600;
    in.paperLeft = -18;
    in.paperTop = -10;
    const SheetGeometry s = Printing::calcSizes(in);
    // Square paper takes the landscape placement of the printable area. This gives these four
    // outline values with the uneven offsets -18 and -10.
    QCOMPARE(s.pageTop, 54);
    QCOMPARE(s.pageLeft, 45);
    QCOMPARE(s.pageWidth, 490);
    QCOMPARE(s.pageHeight, 473);
}

void TestSheetGeometry::unusableInputsGiveNoPages_data()
{
    QTest::addColumn<SheetInputs>("inputs");
    QTest::addColumn<bool>("hasDatePages");
    QTest::addColumn<bool>("hasNamePages");

    SheetInputs noDays = a4();
    noDays.daysClassIsSeen = weekdays(QStringLiteral("00000"));
    // With no seen day there are no date columns, but the name pages are still computed.
    QTest::newRow("no weekday seen") << noDays << false << true;

    SheetInputs narrow = a4();
    narrow.paperWidth = 127 + 162 + 4 * 13; // four columns, five days a week
    narrow.daysClassIsSeen = weekdays(QStringLiteral("11111"));
    QTest::newRow("no room for one week") << narrow << false << true;

    SheetInputs shortPaper = a4(false);
    shortPaper.paperHeight = 127 + 50 + 2 * 13; // the blank and total rows only
    // Room for the fixed rows leaves no line for a pupil, so there are no name pages while the
    // date pages remain.
    QTest::newRow("no room for one pupil") << shortPaper << true << false;

    SheetInputs noPupils = a4();
    noPupils.pupilCount = 0;
    QTest::newRow("no pupils") << noPupils << true << false;

    SheetInputs noDates = a4();
    noDates.sessionStartDate = QDate();
    // A null start date leaves no weeks to lay out, so there are no date pages.
    QTest::newRow("no session start date") << noDates << false << true;
}

void TestSheetGeometry::unusableInputsGiveNoPages()
{
    QFETCH(SheetInputs, inputs);
    QFETCH(bool, hasDatePages);
    QFETCH(bool, hasNamePages);

    const SheetGeometry s = Printing::calcSizes(inputs);
    QCOMPARE(s.numbPagesToPrint > 0, hasDatePages);
    QCOMPARE(s.numberOfPagesPerList > 0, hasNamePages);

    // Asking for two copies must still produce nothing when either the date pages or the name
    // pages are missing.
    inputs.copies = 2;
    aClass theClass;
    RecordingSurface surface;
    // The free printPage entry point is used here, not a RegisterSheet, and the class has no
    // pupils at all.
    Printing::printPage(surface, inputs, theClass);
    QCOMPARE(surface.pageCount(), 0);
    // Beyond the zero page count, the surface must never have been asked to begin a page.
    QVERIFY(surface.calls(SurfaceCall::NextPage).isEmpty());
}

QTEST_GUILESS_MAIN(TestSheetGeometry)
#include "tst_sheetgeometry.moc"

#include "core/printing/sheetgeometry.h"

#include "core/model/aclass.h"
#include "core/model/prefs.h"

#include <algorithm>
#include <cmath>

namespace {

// Quotients are taken in double precision and truncated toward zero, which
// differs from integer division for the week count and the row count.
int truncated(double value)
{
    return int(std::trunc(value));
}

void placeOutline(const SheetInputs &in, SheetGeometry &s)
{
    if (in.paperWidth < in.paperHeight) {
        s.pageLeft = truncated(72 - std::abs(in.paperLeft));
        s.pageTop = truncated(55 - std::abs(in.paperTop));
        s.pageWidth = truncated(in.paperWidth - 127);
        s.pageHeight = truncated(in.paperHeight - 110);
    } else {
        // Landscape (and square) paper: the margins change sides, and the
        // paper's horizontal offset feeds the top margin.
        s.pageTop = truncated(72 - std::abs(in.paperLeft));
        s.pageLeft = truncated(55 - std::abs(in.paperTop));
        s.pageWidth = truncated(in.paperWidth - 110);
        s.pageHeight = truncated(in.paperHeight - 127);
    }
    s.lineLength = s.pageLeft + s.pageWidth - 2;
}

void countWeekdays(const SheetInputs &in, SheetGeometry &s)
{
    s.daysSeenPerWeek = 0;
    for (int i = 0; i < 5; ++i) {
        if (in.daysClassIsSeen.at(i))
            s.daysSeen.at(++s.daysSeenPerWeek) = i + 2;
    }
}

// The Monday of the teaching week that holds the date. A weekend belongs to
// no teaching week, so a Saturday or Sunday gives the Monday after it.
QDate firstWeekStart(QDate date)
{
    const int dayOfWeek = date.dayOfWeek(); // Monday 1 to Sunday 7
    return dayOfWeek <= 5 ? date.addDays(1 - dayOfWeek) : date.addDays(8 - dayOfWeek);
}

// Whole teaching weeks from the week that holds the start to the week that
// holds the stop, so that the days of the first week before the start get
// their columns as the days of the last week after the stop do. A session
// that stops before it starts keeps its count of none or fewer, so that it
// has no date pages.
int sessionWeeks(QDate start, QDate stop)
{
    if (stop < start)
        return truncated(double(start.daysTo(stop)) / 7 + 1);
    // A session of a weekend alone still has its one week, as a session of
    // one day has.
    return std::max(1, truncated(double(firstWeekStart(start).daysTo(stop)) / 7 + 1));
}

void layOutColumns(const SheetInputs &in, SheetGeometry &s)
{
    using namespace Printing;
    s.maxColumns = truncated(double(s.pageWidth - gridLeft) / cellSize);
    if (s.maxColumns > workingArea && in.freeWorkingAreaAtLeft)
        s.maxColumns -= workingArea;

    // Without a weekday, or without room for one week, there is nothing to
    // divide by: leave the run without date pages.
    if (s.daysSeenPerWeek == 0 || s.maxColumns < s.daysSeenPerWeek)
        return;
    // Without both session dates there is no day to put in a column.
    if (!in.sessionStartDate.isValid() || !in.sessionStopDate.isValid())
        return;

    s.actualColumns = s.maxColumns - s.maxColumns % s.daysSeenPerWeek;
    s.weeksPerPage = s.actualColumns / s.daysSeenPerWeek;

    const int weeks = sessionWeeks(in.sessionStartDate, in.sessionStopDate);
    const int total = weeks * s.daysSeenPerWeek;
    s.columnsOnLastpage = total % s.actualColumns;
    s.pagesPerSheet = truncated(double(total) / s.actualColumns);
    if (s.columnsOnLastpage > 0)
        ++s.pagesPerSheet;
    else
        s.columnsOnLastpage = s.actualColumns;
}

void chooseDatePages(const SheetInputs &in, SheetGeometry &s)
{
    const int first = in.firstPage == 0 ? 1 : in.firstPage;
    // Every date page starts on a Monday, the first with the session's
    // first week; the page's first seen weekday is searched for from there.
    s.currentDate
        = firstWeekStart(in.sessionStartDate).addDays(qint64(first - 1) * s.weeksPerPage * 7);
    if (s.pagesPerSheet < in.lastPage)
        s.numbPagesToPrint = s.pagesPerSheet - first + 1;
    else
        s.numbPagesToPrint = in.lastPage - first + 1;
    s.finalPageIsLastPage = in.lastPage >= s.pagesPerSheet;
}

void layOutRows(const SheetInputs &in, SheetGeometry &s)
{
    using namespace Printing;
    s.numberOfNamesOnAPage = truncated(double(s.pageHeight - headingBand) / cellSize - 2);
    if (s.numberOfNamesOnAPage > workingArea && in.freeWorkingAreaAtBottom)
        s.numberOfNamesOnAPage -= workingArea;
    s.lineHeight = s.numberOfNamesOnAPage * cellSize + headingBand + 2 * cellSize;

    // Paper too short for one row leaves the run without name pages.
    if (s.numberOfNamesOnAPage < 1)
        return;

    const int n = in.pupilCount + std::max(0, in.blankRows);
    s.numberOfPagesPerList = truncated(double(n) / s.numberOfNamesOnAPage);
    s.numberOfNamesOnLastPage = n % s.numberOfNamesOnAPage;
    if (s.numberOfNamesOnLastPage != 0)
        ++s.numberOfPagesPerList;
    else
        s.numberOfNamesOnLastPage = s.numberOfNamesOnAPage;
}

} // namespace

SheetInputs SheetInputs::forClass(const aClass &theClass, const prefs &preferences)
{
    SheetInputs in;
    for (int i = 0; i < 5; ++i)
        in.daysClassIsSeen.at(i) = theClass.daysClassIsSeen(i);
    in.sessionStartDate = theClass.sessionStartDate();
    in.sessionStopDate = theClass.sessionStopDate();
    in.pupilCount = theClass.pupilCount();
    in.freeWorkingAreaAtLeft = preferences.freeWorkingAreaAtLeft;
    in.freeWorkingAreaAtBottom = preferences.freeWorkingAreaAtBottom;
    in.blankRows = std::clamp(preferences.blankRows, 0, prefs::MaxBlankRows);
    in.numberRows = preferences.numberRows;
    return in;
}

namespace Printing {

SheetGeometry calcSizes(const SheetInputs &inputs)
{
    SheetGeometry s;
    placeOutline(inputs, s);
    countWeekdays(inputs, s);
    layOutColumns(inputs, s);
    chooseDatePages(inputs, s);
    layOutRows(inputs, s);
    s.holdingDate = s.currentDate;
    return s;
}

QList<QDate> sessionDays(const SheetInputs &inputs)
{
    SheetGeometry s;
    countWeekdays(inputs, s);
    QList<QDate> days;
    const int weeks = sessionWeeks(inputs.sessionStartDate, inputs.sessionStopDate);
    const QDate firstMonday = firstWeekStart(inputs.sessionStartDate);
    for (int week = 0; week < weeks; ++week) {
        for (int d = 1; d <= s.daysSeenPerWeek; ++d)
            days.append(firstMonday.addDays(7 * week + s.daysSeen.at(d) - 2));
    }
    return days;
}

} // namespace Printing

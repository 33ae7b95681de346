#pragma once

#include <QDate>
#include <QList>

#include <array>

class aClass;
class prefs;

// Everything a print run needs from outside the class record: the page
// setup's paper for the chosen orientation, the print dialog's range and
// copies, the pupil count and the working-area switches.
struct SheetInputs
{
    // The paper's size in points for the chosen orientation.
    double paperWidth = 0;
    double paperHeight = 0;
    // Where the paper's left and top edges lie relative to the printable
    // area's origin: zero or negative. Only their magnitude is used.
    double paperLeft = 0;
    double paperTop = 0;

    // The print dialog's page range, counted in date pages. A firstPage of 0
    // means the first; "all pages" is any lastPage at least the page count.
    int firstPage = 0;
    int lastPage = 0;
    // How many times printPage repeats the whole range; calcSizes ignores it.
    int copies = 1;

    // Monday (0) to Friday (4).
    std::array<bool, 5> daysClassIsSeen{};
    QDate sessionStartDate;
    QDate sessionStopDate;
    // The rows of the class window's pupil list: the authority at print time.
    int pupilCount = 0;

    bool freeWorkingAreaAtLeft = false;
    bool freeWorkingAreaAtBottom = false;

    // Rows ruled under the pupils for pupils who join late: they take room
    // on the pages as pupils do, but are not counted as pupils.
    int blankRows = 0;
    // A number at the head of every row, pupils and blank rows alike,
    // counting on across name pages.
    bool numberRows = false;

    // When valid, the run prints the sign-in sheet for this one day instead
    // of the register: no date columns, a signature column instead.
    QDate signInDate;

    // The class's weekdays, session dates and pupil count, with the
    // working-area switches of the preferences; paper, range and copies
    // stay at their defaults for the caller to set.
    static SheetInputs forClass(const aClass &theClass, const prefs &preferences);
};

// The geometry of one print run, in points. L = pageLeft, T = pageTop.
// actualColumns, lineHeight, currentDate and holdingDate change while the
// run draws; everything else stays as calcSizes left it.
struct SheetGeometry
{
    int pageLeft = 0;
    int pageTop = 0;
    int pageWidth = 0;
    int pageHeight = 0;
    int lineLength = 0;

    int maxColumns = 0;
    int daysSeenPerWeek = 0;
    // Entries 1 to daysSeenPerWeek: weekday numbers (Monday = 2 to Friday = 6)
    // in week order. Entry 0 is unused.
    std::array<int, 6> daysSeen{};
    int actualColumns = 0;
    int weeksPerPage = 0;
    int columnsOnLastpage = 0;
    int pagesPerSheet = 0;

    // The running date: at first the Monday that starts the run's first date
    // page. Date pages hold whole teaching weeks, the first of them the week
    // (Monday to Friday) that holds the session start, or the week after a
    // start at a weekend.
    QDate currentDate;
    QDate holdingDate;
    int numbPagesToPrint = 0;
    bool finalPageIsLastPage = false;

    int numberOfNamesOnAPage = 0;
    int lineHeight = 0;
    int numberOfPagesPerList = 0;
    int numberOfNamesOnLastPage = 0;

    bool operator==(const SheetGeometry &other) const = default;
};

namespace Printing {

// Fixed layout numbers shared by the geometry and the drawing.
inline constexpr int cellSize = 13; // day column width and pupil row height
inline constexpr int gridLeft = 162; // from pageLeft to the first day column
inline constexpr int headingBand = 50; // heading band above the first row
inline constexpr int workingArea = 10; // columns or rows a working area takes

// Turns the inputs into the geometry of a print run. Pure arithmetic on its
// inputs; gives the same result every time. With no weekday seen, or paper
// too small for one week of columns or one pupil row, the result has no date
// pages or no name pages, so the run draws nothing.
SheetGeometry calcSizes(const SheetInputs &inputs);

// The dates of the sheet's day columns over the whole session, in order,
// whatever the paper: every weekday seen, in whole teaching weeks from the
// week that holds the start to the week that holds the stop.
QList<QDate> sessionDays(const SheetInputs &inputs);

} // namespace Printing

#pragma once

#include "core/printing/pagesurface.h"
#include "core/printing/sheetgeometry.h"

#include <QDate>
#include <QList>
#include <QString>

class aClass;

// What one physical page showed: its first and last day column and its
// slice of the pupil list. Handy for summaries of a run.
struct PrintedPage
{
    QDate firstColumnDate;
    QDate lastColumnDate;
    int columns = 0;
    int firstPupil = 0; // 0-based position in the pupil list
    int pupilRows = 0;

    bool operator==(const PrintedPage &other) const = default;
};

// Draws the register sheets of one print run onto a page surface: every
// copy, every date page and, under each date page, every name page.
class RegisterSheet
{
public:
    RegisterSheet(PageSurface &g, const SheetInputs &inputs, const aClass &theClass);

    // The whole job. Begins no page after the last one: releasing the
    // surface ends the job.
    void printPage();

    // The steps of one physical page, in the order printPage calls them.
    void drawDates();
    void drawOutline();
    void drawNames(int rows, int start);
    void drawRowNumbers(int rows, int start);
    void drawHorizontalLines(int rows);
    void drawNumberOfPupils(int row);
    void drawVerticalLines();
    void drawHeadings();
    void drawHolidayKey();
    void drawEventKey();

    const SheetGeometry &geometry() const { return m_geometry; }
    bool thereIsAHolidayOnThisPage() const { return m_thereIsAHolidayOnThisPage; }
    bool thereIsAnEventOnThisPage() const { return m_thereIsAnEventOnThisPage; }
    const QList<PrintedPage> &printedPages() const { return m_printedPages; }

private:
    void drawPhysicalPage(int namePage);
    QDate findColumnDate(int column);
    void drawColumn(int column, QDate date);
    void drawWeekdayLetters(int column, QDate date);
    void drawDayNumber(int column, QDate date);
    void shadeColumn(int column, QDate date);
    void fillColumn(int column, SurfaceColour colour);
    void closeMonthHeading(int month, int firstColumn, int columns, bool finalHeading);
    QString monthHeadingName(int month, int columns, int space);

    // Where the keys stand (from the page's left) and the size of their
    // texts on the current page.
    struct KeyLayout
    {
        int holidayLeft = 5;
        int eventLeft = 80;
        int textSize = 12;
    };
    KeyLayout layOutKeys();
    void drawKey(int left, int textSize, SurfaceColour colour, const QString &text);

    PageSurface &m_g;
    SheetInputs m_inputs;
    const aClass &m_theClass;
    SheetGeometry m_geometry;
    bool m_thereIsAHolidayOnThisPage = false;
    bool m_thereIsAnEventOnThisPage = false;
    QList<QDate> m_pageColumnDates;
    QList<PrintedPage> m_printedPages;
};

namespace Printing {

inline const QString sheetFont = QStringLiteral("Times New Roman");
QString creditLine();

inline constexpr SurfaceColour black{0, 0, 0};
inline constexpr SurfaceColour holidayGrey{204, 204, 204};
inline constexpr SurfaceColour eventGrey{127, 127, 127};

// True when the date lies strictly between the day teaching stops and the
// day it starts back: both of those are teaching days.
bool theDateIsWithin(QDate date, QDate stopDate, QDate startBackDate);

// Runs a whole print job of the class on the surface.
void printPage(PageSurface &g, const SheetInputs &inputs, const aClass &theClass);

} // namespace Printing

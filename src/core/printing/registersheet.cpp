#include "core/printing/registersheet.h"

#include "core/l10n/nametables.h"
#include "core/model/aclass.h"
#include "core/model/dates.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace {

constexpr int holidayEntries = 10; // the entries the dates window shows
constexpr int cell = Printing::cellSize;
constexpr int grid = Printing::gridLeft;
constexpr int band = Printing::headingBand;
constexpr int numberColumn = 18; // the row numbers' width, when rows are numbered

} // namespace

QString Printing::creditLine()
{
    //: Printed small under every sheet.
    return QCoreApplication::translate("RegisterSheet", "Register sheet printed by Quillory");
}

RegisterSheet::RegisterSheet(
    PageSurface &g, const SheetInputs &inputs, const aClass &theClass)
    : m_g(g)
    , m_inputs(inputs)
    , m_theClass(theClass)
    , m_geometry(Printing::calcSizes(inputs))
{
}

void RegisterSheet::printPage()
{
    m_g.setTextFont(Printing::sheetFont);
    m_geometry = Printing::calcSizes(m_inputs);
    m_printedPages.clear();

    // Without a page to draw, extra copies would only feed blank sheets.
    if (m_geometry.numbPagesToPrint <= 0 || m_geometry.numberOfPagesPerList <= 0)
        return;

    for (int copy = 1; copy <= m_inputs.copies; ++copy) {
        if (copy > 1) {
            m_g.nextPage();
            m_geometry = Printing::calcSizes(m_inputs);
        }
        SheetGeometry &s = m_geometry;
        for (int j = 1; j <= s.numbPagesToPrint; ++j) {
            if (j == s.numbPagesToPrint && s.finalPageIsLastPage)
                s.actualColumns = s.columnsOnLastpage;
            for (int k = 1; k <= s.numberOfPagesPerList; ++k) {
                drawPhysicalPage(k);
                if (k < s.numberOfPagesPerList) {
                    s.currentDate = s.holdingDate;
                    m_g.nextPage();
                } else {
                    s.holdingDate = s.currentDate;
                }
            }
            if (j != s.numbPagesToPrint)
                m_g.nextPage();
        }
    }
}

void RegisterSheet::drawPhysicalPage(int namePage)
{
    SheetGeometry &s = m_geometry;
    const int rows = namePage == s.numberOfPagesPerList ? s.numberOfNamesOnLastPage
                                                        : s.numberOfNamesOnAPage;
    const int start = (namePage - 1) * s.numberOfNamesOnAPage;
    s.lineHeight = (rows + 2) * cell + band;

    // The shading comes first so that rules and text lie on top of it.
    drawDates();
    drawOutline();
    drawNames(rows, start);
    drawHorizontalLines(rows);
    drawNumberOfPupils(rows + 1);
    drawVerticalLines();
    drawHeadings();
    if (m_thereIsAHolidayOnThisPage)
        drawHolidayKey();
    if (m_thereIsAnEventOnThisPage)
        drawEventKey();

    const QDate first = m_pageColumnDates.isEmpty() ? QDate() : m_pageColumnDates.first();
    const QDate last = m_pageColumnDates.isEmpty() ? QDate() : m_pageColumnDates.last();
    m_printedPages.append({first, last, int(m_pageColumnDates.size()), start, rows});
}

void RegisterSheet::drawDates()
{
    SheetGeometry &s = m_geometry;
    m_thereIsAHolidayOnThisPage = false;
    m_thereIsAnEventOnThisPage = false;
    m_pageColumnDates.clear();
    int month = s.currentDate.month();
    int firstColumnOfMonth = 1;

    for (int c = 1; c <= s.actualColumns; ++c) {
        const QDate date = findColumnDate(c);
        drawColumn(c, date);
        if (c > 1 && date.month() != month) {
            closeMonthHeading(month, firstColumnOfMonth, c - firstColumnOfMonth, false);
            firstColumnOfMonth = c;
        }
        month = date.month();
    }
    if (s.actualColumns > 0)
        closeMonthHeading(month, firstColumnOfMonth, s.actualColumns - firstColumnOfMonth + 1, true);
    m_g.setPenWidth(1);
}

// Each column takes the next seen weekday, searching forward from the day
// after the previous column. A date page starts on a Monday, so a session
// that starts mid-week has columns for the whole of its first week, as the
// last page has them for the whole of its last week; the days outside the
// session are drawn and shaded like any other.
QDate RegisterSheet::findColumnDate(int column)
{
    SheetGeometry &s = m_geometry;
    int d = column % s.daysSeenPerWeek;
    if (d == 0)
        d = s.daysSeenPerWeek;
    const int wanted = s.daysSeen.at(d);
    while (Dates::weekday(s.currentDate) != wanted)
        s.currentDate = s.currentDate.addDays(1);
    const QDate found = s.currentDate;
    s.currentDate = s.currentDate.addDays(1);
    return found;
}

void RegisterSheet::drawColumn(int column, QDate date)
{
    m_pageColumnDates.append(date);
    drawWeekdayLetters(column, date);
    drawDayNumber(column, date);
    shadeColumn(column, date);
}

void RegisterSheet::drawWeekdayLetters(int column, QDate date)
{
    const int x = m_geometry.pageLeft + 13 * (column - 1);
    const int top = m_geometry.pageTop;
    const QString name = NameTables::current().weekday(Dates::weekday(date));
    const QString first = name.mid(0, 1);
    // The narrow capitals sit one point further right to look centred.
    const int nudge = (first == QLatin1String("T") || first == QLatin1String("F")) ? 1 : 0;
    m_g.setTextSize(10);
    m_g.drawString(first, x + 165 + nudge, top + 12);
    m_g.drawString(name.mid(1, 1), x + 167, top + 20);
    m_g.drawString(name.mid(2, 1), x + 167, top + 28);
}

void RegisterSheet::drawDayNumber(int column, QDate date)
{
    const int nudge = date.day() <= 9 ? 3 : 0;
    m_g.setTextSize(9);
    m_g.drawString(QString::number(date.day()),
                   m_geometry.pageLeft + 164 + 13 * (column - 1) + nudge, m_geometry.pageTop + 44);
}

void RegisterSheet::shadeColumn(int column, QDate date)
{
    for (int i = 0; i < holidayEntries; ++i) {
        if (m_theClass.holidayDateEnabled(i)
            && Printing::theDateIsWithin(date, m_theClass.HolidayStopDate(i),
                                         m_theClass.HolidayStartDate(i))) {
            fillColumn(column, Printing::holidayGrey);
            m_thereIsAHolidayOnThisPage = true;
        }
    }
    // Events come after holidays so that an event inside a holiday shows.
    for (int i = 0; i < holidayEntries; ++i) {
        if (m_theClass.eventDateEnabled(i) && m_theClass.eventDate(i) == date) {
            fillColumn(column, Printing::eventGrey);
            m_thereIsAnEventOnThisPage = true;
        }
    }
}

void RegisterSheet::fillColumn(int column, SurfaceColour colour)
{
    const SheetGeometry &s = m_geometry;
    m_g.setForeColor(colour);
    m_g.fillRect(s.pageLeft + grid + cell * (column - 1), s.pageTop + band, cell,
                 s.lineHeight - band);
    m_g.setForeColor(Printing::black);
}

void RegisterSheet::closeMonthHeading(int month, int firstColumn, int columns, bool finalHeading)
{
    const int left = m_geometry.pageLeft;
    const int top = m_geometry.pageTop;
    const int x = left + 161 + cell * (firstColumn + columns - 1);
    m_g.setPenWidth(2);
    m_g.drawLine(x, top - 20, x, top);

    const int space = cell * (finalHeading ? columns : columns + 1);
    const QString name = monthHeadingName(month, columns, space);
    m_g.setTextSize(12);
    const double width = m_g.stringWidth(name);
    const double centred = left + 163 + cell * (firstColumn - 1) + (cell * columns - width) / 2;
    m_g.drawString(name, int(std::trunc(centred)), top - 5);
}

// Widths are judged at the day numbers' size, so the choice leaves room
// to spare at the heading's own, larger size. A heading that is not a
// page's last is judged against one column more than it has, so a name
// must also fit between its own rules at the heading's size: a French
// "Sept." or a Spanish "Julio" over two columns would cross them.
QString RegisterSheet::monthHeadingName(int month, int columns, int space)
{
    const QString longName = NameTables::current().longMonth(month);
    const QString shortName = NameTables::current().shortMonth(month);
    const int room = cell * columns - 3;
    const auto fitsItsRules = [&](const QString &name) {
        m_g.setTextSize(12);
        const bool fits = m_g.stringWidth(name) <= room;
        m_g.setTextSize(9);
        return fits;
    };
    m_g.setTextSize(9);
    if (2 * m_g.stringWidth(longName) <= space && fitsItsRules(longName))
        return longName;
    if (2 * m_g.stringWidth(shortName) < space && fitsItsRules(shortName))
        return shortName;
    return NameTables::current().monthInitial(month);
}

void RegisterSheet::drawOutline()
{
    const SheetGeometry &s = m_geometry;
    const int left = s.pageLeft;
    const int top = s.pageTop;
    const int right = left + s.pageWidth - 1;
    m_g.setPenWidth(2);
    m_g.setPenHeight(2);
    m_g.drawRect(left, top, s.pageWidth, s.pageHeight);
    m_g.drawLine(left, top + band, s.lineLength, top + band);
    m_g.drawLine(left + grid, top - 20, left + grid, top);
    m_g.drawLine(left + grid, top - 20, right, top - 20);
    m_g.drawLine(right, top - 20, right, top);
}

void RegisterSheet::drawNames(int rows, int start)
{
    const int left = m_geometry.pageLeft;
    const int top = m_geometry.pageTop;
    if (m_inputs.numberRows)
        drawRowNumbers(rows, start);
    const int nameLeft = left + (m_inputs.numberRows ? numberColumn + 4 : 10);
    m_g.setTextSize(12);
    for (int r = 1; r <= rows; ++r) {
        const int p = start + r - 1;
        // The count comes from the list; a record that holds fewer pupils
        // must not be read past its end, and the blank rows after the
        // pupils stay empty.
        if (p < 0 || p >= m_theClass.pupilCount() || p >= m_inputs.pupilCount)
            continue;
        const pupil who = m_theClass.thePupil(p);
        m_g.drawString(who.fullname(), nameLeft, top + 48 + cell * r);
        m_g.drawString(who.regClass(), left + 143, top + 48 + cell * r);
    }
}

// The numbers count every row of the list, the blank ones too, and go on
// from one name page to the next; a rule parts them from the names.
void RegisterSheet::drawRowNumbers(int rows, int start)
{
    const int left = m_geometry.pageLeft;
    const int top = m_geometry.pageTop;
    m_g.setTextSize(9);
    for (int r = 1; r <= rows; ++r) {
        const QString number = QString::number(start + r);
        const double width = m_g.stringWidth(number);
        m_g.drawString(number, int(left + numberColumn - 2 - width), top + 47 + cell * r);
    }
    m_g.setPenWidth(1);
    m_g.drawLine(left + numberColumn, top + band, left + numberColumn, top + band + cell * rows);
}

void RegisterSheet::drawHorizontalLines(int rows)
{
    const SheetGeometry &s = m_geometry;
    for (int r = 1; r <= rows; ++r) {
        const int y = s.pageTop + band + cell * r;
        m_g.setPenHeight(r % 5 == 0 ? 2 : 1);
        m_g.drawLine(s.pageLeft, y, s.lineLength, y);
    }
}

void RegisterSheet::drawNumberOfPupils(int row)
{
    const SheetGeometry &s = m_geometry;
    const int blankRule = s.pageTop + band + cell * row;
    const int totalRule = s.pageTop + band + cell * (row + 1);
    m_g.setPenHeight(1);
    m_g.drawLine(s.pageLeft, blankRule, s.lineLength, blankRule);
    m_g.setPenHeight(2);
    m_g.drawLine(s.pageLeft, totalRule, s.lineLength, totalRule);
    m_g.setTextSize(12);
    //: Printed under the sheet's last row; %1 is the number of pupils in the class.
    m_g.drawString(QCoreApplication::translate("RegisterSheet", "Number of pupils = %1")
                       .arg(m_inputs.pupilCount),
        s.pageLeft + 10, s.pageTop + 48 + cell * (row + 1));
}

void RegisterSheet::drawVerticalLines()
{
    const SheetGeometry &s = m_geometry;
    const int top = s.pageTop;
    const int bottom = top + s.lineHeight;
    m_g.drawLine(s.pageLeft + 135, top, s.pageLeft + 135, bottom);
    m_g.drawLine(s.pageLeft + grid, top, s.pageLeft + grid, bottom);
    for (int c = 1; c <= s.actualColumns; ++c) {
        const bool weekEnd = s.daysSeenPerWeek >= 2 && c % s.daysSeenPerWeek == 0;
        // The heavy rule starts a point left so that it straddles the edge.
        const int x = s.pageLeft + (weekEnd ? 161 : 162) + cell * c;
        m_g.setPenWidth(weekEnd ? 2 : 1);
        m_g.drawLine(x, top, x, bottom);
    }
}

void RegisterSheet::drawHeadings()
{
    const SheetGeometry &s = m_geometry;
    const int left = s.pageLeft;
    const int top = s.pageTop;
    m_g.setTextSize(20);
    m_g.drawString(m_theClass.className(), left + 10, top + 32);
    m_g.setTextSize(10);
    // The two words head the narrow column of form classes, one above the
    // other.
    //: First of two words, one above the other, heading the sheet's narrow column of form
    //: classes (a pupil's registration group): "Form" / "Class". Keep each short.
    m_g.drawString(QCoreApplication::translate("RegisterSheet", "Form"), left + 138, top + 32);
    //: Second of the two words heading the column of form classes: "Form" / "Class".
    m_g.drawString(QCoreApplication::translate("RegisterSheet", "Class"), left + 138, top + 42);
    m_g.setTextSize(8);
    m_g.drawString(Printing::creditLine(), left + 1, top + s.pageHeight + 7);
    m_g.setTextSize(12);
}

namespace {

QString holidayKeyText()
{
    //: The key beside a grey square on the sheet: grey columns are holidays. The keys share
    //: the space left of the month names with each other; a long text is printed smaller.
    return QCoreApplication::translate("RegisterSheet", "= Holiday");
}

QString eventKeyText()
{
    //: The key beside a dark square on the sheet: dark columns are events.
    return QCoreApplication::translate("RegisterSheet", "= an Event");
}

} // namespace

void RegisterSheet::drawHolidayKey()
{
    const KeyLayout keys = layOutKeys();
    drawKey(keys.holidayLeft, keys.textSize, Printing::holidayGrey, holidayKeyText());
}

void RegisterSheet::drawEventKey()
{
    const KeyLayout keys = layOutKeys();
    drawKey(keys.eventLeft, keys.textSize, Printing::eventGrey, eventKeyText());
}

// The keys share the room between the page's left edge and the month band.
// The event key stands at its usual place unless the holiday key's text
// reaches it, and then just after that text; only when the texts still run
// into the month band are both printed smaller. The English keys fit at
// their usual places and size.
RegisterSheet::KeyLayout RegisterSheet::layOutKeys()
{
    constexpr int textOffset = 18; // from a key's square to its text
    constexpr int gap = 3; // between a key's text and the next square
    constexpr int smallest = 8;
    const bool both = m_thereIsAHolidayOnThisPage && m_thereIsAnEventOnThisPage;
    KeyLayout keys;
    for (int size = keys.textSize; size >= smallest; --size) {
        m_g.setTextSize(size);
        keys.textSize = size;
        const double holidayEnd = keys.holidayLeft + textOffset + m_g.stringWidth(holidayKeyText());
        keys.eventLeft = both ? std::max(80, int(std::ceil(holidayEnd)) + gap) : 80;
        const double end = m_thereIsAnEventOnThisPage
            ? keys.eventLeft + textOffset + m_g.stringWidth(eventKeyText())
            : holidayEnd;
        if (end <= grid - 2)
            break;
    }
    return keys;
}

void RegisterSheet::drawKey(int left, int textSize, SurfaceColour colour, const QString &text)
{
    const int x = m_geometry.pageLeft + left;
    const int top = m_geometry.pageTop;
    m_g.setForeColor(colour);
    m_g.fillRect(x, top - 15, cell, cell);
    m_g.setForeColor(Printing::black);
    m_g.setPenWidth(1);
    m_g.setPenHeight(1);
    m_g.drawRect(x, top - 15, cell, cell);
    m_g.setTextSize(textSize);
    m_g.drawString(text, x + 18, top - 5);
    m_g.setTextSize(12);
}

namespace Printing {

bool theDateIsWithin(QDate date, QDate stopDate, QDate startBackDate)
{
    return stopDate < date && date < startBackDate;
}

void printPage(PageSurface &g, const SheetInputs &inputs, const aClass &theClass)
{
    RegisterSheet(g, inputs, theClass).printPage();
}

} // namespace Printing

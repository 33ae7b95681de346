#include "core/printing/signinsheet.h"

#include "core/model/aclass.h"
#include "core/printing/pagesurface.h"
#include "core/printing/registersheet.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>

namespace {

// The class name, the day and the column headings above the first row.
constexpr int signInBand = 62;
// Where each column begins, from the outline's left edge; the signature
// column runs on to the right edge.
constexpr int numberRight = 24;
constexpr int nameLeft = 30;
constexpr int formLeft = 250;
constexpr int signatureLeft = 310;

int rowsOnPaper(const SheetInputs &inputs)
{
    const SheetGeometry outline = Printing::calcSizes(inputs);
    return std::max(0, (outline.pageHeight - signInBand) / SignInSheet::rowHeight);
}

int rowsOfTheList(const SheetInputs &inputs)
{
    return std::max(0, inputs.pupilCount) + std::max(0, inputs.blankRows);
}

} // namespace

SignInSheet::SignInSheet(PageSurface &g, const SheetInputs &inputs, const aClass &theClass)
    : m_g(g)
    , m_inputs(inputs)
    , m_theClass(theClass)
    , m_outline(Printing::calcSizes(inputs))
{
}

int SignInSheet::rowsPerPage(const SheetInputs &inputs)
{
    return rowsOnPaper(inputs);
}

int SignInSheet::pageCount(const SheetInputs &inputs)
{
    const int perPage = rowsOnPaper(inputs);
    const int rows = rowsOfTheList(inputs);
    if (perPage <= 0 || rows <= 0)
        return 0;
    return (rows + perPage - 1) / perPage;
}

void SignInSheet::printPage()
{
    const int perPage = rowsPerPage(m_inputs);
    const int pages = pageCount(m_inputs);
    const int rows = rowsOfTheList(m_inputs);
    m_g.setTextFont(Printing::sheetFont);
    for (int copy = 1; copy <= std::max(1, m_inputs.copies); ++copy) {
        for (int page = 0; page < pages; ++page) {
            if (copy > 1 || page > 0)
                m_g.nextPage();
            const int first = page * perPage;
            drawPage(first, std::min(perPage, rows - first));
        }
    }
}

void SignInSheet::drawPage(int firstRow, int rows)
{
    drawHeadings();
    for (int r = 0; r < rows; ++r)
        drawRow(firstRow + r, r + 1);
    drawRules(rows);
}

void SignInSheet::drawHeadings()
{
    const int left = m_outline.pageLeft;
    const int top = m_outline.pageTop;
    m_g.setForeColor(Printing::black);
    m_g.setTextSize(20);
    m_g.drawString(m_theClass.className(), left + 10, top + 22);
    m_g.setTextSize(12);
    //: The title of the sign-in sheet, then the day it is for, e.g.
    //: "Sign-in sheet: Tuesday 3 March 2026".
    m_g.drawString(QCoreApplication::translate("SignInSheet", "Sign-in sheet: %1")
                       .arg(QLocale().toString(m_inputs.signInDate, QLocale::LongFormat)),
        left + 10, top + 40);
    m_g.setTextSize(10);
    const int y = top + signInBand - 4;
    //: Heading of the column of row numbers on the sign-in sheet.
    const QString number = QCoreApplication::translate("SignInSheet", "No.");
    m_g.drawString(number, int(left + numberRight - 2 - m_g.stringWidth(number)), y);
    m_g.drawString(QCoreApplication::translate("SignInSheet", "Name"), left + nameLeft, y);
    //: Heading of the sign-in sheet's column of form classes (a pupil's registration group).
    m_g.drawString(QCoreApplication::translate("SignInSheet", "Form class"), left + formLeft + 3, y);
    m_g.drawString(QCoreApplication::translate("SignInSheet", "Signature"), left + signatureLeft + 3, y);
    m_g.setTextSize(8);
    m_g.drawString(Printing::creditLine(), left + 1, top + m_outline.pageHeight + 7);
}

// The blank rows after the pupils keep their number and stay empty.
void SignInSheet::drawRow(int row, int place)
{
    const int left = m_outline.pageLeft;
    const int baseline = m_outline.pageTop + signInBand + rowHeight * place - 8;
    m_g.setTextSize(10);
    const QString number = QString::number(row + 1);
    m_g.drawString(number, int(left + numberRight - 2 - m_g.stringWidth(number)), baseline);
    if (row >= m_inputs.pupilCount || row >= m_theClass.pupilCount())
        return;
    const pupil &who = m_theClass.pupils().at(row);
    m_g.setTextSize(12);
    // The name as the register prints it: forenames and surname as stored.
    m_g.drawString(who.fullname(), left + nameLeft, baseline);
    m_g.drawString(who.regClass(), left + formLeft + 3, baseline);
}

void SignInSheet::drawRules(int rows)
{
    const int left = m_outline.pageLeft;
    const int top = m_outline.pageTop + signInBand;
    const int right = left + m_outline.pageWidth;
    const int bottom = top + rowHeight * rows;
    m_g.setPenWidth(1);
    m_g.setPenHeight(2);
    m_g.drawLine(left, top, right, top);
    for (int r = 1; r <= rows; ++r) {
        m_g.setPenHeight(r == rows ? 2 : 1);
        m_g.drawLine(left, top + rowHeight * r, right, top + rowHeight * r);
    }
    m_g.setPenHeight(1);
    m_g.setPenWidth(2);
    m_g.drawLine(left, top, left, bottom);
    m_g.drawLine(right, top, right, bottom);
    m_g.setPenWidth(1);
    for (int x : { numberRight + 2, formLeft, signatureLeft })
        m_g.drawLine(left + x, top, left + x, bottom);
}

#pragma once

#include "core/printing/sheetgeometry.h"

#include <QList>

class PageSurface;
class aClass;

// The sign-in sheet for one lesson: on the register's paper and outline, a
// page for each slice of the list with the class name and the day, then one
// row per pupil (its number, forenames and surname, form class) and a
// signature column that takes the rest of the width; the blank rows for
// pupils who join late follow the pupils. Every copy repeats the pages.
class SignInSheet {
public:
    // Rows on a page of the sign-in sheet: taller than the register's, to
    // sign in.
    static constexpr int rowHeight = 24;

    SignInSheet(PageSurface &g, const SheetInputs &inputs, const aClass &theClass);

    void printPage();

    // The rows of a page, and the pages of one copy; none when the paper
    // has no room for a row or the list and its blank rows are empty.
    static int rowsPerPage(const SheetInputs &inputs);
    static int pageCount(const SheetInputs &inputs);

private:
    void drawPage(int firstRow, int rows);
    void drawHeadings();
    void drawRow(int row, int place);
    void drawRules(int rows);

    PageSurface &m_g;
    SheetInputs m_inputs;
    const aClass &m_theClass;
    SheetGeometry m_outline;
};

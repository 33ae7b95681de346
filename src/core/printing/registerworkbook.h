#pragma once

#include <QString>

class QIODevice;
class aClass;

// The register as a workbook that LibreOffice Calc, Excel and other
// spreadsheet programs open, laid out as the printed sheet is: the class
// name; one row per pupil in the list's order with forenames, surname and
// form class; one column per day of the sheet, under month, weekday and
// date headings, with holidays and events shaded and named in a note on
// their date, and a thicker rule where each week begins. A formula totals
// each pupil's row and each day's column of present marks ("/" or "P", as
// teachers type them), and the pupil count closes the list. The names and
// headings stay in view as the sheet scrolls, and printing the workbook
// gives a landscape register one page wide with them on every page.
class RegisterWorkbook {
public:
    // The marks the totals count, whatever their case.
    static QStringList presentMarks();

    // Writes the workbook of the class into device; title names the
    // document in the workbook's properties. False, with the reason in
    // error, when the workbook could not be made or written.
    static bool write(
        const aClass &theClass, const QString &title, QIODevice *device, QString *error);
    // Writes the workbook to path through the safe save: on failure the
    // reason is in error and whatever was at path stays as it was.
    static bool save(
        const aClass &theClass, const QString &title, const QString &path, QString *error);
};

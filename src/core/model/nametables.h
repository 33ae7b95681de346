#pragma once

#include <QStringList>

class QLocale;

// The month name tables of a print run, indexed from 1 (January = 1);
// index 0 exists and stays empty. The names are the locale's own, so that
// the sheet says what the dates window says and no translator has to type
// them again.
namespace Printing {

extern QStringList longMonth;
extern QStringList shortMonth;
extern QStringList abbMonth;

// The locale whose names the sheet prints: the teacher's whole locale
// where it speaks the program's language (de_AT: "Jänner"), else the
// language's own.
QLocale sheetLocale();

// A name as a heading shows it: capitalised, an abbreviation with its full
// stop where the language writes one ("Janv.").
QString headingName(QString name);

// Fills the tables in the language of sheetLocale(), or of locale.
void setMonths();
void setMonths(const QLocale &locale);
void resetTables();

} // namespace Printing

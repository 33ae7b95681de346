#pragma once

#include <QStringList>

// The month name tables of a print run, indexed from 1 (January = 1);
// index 0 exists and stays empty.
namespace Printing {

extern QStringList longMonth;
extern QStringList shortMonth;
extern QStringList abbMonth;

void setMonths();
void resetTables();

} // namespace Printing

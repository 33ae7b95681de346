#pragma once

#include <QStringList>

#include <array>

// The month name tables and the weekday table of a print run. The name
// tables are indexed from 1 (January = 1); index 0 exists and stays empty.
namespace Printing {

extern QStringList longMonth;
extern QStringList shortMonth;
extern QStringList abbMonth;

// Filled by the sheet geometry from index 1 upward with the weekday numbers
// (Monday = 2 to Friday = 6) on which the class is seen.
extern std::array<int, 6> daysSeen;

// Copies of the preferences' working-area switches, read by the geometry.
extern bool freeWorkingAreaAtLeft;
extern bool freeWorkingAreaAtBottom;

void setMonths();
void resetTables();

} // namespace Printing

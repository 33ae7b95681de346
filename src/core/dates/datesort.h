#pragma once

class aClass;

// Puts a class's enabled holidays (or events) first, in ascending order of
// their (stop) date, and the disabled ones after them in their previous
// order. Rows are exchanged through element 10, which is left holding a copy
// of the last row moved through it; flags stay with their row position, so
// afterwards exactly rows 0 to count - 1 are enabled.
class DateSort {
public:
    static constexpr int Rows = 10;
    static constexpr int Scratch = 10;

    // Both return the number of enabled rows.
    static int sortHolidays(aClass &theClass);
    static int sortEvents(aClass &theClass);
};

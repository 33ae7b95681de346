#pragma once

class QWidget;

// Copies the holidays, events, session dates and class name of another
// register document into the current class. The other document goes through
// the same validating reader as Open, so a file that cannot be read leaves
// the current class exactly as it was. The caller marks the document changed
// when dates were taken.
class DateImport {
public:
    // True when dates were taken.
    static bool importDates(QWidget *parent);
};

#pragma once

#include <QByteArray>
#include <QString>

class aClass;
class pupil;

// The text of an exported name list: one line per pupil with the chosen
// fields, tab-separated, for a spreadsheet or a mail merge to read.
class NameExport {
public:
    struct Fields {
        bool forenames = false;
        bool surname = false;
        bool fullName = false;
        bool formClass = false;

        bool any() const { return forenames || surname || fullName || formClass; }
    };

    // The chosen fields in the fixed order forenames, surname, full name,
    // form class. A tab goes before a field only once the line holds some
    // text, so an empty form class at the end still leaves its tab, while an
    // empty first field leaves none.
    static QString line(const pupil &p, const Fields &fields);

    // Every pupil of the class in list order, each line ended by "\n", in
    // UTF-8 so that names outside ASCII survive the trip.
    static QByteArray contents(const aClass &theClass, const Fields &fields);
};

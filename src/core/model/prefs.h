#pragma once

#include "core/model/aclass.h"

#include <QByteArray>

// The user's preferences and the default class for new documents.
class prefs
{
public:
    prefs() = default;

    aClass pClass;
    bool freeWorkingAreaAtLeft = false;
    bool freeWorkingAreaAtBottom = false;
    int pFormUpdatePosition = 1;
    int pRegClassMinValue = 1;
    int pRegClassMaxValue = 6;
    // The page setup in its flattened text form, kept as raw bytes because
    // the file stores it byte for byte.
    QByteArray pPrintSettings;
    bool pDefaultOrientationSet = false;
    bool toolTipsWanted = true;
    // Rows for pupils who join late, ruled under the list, 0 to
    // MaxBlankRows; and a number at the head of every row. Kept beside the
    // preferences file, not in it (see Preferences).
    static constexpr int MaxBlankRows = 20;
    int blankRows = 0;
    bool numberRows = false;

    bool operator==(const prefs &other) const = default;
};

#pragma once

#include <QLatin1StringView>

// One setting of the application: its key in the settings store, its type
// and the value it has until it is first set. Most last from one run to the
// next; a few (whether tool tips show) hold for the run alone, because the
// run starts them from somewhere else.
template <typename T> struct Setting {
    enum class Kept { Stored, ForTheRun };

    QLatin1StringView key;
    T byDefault;
    Kept kept = Kept::Stored;
};

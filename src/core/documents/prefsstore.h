#pragma once

#include <QString>

class prefs;

// The preferences file in the user's configuration folder, read once at
// start-up and written when the user changes a default.
class PrefsStore
{
public:
    enum class LoadOutcome { Loaded, FirstRun, Damaged };

    struct LoadResult
    {
        LoadOutcome outcome = LoadOutcome::FirstRun;
        // Says what was wrong with a damaged file, for the user.
        QString message;
        int unreadableDates = 0;
    };

    static QString folder();
    static QString path();

    // Fills into. A missing file is the normal first run; a
    // damaged one leaves the preferences at their defaults. Only a loaded
    // file has default dates for the document the run starts with.
    static LoadResult loadThePrefs(prefs &into);

    // What the user is told when the default dates read at start-up held
    // count dates that could not be read.
    static QString unreadableDatesExplanation(int count);

    // Writes p, replacing the file safely.
    static bool saveThePrefs(const prefs &p, QString *error);

    static constexpr const char *FileName = "qulPrefs.qlp";
};

#pragma once

#include "core/documents/prefsstore.h"
#include "core/model/prefs.h"
#include "core/names/namerules.h"

#include <QByteArray>
#include <QDate>
#include <QString>

class AppSettings;

// The user's preferences for the run: read from the preferences file at
// start-up, changed by the preferences window and by Set as default, and
// written back when the user asks. The application owns the one instance
// and hands it to whoever reads or changes a preference. The rules the file
// has no room for are read from and written to settings.
class Preferences {
public:
    explicit Preferences(AppSettings &settings);

    const prefs &record() const { return m_record; }
    const aClass &defaultClass() const { return m_record.pClass; }

    // Fills the record from the file; a damaged file leaves the defaults.
    PrefsStore::LoadResult load();
    // Writes the record, replacing the file safely.
    bool save(QString *error) const;

    void setFreeWorkingAreaAtLeft(bool free);
    void setFreeWorkingAreaAtBottom(bool free);
    void setFormUpdatePosition(int position);
    void setRegClassMinValue(int value);
    void setRegClassMaxValue(int value);
    void setToolTipsWanted(bool wanted);

    // The two-surname rule for typed names: the last two words of a full
    // name are the surname, as in Spanish. Off unless the teacher turns it
    // on. It is kept in the application's settings beside the preferences
    // file, which has no room for it: an older Quillory reads a file with
    // a field more at its end as damaged. load() reads it, save() keeps it.
    bool twoSurnames() const { return m_twoSurnames; }
    void setTwoSurnames(bool on);
    // The name rules as this run applies them to a typed name;
    // keepSurnameAsCased is the Option key held while it is added.
    NameRules::Options nameRules(bool keepSurnameAsCased) const;
    // Blank rows under the list and numbered rows on the printed sheet.
    // Kept beside the preferences file, as the two-surname rule is: a
    // file written with them still reads in an older Quillory, and an
    // older file reads with none and no numbers.
    void setBlankRows(int rows);
    void setNumberRows(bool on);
    // The page setup new runs start with, in its flattened text form.
    void setDefaultPageSetup(const QByteArray &text);

    // Set as default: the dates new documents take.
    void setDefaultSession(QDate start, QDate stop);
    void setDefaultHoliday(int i, QDate start, QDate stop, bool enabled, const QString &name);
    void setDefaultEvent(int i, QDate date, bool enabled, const QString &name);

private:
    // Never null; a pointer so that a Preferences can be assigned.
    AppSettings *m_settings;
    prefs m_record;
    bool m_twoSurnames = false;
};

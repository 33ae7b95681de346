/*
 * Keeps the run's preferences in one prefs record plus a separate two-surname flag, and splits
 * their storage in two. The preferences file, read and written through PrefsStore, holds the
 * record's stored fields. The application settings hold the two-surname flag, the blank-row count
 * and the row-numbering switch. Every setter changes only memory, so nothing reaches disk until
 * save() runs. load() is meant to run once before anything reads the record.
 */
#include "core/documents/preferences.h"

#include "core/model/appsettings.h"

#include <algorithm>

Preferences::Preferences(AppSettings &settings)
    : m_settings(&settings)
{
}

PrefsStore::LoadResult Preferences::load()
{
    m_twoSurnames = m_settings->value(AppSettings::TwoSurnames);
    // The file is read before the two settings below are applied, so their values replace whatever
    // the file read leaves in those fields.
    const PrefsStore::LoadResult loaded = PrefsStore::loadThePrefs(m_record);
    // A value no version of Quillory writes is taken as the default.
    const int blank = m_settings->value(AppSettings::BlankRows);
    // A stored value outside 0..MaxBlankRows becomes 0 rather than the nearest bound: -1 reads as
    // 0, and so does MaxBlankRows + 1.
    m_record.blankRows = blank >= 0 && blank <= prefs::MaxBlankRows ? blank : 0;
    m_record.numberRows = m_settings->value(AppSettings::NumberRows);
    return loaded;
}

// The settings change only with the file: File > Close in the preferences
// window keeps a change for this run alone.
bool Preferences::save(QString *error) const
{
    m_settings->setValue(AppSettings::TwoSurnames, m_twoSurnames);
    m_settings->setValue(AppSettings::BlankRows, m_record.blankRows);
    m_settings->setValue(AppSettings::NumberRows, m_record.numberRows);
    // The settings are written even when the file write then fails; the result reports the file
    // write alone.
    return PrefsStore::saveThePrefs(m_record, error);
}

void Preferences::setBlankRows(int rows)
{
    // Unlike load(), an out-of-range request is pulled to the nearest bound: -3 becomes 0, and
    // MaxBlankRows + 5 becomes MaxBlankRows.
    m_record.blankRows = std::clamp(rows, 0, prefs::MaxBlankRows);
}

void Preferences::setNumberRows(bool on)
{
    m_record.numberRows = on;
}

void Preferences::setTwoSurnames(bool on)
{
    m_twoSurnames = on;
}

NameRules::Options Preferences::nameRules(bool keepSurnameAsCased) const
{
    NameRules::Options options;
    // The caller supplies the key state; only the two-surname choice comes from the stored
    // preferences.
    options.keepSurnameAsCased = keepSurnameAsCased;
    options.twoSurnames = m_twoSurnames;
    return options;
}

void Preferences::setFreeWorkingAreaAtLeft(bool free)
{
    m_record.freeWorkingAreaAtLeft = free;
}

void Preferences::setFreeWorkingAreaAtBottom(bool free)
{
    m_record.freeWorkingAreaAtBottom = free;
}

void Preferences::setFormUpdatePosition(int position)
{
    m_record.pFormUpdatePosition = position;
}

void Preferences::setRegClassMinValue(int value)
{
    m_record.pRegClassMinValue = value;
}

void Preferences::setRegClassMaxValue(int value)
{
    m_record.pRegClassMaxValue = value;
}

void Preferences::setToolTipsWanted(bool wanted)
{
    m_record.toolTipsWanted = wanted;
}

void Preferences::setDefaultPageSetup(const QByteArray &text)
{
    m_record.pPrintSettings = text;
    // Storing any page setup raises this flag; nothing in this class lowers it again.
    m_record.pDefaultOrientationSet = true;
}

void Preferences::setDefaultSession(QDate start, QDate stop)
{
    m_record.pClass.setSessionStartDate(start);
    m_record.pClass.setSessionStopDate(stop);
}

void Preferences::setDefaultHoliday(
    int i, QDate start, QDate stop, bool enabled, const QString &name)
{
    // The index is passed on to aClass unchecked, so i must lie within its holiday table.
    aClass &d = m_record.pClass;
    d.setHolidayStartDate(i, start);
    d.setHolidayStopDate(i, stop);
    d.setHolidayDateEnabled(i, enabled);
    d.setHolidayName(i, name);
}

void Preferences::setDefaultEvent(int i, QDate date, bool enabled, const QString &name)
{
    aClass &d = m_record.pClass;
    d.setEventDate(i, date);
    d.setEventDateEnabled(i, enabled);
    d.setEventName(i, name);
}

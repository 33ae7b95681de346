#include "core/documents/preferences.h"

#include "core/model/appsettings.h"

#include <QVariant>

#include <algorithm>

namespace {

const char *const twoSurnamesKey = "twoSurnames";
const char *const blankRowsKey = "sheet/blankRows";
const char *const numberRowsKey = "sheet/numberRows";

// Written only when it changed, so that saving the preferences leaves the
// application's settings alone otherwise.
void keep(QSettings &settings, const char *key, const QVariant &value, const QVariant &byDefault)
{
    if (settings.value(QLatin1String(key), byDefault) != value)
        settings.setValue(QLatin1String(key), value);
}

} // namespace

PrefsStore::LoadResult Preferences::load()
{
    const QSettings settings = AppSettings::open();
    m_twoSurnames = settings.value(QLatin1String(twoSurnamesKey), false).toBool();
    const PrefsStore::LoadResult loaded = PrefsStore::loadThePrefs(m_record);
    // A value no version of Quillory writes is taken as the default.
    const int blank = settings.value(QLatin1String(blankRowsKey), 0).toInt();
    m_record.blankRows = blank >= 0 && blank <= prefs::MaxBlankRows ? blank : 0;
    m_record.numberRows = settings.value(QLatin1String(numberRowsKey), false).toBool();
    return loaded;
}

bool Preferences::save(QString *error) const
{
    QSettings settings = AppSettings::open();
    keep(settings, twoSurnamesKey, m_twoSurnames, false);
    keep(settings, blankRowsKey, m_record.blankRows, 0);
    keep(settings, numberRowsKey, m_record.numberRows, false);
    return PrefsStore::saveThePrefs(m_record, error);
}

void Preferences::setBlankRows(int rows)
{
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

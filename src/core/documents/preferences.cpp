#include "core/documents/preferences.h"

#include "core/model/appsettings.h"

namespace {

const char *const twoSurnamesKey = "twoSurnames";

} // namespace

PrefsStore::LoadResult Preferences::load()
{
    m_twoSurnames = AppSettings::open().value(QLatin1String(twoSurnamesKey), false).toBool();
    return PrefsStore::loadThePrefs(m_record);
}

bool Preferences::save(QString *error) const
{
    // Written only when it changed, so that saving the preferences leaves
    // the application's settings alone otherwise.
    QSettings settings = AppSettings::open();
    if (settings.value(QLatin1String(twoSurnamesKey), false).toBool() != m_twoSurnames)
        settings.setValue(QLatin1String(twoSurnamesKey), m_twoSurnames);
    return PrefsStore::saveThePrefs(m_record, error);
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

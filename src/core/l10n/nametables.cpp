#include "core/l10n/nametables.h"

namespace {

NameTables &installed()
{
    static NameTables tables = NameTables::forLocale(QLocale(QLocale::English));
    return tables;
}

} // namespace

NameTables NameTables::forLocale(const QLocale &locale)
{
    NameTables tables;
    tables.m_weekdays = { QString() };
    // Sunday first; QLocale counts Monday 1 to Sunday 7.
    for (const int day : { 7, 1, 2, 3, 4, 5, 6 })
        tables.m_weekdays << headingName(locale.standaloneDayName(day, QLocale::ShortFormat));
    tables.m_longMonths = { QString() };
    tables.m_shortMonths = { QString() };
    for (int month = 1; month <= 12; ++month) {
        tables.m_longMonths << headingName(locale.standaloneMonthName(month, QLocale::LongFormat));
        tables.m_shortMonths
            << headingName(locale.standaloneMonthName(month, QLocale::ShortFormat));
    }
    return tables;
}

const NameTables &NameTables::current()
{
    return installed();
}

void NameTables::install(const QLocale &locale)
{
    installed() = forLocale(locale);
}

QString NameTables::headingName(QString name)
{
    // A short name keeps its full stop ("janv."): French writes its
    // abbreviations so, and the heading measures the name it prints. In a
    // heading the name starts with a capital in every language, although
    // French and Spanish write month names in lower case.
    if (!name.isEmpty())
        name[0] = name.at(0).toUpper();
    return name;
}

#include "core/model/nametables.h"

#include "core/l10n/uilanguage.h"

#include <QLocale>

namespace Printing {

QStringList longMonth(13);
QStringList shortMonth(13);
QStringList abbMonth(13);

QString headingName(QString name)
{
    // Short names may end in a full stop ("janv."); a heading has no room
    // for it, and in a heading the name starts with a capital in every
    // language, although French and Spanish write month names in lower case.
    if (name.endsWith(QLatin1Char('.')))
        name.chop(1);
    if (!name.isEmpty())
        name[0] = name.at(0).toUpper();
    return name;
}

QLocale sheetLocale()
{
    // The language alone, with its default country: English names are the
    // same on every English desktop, as they always were.
    return QLocale(UiLanguage::current());
}

void setMonths()
{
    setMonths(sheetLocale());
}

void setMonths(const QLocale &locale)
{
    longMonth = QStringList { QString() };
    shortMonth = QStringList { QString() };
    abbMonth = QStringList { QString() };
    for (int month = 1; month <= 12; ++month) {
        const QString name = headingName(locale.standaloneMonthName(month, QLocale::LongFormat));
        longMonth << name;
        shortMonth << headingName(locale.standaloneMonthName(month, QLocale::ShortFormat));
        abbMonth << name.left(1);
    }
}

void resetTables()
{
    longMonth = QStringList(13);
    shortMonth = QStringList(13);
    abbMonth = QStringList(13);
}

} // namespace Printing

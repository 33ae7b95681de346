#include "core/model/nametables.h"

#include "core/l10n/uilanguage.h"

#include <QLocale>

namespace Printing {

QStringList longMonth(13);
QStringList shortMonth(13);
QStringList abbMonth(13);

QString headingName(QString name)
{
    // A short name keeps its full stop ("janv."): French writes its
    // abbreviations so, and the heading measures the name it prints. In a
    // heading the name starts with a capital in every language, although
    // French and Spanish write month names in lower case.
    if (!name.isEmpty())
        name[0] = name.at(0).toUpper();
    return name;
}

QLocale sheetLocale()
{
    return UiLanguage::currentLocale();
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

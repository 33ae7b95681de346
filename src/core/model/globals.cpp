#include "core/model/globals.h"

#include "core/model/nametables.h"

#include <QLocale>

namespace Globals {

QStringList dayOfWeek(8);

QString CR()
{
    return QString(QChar(13));
}

QString CR2()
{
    return QString(2, QChar(13));
}

// The locale's short names, as the printed sheet shows them: "Mon" in
// English, "Mo" in German, "Lun" in French.
void setTheDays()
{
    const QLocale locale = Printing::sheetLocale();
    dayOfWeek = { QString() };
    // Sunday first; QLocale counts Monday 1 to Sunday 7.
    for (const int day : { 7, 1, 2, 3, 4, 5, 6 })
        dayOfWeek << Printing::headingName(locale.standaloneDayName(day, QLocale::ShortFormat));
}

void reset()
{
    Printing::resetTables();
    Printing::setMonths();
    setTheDays();
}

} // namespace Globals

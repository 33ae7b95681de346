#include "core/model/globals.h"

#include "core/model/nametables.h"

namespace Globals {

prefs thePrefs;

QByteArray gPrintSettings;
int gLastClickTicks = 0;
int gLastClickX = 0;
int gLastClickY = 0;

QStringList dayOfWeek(8);

QString CR()
{
    return QString(QChar(13));
}

QString CR2()
{
    return QString(2, QChar(13));
}

void setTheDays()
{
    dayOfWeek = {QString(), QStringLiteral("Sun"), QStringLiteral("Mon"), QStringLiteral("Tue"),
                 QStringLiteral("Wed"), QStringLiteral("Thu"), QStringLiteral("Fri"),
                 QStringLiteral("Sat")};
}

void reset()
{
    thePrefs = prefs();
    gPrintSettings.clear();
    gLastClickTicks = gLastClickX = gLastClickY = 0;
    Printing::resetTables();
    Printing::setMonths();
    setTheDays();
}

} // namespace Globals

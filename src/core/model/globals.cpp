#include "core/model/globals.h"

#include "core/model/nametables.h"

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

void setTheDays()
{
    dayOfWeek = {QString(), QStringLiteral("Sun"), QStringLiteral("Mon"), QStringLiteral("Tue"),
                 QStringLiteral("Wed"), QStringLiteral("Thu"), QStringLiteral("Fri"),
                 QStringLiteral("Sat")};
}

void reset()
{
    Printing::resetTables();
    Printing::setMonths();
    setTheDays();
}

} // namespace Globals

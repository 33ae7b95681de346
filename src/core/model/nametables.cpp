#include "core/model/nametables.h"

namespace Printing {

QStringList longMonth(13);
QStringList shortMonth(13);
QStringList abbMonth(13);

void setMonths()
{
    longMonth = {QString(),
                 QStringLiteral("January"), QStringLiteral("February"), QStringLiteral("March"),
                 QStringLiteral("April"), QStringLiteral("May"), QStringLiteral("June"),
                 QStringLiteral("July"), QStringLiteral("August"), QStringLiteral("September"),
                 QStringLiteral("October"), QStringLiteral("November"), QStringLiteral("December")};
    shortMonth.clear();
    abbMonth.clear();
    for (const QString &name : std::as_const(longMonth)) {
        shortMonth << name.left(3);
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

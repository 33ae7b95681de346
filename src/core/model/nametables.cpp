#include "core/model/nametables.h"

namespace Printing {

QStringList longMonth(13);
QStringList shortMonth(13);
QStringList abbMonth(13);
std::array<int, 6> daysSeen{};
bool freeWorkingAreaAtLeft = false;
bool freeWorkingAreaAtBottom = false;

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
    daysSeen.fill(0);
    freeWorkingAreaAtLeft = false;
    freeWorkingAreaAtBottom = false;
}

} // namespace Printing

#include "app/sheetfilename.h"

#include <QRegularExpression>

namespace SheetFileName {
namespace {

bool refusedInFileNames(QChar c)
{
    return c.unicode() < 0x20 || c.unicode() == 0x7F || QStringView(u"/\\:*?\"<>|").contains(c);
}

bool isDeviceName(const QString &name)
{
    static const QRegularExpression device(QStringLiteral("^(CON|PRN|AUX|NUL|COM[1-9]|LPT[1-9])$"),
        QRegularExpression::CaseInsensitiveOption);
    return device.match(name.section(QLatin1Char('.'), 0, 0).trimmed()).hasMatch();
}

bool trimmedAtEnds(QChar c)
{
    return c == QLatin1Char('.') || c.isSpace();
}

} // namespace

QString baseName(const QString &sheetName, int sheetNumber)
{
    QString name;
    name.reserve(sheetName.size());
    for (const QChar c : sheetName)
        name.append(refusedInFileNames(c) ? QChar(u'_') : c);
    if (name.size() > MaxLength) {
        // Never half of a character outside the first plane.
        const int cut = name.at(MaxLength - 1).isHighSurrogate() ? MaxLength - 1 : MaxLength;
        name.truncate(cut);
    }
    while (!name.isEmpty() && trimmedAtEnds(name.front()))
        name.remove(0, 1);
    while (!name.isEmpty() && trimmedAtEnds(name.back()))
        name.chop(1);
    if (name.isEmpty())
        return QStringLiteral("Sheet %1").arg(sheetNumber);
    if (isDeviceName(name))
        name.append(QChar(u'_'));
    return name;
}

} // namespace SheetFileName

#include "core/names/formyear.h"

#include <algorithm>

namespace FormYear {

std::optional<QString> changed(
    const QString &form, int position, int step, int minimum, int maximum)
{
    if (position < 1 || position > form.size())
        return std::nullopt;
    const QChar c = form.at(position - 1);
    if (c < QLatin1Char('0') || c > QLatin1Char('9'))
        return std::nullopt;
    int value = c.unicode() - '0';
    if (step > 0 && value < maximum)
        ++value;
    else if (step < 0 && minimum < value)
        --value;
    // A single digit whatever bounds the preferences hold, so the form class
    // never grows or loses its year.
    value = std::clamp(value, 0, 9);
    QString result = form;
    result[position - 1] = QChar(u'0' + value);
    return result;
}

} // namespace FormYear

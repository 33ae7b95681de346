#pragma once

#include <QString>

#include <optional>

// Moves the year digit of a form class such as "2.X" up or down by one.
namespace FormYear {

// position is 1-based. When the character there is a digit 0 to 9, the form
// class with that digit moved by step (+1 or -1) but kept within minimum
// and maximum: a digit already at its bound stays, yet still counts as a
// form class the command went over. None when there is no digit there.
std::optional<QString> changed(
    const QString &form, int position, int step, int minimum, int maximum);

} // namespace FormYear

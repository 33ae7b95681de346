/*
 * Constructs a style run around its text and compares runs by their attributes alone, leaving the
 * text out.
 */
#include "core/undo/stylerun.h"

StyleRun::StyleRun(const QString &text)
    : text(text)
{
}

bool StyleRun::hasSameStyle(const StyleRun &other) const
{
    return bold == other.bold && italic == other.italic && underline == other.underline
        && font == other.font && size == other.size && textColor == other.textColor;
}

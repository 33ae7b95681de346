#include "core/undo/stylerun.h"

bool StyleRun::hasSameStyle(const StyleRun &other) const
{
    return bold == other.bold && italic == other.italic && underline == other.underline
        && font == other.font && size == other.size && textColor == other.textColor;
}

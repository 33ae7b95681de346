/*
 * Turns carriage-return line breaks into the line feeds Qt shows.
 */
#include "core/model/linebreaks.h"

namespace LineBreaks {

QString shown(QString text)
{
    // A CR LF pair becomes two line feeds.
    return text.replace(QChar(13), QChar(10));
}

} // namespace LineBreaks

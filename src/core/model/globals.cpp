/*
 * Builds the carriage-return strings of dialog texts anew on each call.
 */
#include "core/model/globals.h"

namespace Globals {

QString CR()
{
    return QString(QChar(13));
}

QString CR2()
{
    return QString(2, QChar(13));
}

} // namespace Globals

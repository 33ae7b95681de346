#include "core/model/appsettings.h"

namespace AppSettings {

QSettings open()
{
    return QSettings(QStringLiteral("Quillory"), QStringLiteral("Quillory"));
}

} // namespace AppSettings

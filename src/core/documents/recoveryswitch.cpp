#include "core/documents/recoveryswitch.h"

#include <QSettings>

namespace {

const QString Key = QStringLiteral("recovery/keepCopies");

} // namespace

bool RecoverySwitch::isOn()
{
    return QSettings(QStringLiteral("Quillory"), QStringLiteral("Quillory"))
        .value(Key, true)
        .toBool();
}

void RecoverySwitch::setOn(bool on)
{
    QSettings(QStringLiteral("Quillory"), QStringLiteral("Quillory")).setValue(Key, on);
}

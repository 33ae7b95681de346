/*
 * Keeps one boolean under recovery/keepCopies in AppSettings; when unset, copies are kept.
 */
#include "core/documents/recoveryswitch.h"

#include "core/model/appsettings.h"

namespace {

const QString Key = QStringLiteral("recovery/keepCopies");

} // namespace

bool RecoverySwitch::isOn()
{
    return AppSettings::open().value(Key, true).toBool();
}

void RecoverySwitch::setOn(bool on)
{
    AppSettings::open().setValue(Key, on);
}

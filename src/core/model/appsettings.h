#pragma once

#include <QSettings>

namespace AppSettings {

// The settings the preferences file has no room for (the language, recovery
// copies, Open Recent, the classes to print together): one store for the
// whole program, whatever name the application object carries.
QSettings open();

} // namespace AppSettings

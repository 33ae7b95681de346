#pragma once

#include <QString>

// The texts of dialogs, tips and traces break their lines with carriage
// returns, as the desktop the documents come from does; Qt's labels, tool
// tips, message boxes and a terminal break them at line feeds.
namespace LineBreaks {

// The text with every carriage return made a line feed.
QString shown(QString text);

} // namespace LineBreaks

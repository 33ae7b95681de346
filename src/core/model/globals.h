#pragma once

#include <QString>

// The dialog texts' line breaks. Nothing that changes during a run is here:
// the application owns the document (ClassDocument) and the preferences
// (Preferences) and hands them on; the page setup belongs to the widgets
// layer, the weekday and month names to the language (NameTables).
namespace Globals {

// One and two carriage returns: the line and paragraph breaks of dialog
// texts and tool tips.
QString CR();
QString CR2();

} // namespace Globals

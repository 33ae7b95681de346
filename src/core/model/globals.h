#pragma once

#include <QString>
#include <QStringList>

// The weekday name table and the dialog texts' line breaks. Nothing that
// changes during a run is here: the application owns the document
// (ClassDocument) and the preferences (Preferences) and hands them on; the
// page setup belongs to the widgets layer.
namespace Globals {

// Weekday names indexed 1 (Sunday) to 7 (Saturday); index 0 stays empty.
extern QStringList dayOfWeek;

// One and two carriage returns: the line and paragraph breaks of dialog
// texts and tool tips.
QString CR();
QString CR2();

void setTheDays();

// Puts every value back to its start-up state before the preferences are
// read: fresh records, flags cleared, name tables filled. Start-up and tests
// both begin here.
void reset();

} // namespace Globals

#pragma once

#include "core/model/aclass.h"
#include "core/model/prefs.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>

// Session-wide state shared by the commands, the windows and the print run.
// Everything here lives from start-up until the application quits and is
// touched only from the event loop. The document is not here: the
// application owns it (ClassDocument) and hands it on. The page setup, the
// print surface and the name dialog belong to the widgets layer and live
// there.
namespace Globals {

extern prefs thePrefs;

extern QByteArray gPrintSettings;
extern int gLastClickTicks;
extern int gLastClickX;
extern int gLastClickY;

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

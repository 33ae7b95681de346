#include "core/model/globals.h"

#include "core/documents/documentstate.h"
#include "core/model/dates.h"
#include "core/model/nametables.h"

namespace Globals {

aClass theClass;
prefs thePrefs;
aClass backUp;

QString gFile;
QString gFilename;
int gAnswerToSave = 0;
int gNumberOfPupils = 0;
QByteArray gPrintSettings;
QDate gTheDate;
bool calendarWindowIsOpen = false;
QString gNameText;
int gLastClickTicks = 0;
int gLastClickX = 0;
int gLastClickY = 0;

QStringList dayOfWeek(8);

DocumentState &documentState()
{
    static DocumentState state;
    return state;
}

bool gAppNeedsSaved()
{
    return documentState().isModified();
}

bool gDocNeverSaved()
{
    return documentState().isNeverSaved();
}

QString CR()
{
    return QString(QChar(13));
}

QString CR2()
{
    return QString(2, QChar(13));
}

void setTheDays()
{
    dayOfWeek = {QString(), QStringLiteral("Sun"), QStringLiteral("Mon"), QStringLiteral("Tue"),
                 QStringLiteral("Wed"), QStringLiteral("Thu"), QStringLiteral("Fri"),
                 QStringLiteral("Sat")};
}

void reset()
{
    theClass = aClass();
    thePrefs = prefs();
    backUp = aClass();
    documentState().reset();
    gFile.clear();
    gFilename.clear();
    gAnswerToSave = 0;
    gNumberOfPupils = 0;
    gPrintSettings.clear();
    gTheDate = Dates::today();
    calendarWindowIsOpen = false;
    gNameText.clear();
    gLastClickTicks = gLastClickX = gLastClickY = 0;
    Printing::resetTables();
    Printing::setMonths();
    setTheDays();
}

} // namespace Globals

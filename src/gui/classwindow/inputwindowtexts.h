#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// Captions and limits that the class window's parts share. The captions are
// functions, not constants, so that they are translated once a translator
// is installed rather than at program load.
namespace InputWindowTexts {

inline QString clearCaption()
{
    //: The button under the pupil list that deletes every name in it.
    return QCoreApplication::translate("InputWindow", "Clear List");
}

inline QString undoClearCaption()
{
    //: The Clear List button's caption while the deleted names can be put back.
    return QCoreApplication::translate("InputWindow", "Undo Clear");
}

// Monday to Friday, the days a class can be seen.
inline QStringList weekdayNames()
{
    return { QCoreApplication::translate("InputWindow", "Monday"),
        QCoreApplication::translate("InputWindow", "Tuesday"),
        QCoreApplication::translate("InputWindow", "Wednesday"),
        QCoreApplication::translate("InputWindow", "Thursday"),
        QCoreApplication::translate("InputWindow", "Friday") };
}

constexpr int FormClassLength = 6;

} // namespace InputWindowTexts

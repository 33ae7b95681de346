#pragma once

#include <QString>

// Captions and limits that the class window's parts share.
namespace InputWindowTexts {

inline const QString ClearCaption = QStringLiteral("Clear List");
inline const QString UndoClearCaption = QStringLiteral("Undo Clear");
constexpr int FormClassLength = 6;

} // namespace InputWindowTexts

#pragma once

#include <QString>

// The name of the document made from a workbook's sheet: the sheet's name,
// made safe as a file's name on this computer and on a school's shared
// Windows drive. No folder separators or characters Windows refuses
// (they become "_"), no control characters, no dot or space at either end
// (a leading dot would hide the file), none of Windows' device names
// ("CON" becomes "CON_"), at most 100 characters; an empty result is
// "Sheet" and the sheet's number.
namespace SheetFileName {

constexpr int MaxLength = 100;

QString baseName(const QString &sheetName, int sheetNumber);

} // namespace SheetFileName

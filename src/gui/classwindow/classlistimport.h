#pragma once

#include <QString>

class InputWindow;

// The list's Import, from the file dialog or a file dropped on the list:
// the file is read (a workbook or a text file), the preview shows what it
// would add and, on OK, the pupils join the list as one step that Undo
// takes back whole. A file that cannot be read is refused with a message,
// and nothing changes.
namespace ClassListImport {

// keepSurnamesAsCased leaves out the Mc, O' and Mac rule, as holding
// Option does for a typed name. True when pupils were added.
bool run(InputWindow *window, const QString &path, bool keepSurnamesAsCased);

} // namespace ClassListImport

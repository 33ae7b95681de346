#pragma once

#include "core/names/xmlworkbookreader.h"

// The readers that do the reading inside the child process. The child and
// the parent's quick look at a file's kind (isWorkbook) both take them from
// here, so that another reader is chosen in one line.
using InProcessWorkbookReader = XmlWorkbookReader;

#pragma once

#include <QStringList>

class QMimeData;

// Files dragged from a file manager onto a window. Only files on this
// computer are taken: a web address dropped beside them names nothing to
// open.
namespace DroppedFiles {

// The paths of the local files among the drag's addresses, in their order;
// empty when the drag carries none (text, or no data at all).
QStringList localFiles(const QMimeData *data);

} // namespace DroppedFiles

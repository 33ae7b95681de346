/*
 * Collects the local file paths among a drop's URLs, in order, skipping remote addresses; null
 * data gives an empty list.
 */
#include "gui/windowkit/droppedfiles.h"

#include <QMimeData>
#include <QUrl>

namespace DroppedFiles {

QStringList localFiles(const QMimeData *data)
{
    QStringList files;
    if (!data || !data->hasUrls())
        return files;
    for (const QUrl &url : data->urls()) {
        if (url.isLocalFile())
            files << url.toLocalFile();
    }
    return files;
}

} // namespace DroppedFiles

#pragma once

#include <QString>

#include <functional>

class QIODevice;

// Replaces a file so that at every moment the path holds either the whole
// old contents or the whole new ones: the new contents go to a temporary
// file beside it, which is renamed over the old one only when complete.
class SafeSave
{
public:
    using Writer = std::function<bool(QIODevice *)>;

    // On failure, error holds the system's reason, the old file is untouched
    // and no temporary file remains.
    static bool save(const QString &path, const Writer &writer, QString *error);
};

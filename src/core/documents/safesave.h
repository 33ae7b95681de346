#pragma once

#include <QString>

#include <functional>

class QIODevice;

// Replaces a file so that at every moment the path holds either the whole
// old contents or the whole new ones: the new contents go to a temporary
// file beside it, which is renamed over the old one only when every byte of
// it is known to be on the disk. Every writer of a file the user keeps
// (documents, preferences, exported names, PDFs) goes through here.
class SafeSave {
public:
    using Writer = std::function<bool(QIODevice *)>;

    // On failure, error says which file could not be saved and the system's
    // reason ("No space left on device"), the old file is untouched and no
    // temporary file remains.
    static bool save(const QString &path, const Writer &writer, QString *error);

    // As save, for callers that put the file's name into a message of their
    // own: reason is the system's reason alone, or fallback when the writer
    // refused without the device having failed.
    static bool replace(const QString &path, const Writer &writer, QString *reason,
        const QString &fallback = QString());
};

#pragma once

#include "core/documents/readresult.h"

#include <QString>

class QIODevice;
class aClass;

// The register document file: one class record, field after field, with no
// header. The reader fills the target only when the whole file read cleanly.
class RegisterDocument
{
public:
    static bool write(const aClass &theClass, QIODevice *device);

    // fileName names the file in error messages.
    static ReadResult read(QIODevice *device, const QString &fileName, aClass &target);
    static ReadResult readFile(const QString &path, aClass &target);

    // The smallest possible pupil group: four empty texts.
    static constexpr qint64 MinimumPupilBytes = 4;
};

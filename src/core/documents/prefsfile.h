#pragma once

#include "core/documents/readresult.h"

#include <QString>

class QIODevice;
class prefs;

// The preferences file format: the default class's holidays, events and
// session dates, the working areas, the default page setup and the tool-tip
// switch. The form-year settings are not stored.
class PrefsFile
{
public:
    static bool write(const prefs &p, QIODevice *device);

    // Reads the stored fields into target, and only when the whole file read
    // cleanly; the fields the file does not hold are left as they are.
    static ReadResult read(QIODevice *device, const QString &fileName, prefs &target);
};

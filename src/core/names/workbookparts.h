#pragma once

#include "core/names/zipdirectory.h"

#include <QByteArray>
#include <QString>

// The parts of a workbook's archive that a reader asks for, each unpacked
// only when asked for and checked then: its size against the limits, its
// checksum. Parts never asked for are never unpacked, so that a damaged
// or empty part a reader has no use for (an editor's settings, a Mac's
// __MACOSX copies) costs nothing. Names are found as the archive's
// packages define them: without regard to case or a leading "/".
class WorkbookParts {
public:
    enum class Status { Read, Missing, TooLarge, Damaged };

    struct Part {
        Status status = Status::Missing;
        QByteArray data;
    };

    WorkbookParts(const QByteArray &bytes, const ZipDirectory &zip);

    bool contains(const QString &path) const;
    // Unpacks a part; a part over the limit for one part, or past what is
    // left of the limit for all parts read, comes back TooLarge unread.
    Part read(const QString &path);

    // A path inside the archive, with "." and ".." resolved against the
    // folder of base when path is relative (as a package's relationships
    // give their targets); an absolute path stands as it is.
    static QString resolve(const QString &base, const QString &path);

private:
    const ZipDirectory::Entry *find(const QString &path) const;

    const QByteArray &m_bytes;
    const ZipDirectory &m_zip;
    qint64 m_unpackedLeft;
};

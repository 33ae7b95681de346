#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// The table of contents of a zip archive (the container of .xlsx and .ods
// workbooks), read from its central directory without unpacking anything.
// A workbook library unpacks a part into memory in one piece, trusting the
// size the archive declares; reading those sizes first is what lets a zip
// bomb be refused before it is unpacked.
class ZipDirectory {
public:
    struct Entry {
        QString name;
        qint64 compressedBytes = 0;
        // The larger of what the central directory and the entry's own
        // header declare, since a reader may trust either.
        qint64 unpackedBytes = 0;
        // Where the packed bytes begin, how they are packed (0 stored,
        // 8 deflated) and the checksum of what they unpack to.
        qint64 dataOffset = 0;
        quint32 method = 0;
        quint32 crc = 0;
    };

    // Empty entries and an error when the bytes are not a zip archive that
    // can be read: no directory, or a directory that runs past the end. The
    // 64-bit extension (zip64), which streaming writers use even for small
    // files, is read: its sizes are checked against the limits like others.
    static ZipDirectory scan(const QByteArray &bytes);

    // True when the bytes begin as a zip archive does.
    static bool looksLikeZip(const QByteArray &bytes);

    QList<Entry> entries;
    QString error;

    // The entry unpacked, or nothing when it is packed in another way, does
    // not unpack, unpacks to more than it declares or fails its checksum.
    static std::optional<QByteArray> unpack(const QByteArray &bytes, const Entry &entry);

    bool ok() const { return error.isEmpty(); }
    bool contains(const QString &name) const;
    qint64 totalUnpackedBytes() const;
};

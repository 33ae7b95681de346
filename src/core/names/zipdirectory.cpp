#include "core/names/zipdirectory.h"

#include <algorithm>
#include <optional>

namespace {

constexpr quint32 EndSignature = 0x06054b50;
constexpr quint32 EntrySignature = 0x02014b50;
constexpr quint32 LocalSignature = 0x04034b50;
constexpr qsizetype EndBytes = 22;
constexpr qsizetype EntryBytes = 46;
constexpr qsizetype LocalBytes = 30;
constexpr qsizetype MaxCommentBytes = 0xFFFF;

// Little-endian fields; the caller has checked that they lie inside.
quint32 u16(const QByteArray &bytes, qsizetype at)
{
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.constData()) + at;
    return quint32(p[0]) | quint32(p[1]) << 8;
}

quint32 u32(const QByteArray &bytes, qsizetype at)
{
    return u16(bytes, at) | u16(bytes, at + 2) << 16;
}

bool inside(const QByteArray &bytes, qint64 at, qint64 length)
{
    return at >= 0 && length >= 0 && at <= bytes.size() && length <= bytes.size() - at;
}

qsizetype findEnd(const QByteArray &bytes)
{
    const qsizetype last = bytes.size() - EndBytes;
    const qsizetype first = std::max<qsizetype>(0, last - MaxCommentBytes);
    for (qsizetype at = last; at >= first; --at) {
        if (u32(bytes, at) == EndSignature)
            return at;
    }
    return -1;
}

ZipDirectory refused(const QString &error)
{
    ZipDirectory directory;
    directory.error = error;
    return directory;
}

// The entry's own header may declare another size than the directory.
std::optional<qint64> localUnpackedBytes(const QByteArray &bytes, qint64 offset)
{
    if (!inside(bytes, offset, LocalBytes) || u32(bytes, offset) != LocalSignature)
        return std::nullopt;
    return qint64(u32(bytes, offset + 22));
}

} // namespace

bool ZipDirectory::looksLikeZip(const QByteArray &bytes)
{
    return bytes.size() >= 4 && u32(bytes, 0) == LocalSignature;
}

ZipDirectory ZipDirectory::scan(const QByteArray &bytes)
{
    const QString broken = QStringLiteral("The file is not a workbook that can be read: its "
                                          "table of contents is damaged.");
    if (bytes.size() < EndBytes)
        return refused(broken);
    const qsizetype end = findEnd(bytes);
    if (end < 0)
        return refused(broken);
    const quint32 count = u16(bytes, end + 10);
    const quint32 size = u32(bytes, end + 12);
    const quint32 offset = u32(bytes, end + 16);
    if (count == 0xFFFF || size == 0xFFFFFFFF || offset == 0xFFFFFFFF) {
        return refused(QStringLiteral("The file is not a workbook that can be read: it is "
                                      "packed in a way meant for far larger files."));
    }
    if (!inside(bytes, offset, size))
        return refused(broken);

    ZipDirectory directory;
    qint64 at = offset;
    for (quint32 i = 0; i < count; ++i) {
        if (!inside(bytes, at, EntryBytes) || u32(bytes, at) != EntrySignature)
            return refused(broken);
        const quint32 nameBytes = u16(bytes, at + 28);
        const quint32 extraBytes = u16(bytes, at + 30);
        const quint32 commentBytes = u16(bytes, at + 32);
        if (!inside(bytes, at + EntryBytes, nameBytes))
            return refused(broken);
        Entry entry;
        entry.name = QString::fromUtf8(bytes.constData() + at + EntryBytes, nameBytes);
        entry.compressedBytes = u32(bytes, at + 20);
        entry.unpackedBytes = u32(bytes, at + 24);
        const auto local = localUnpackedBytes(bytes, u32(bytes, at + 42));
        if (!local)
            return refused(broken);
        entry.unpackedBytes = std::max(entry.unpackedBytes, *local);
        directory.entries.append(entry);
        at += EntryBytes + nameBytes + extraBytes + commentBytes;
    }
    return directory;
}

bool ZipDirectory::contains(const QString &name) const
{
    return std::any_of(
        entries.begin(), entries.end(), [&name](const Entry &e) { return e.name == name; });
}

qint64 ZipDirectory::totalUnpackedBytes() const
{
    qint64 total = 0;
    for (const Entry &entry : entries)
        total += entry.unpackedBytes;
    return total;
}

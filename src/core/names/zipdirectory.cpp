/*
 * Reads a zip archive's central directory into entries and unpacks single entries, checking every
 * offset and length against the bytes. scan finds the end record by searching backwards, follows
 * the zip64 locator when a field is saturated, and walks the entries. Each entry's unpacked size
 * is the larger of the central and local values, and its data offset comes from its local header.
 * unpack then works only from an Entry that scan produced, inflating into a buffer one byte larger
 * than declared and checking the CRC.
 */
#include "core/names/zipdirectory.h"

#include <QCoreApplication>

#include <algorithm>
#include <optional>
#include <zlib.h>

namespace {

constexpr quint32 EndSignature = 0x06054b50;
constexpr quint32 EntrySignature = 0x02014b50;
constexpr quint32 LocalSignature = 0x04034b50;
constexpr qsizetype EndBytes = 22;
constexpr qsizetype EntryBytes = 46;
constexpr qsizetype LocalBytes = 30;
constexpr qsizetype MaxCommentBytes = 0xFFFF;
constexpr quint32 Zip64EndSignature = 0x06064b50;
constexpr quint32 Zip64LocatorSignature = 0x07064b50;
constexpr qsizetype Zip64LocatorBytes = 20;
constexpr qsizetype Zip64EndBytes = 56;
// A 32-bit field of this value stands for a 64-bit one kept elsewhere.
constexpr quint32 Saturated = 0xFFFFFFFF;
// Far beyond any file read; keeps sums of sizes from overflowing.
constexpr quint64 Huge = quint64(1) << 48;

// Little-endian fields; the caller has checked that they lie inside.
quint32 u16(const QByteArray &bytes, qsizetype at)
{
    // Assembles the value low byte first, so bytes 01 02 give 0x0201.
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.constData()) + at;
    return quint32(p[0]) | quint32(p[1]) << 8;
}

quint32 u32(const QByteArray &bytes, qsizetype at)
{
    return u16(bytes, at) | u16(bytes, at + 2) << 16;
}

qint64 u64(const QByteArray &bytes, qsizetype at)
{
    // Clamped to Huge, so an absurd 64-bit size or offset still fits in qint64. It then fails the
    // inside checks rather than turning negative.
    const quint64 value = u32(bytes, at) | quint64(u32(bytes, at + 4)) << 32;
    return qint64(std::min(value, Huge));
}

bool inside(const QByteArray &bytes, qint64 at, qint64 length)
{
    // Written as length <= size - at rather than at + length <= size, so a huge length cannot
    // overflow the sum.
    return at >= 0 && length >= 0 && at <= bytes.size() && length <= bytes.size() - at;
}

qsizetype findEnd(const QByteArray &bytes)
{
    // The end record sits at the end of the file unless a comment follows it. The search therefore
    // starts at the last place it could begin and goes back at most the longest comment. For a
    // 100-byte file, last is 78 and first is 0.
    const qsizetype last = bytes.size() - EndBytes;
    const qsizetype first = std::max<qsizetype>(0, last - MaxCommentBytes);
    for (qsizetype at = last; at >= first; --at) {
        if (u32(bytes, at) == EndSignature)
            return at;
    }
    return -1;
}

// The 64-bit values of an extra field's zip64 block, in the format's order
// (unpacked size, packed size, offset of the entry), each there only for a
// 32-bit field that is saturated. Archives written by streaming writers
// use them even for small files.
QList<qint64> zip64Values(const QByteArray &bytes, qint64 at, qint64 length)
{
    QList<qint64> values;
    const qint64 end = at + length;
    // The extra field is a run of blocks, each a 16-bit id and a 16-bit length followed by that
    // many bytes. A block running past the field's end stops the walk.
    while (at + 4 <= end && inside(bytes, at, 4)) {
        const qint64 size = u16(bytes, at + 2);
        if (at + 4 + size > end || !inside(bytes, at + 4, size))
            break;
        if (u16(bytes, at) == 0x0001) {
            // Takes as many whole 8-byte values as the block holds, so a block of length 16 gives
            // two values.
            for (qint64 v = at + 4; v + 8 <= at + 4 + size; v += 8)
                values.append(u64(bytes, v));
            break;
        }
        at += 4 + size;
    }
    return values;
}

// A saturated field's value from the zip64 block, taken in turn; -1 when
// the block lacks it.
qint64 widened(quint32 narrow, const QList<qint64> &wide, qsizetype &next)
{
    if (narrow != Saturated)
        return narrow;
    // next advances only for saturated fields, so the callers must ask in the format's order. If
    // only the packed size is saturated, the first wide value goes to it, because the unpacked
    // field takes none.
    return next < wide.size() ? wide.at(next++) : -1;
}

ZipDirectory refusedArchive(const QString &error)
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
    // Offset 22 of the local header is read as its unpacked size. When saturated, the first zip64
    // value of the local extra field is used, since there the unpacked size comes first.
    const quint32 declared = u32(bytes, offset + 22);
    if (declared != Saturated)
        return qint64(declared);
    const QList<qint64> wide = zip64Values(
        bytes, offset + LocalBytes + u16(bytes, offset + 26), u16(bytes, offset + 28));
    return wide.isEmpty() ? std::nullopt : std::optional<qint64>(wide.first());
}

} // namespace

bool ZipDirectory::looksLikeZip(const QByteArray &bytes)
{
    return bytes.size() >= 4 && u32(bytes, 0) == LocalSignature;
}

ZipDirectory ZipDirectory::scan(const QByteArray &bytes)
{
    const QString broken = QCoreApplication::translate("ZipDirectory",
        "The file is not a workbook that can be read: its "
        "table of contents is damaged.");
    if (bytes.size() < EndBytes)
        return refusedArchive(broken);
    const qsizetype end = findEnd(bytes);
    if (end < 0)
        return refusedArchive(broken);
    // The end record's count, directory size and directory offset. A count of 0xFFFF or a
    // saturated size or offset sends the reader to the zip64 end record.
    qint64 count = u16(bytes, end + 10);
    qint64 size = u32(bytes, end + 12);
    qint64 offset = u32(bytes, end + 16);
    // Saturated, the true values are in the zip64 end record, which a
    // locator just before this record points to.
    if (count == 0xFFFF || size == Saturated || offset == Saturated) {
        const qsizetype locator = end - Zip64LocatorBytes;
        if (locator < 0 || u32(bytes, locator) != Zip64LocatorSignature)
            return refusedArchive(broken);
        const qint64 record = u64(bytes, locator + 8);
        if (!inside(bytes, record, Zip64EndBytes) || u32(bytes, record) != Zip64EndSignature)
            return refusedArchive(broken);
        count = u64(bytes, record + 32);
        size = u64(bytes, record + 40);
        offset = u64(bytes, record + 48);
    }
    // Each directory entry takes at least EntryBytes, so a directory of 460 bytes can hold at most
    // 10 entries. A larger count is damage, and the loop is refused before it runs.
    if (!inside(bytes, offset, size) || count > size / EntryBytes)
        return refusedArchive(broken);

    ZipDirectory directory;
    qint64 at = offset;
    for (qint64 i = 0; i < count; ++i) {
        if (!inside(bytes, at, EntryBytes) || u32(bytes, at) != EntrySignature)
            return refusedArchive(broken);
        const quint32 nameBytes = u16(bytes, at + 28);
        const quint32 extraBytes = u16(bytes, at + 30);
        const quint32 commentBytes = u16(bytes, at + 32);
        if (!inside(bytes, at + EntryBytes, nameBytes))
            return refusedArchive(broken);
        Entry entry;
        entry.name = QString::fromUtf8(bytes.constData() + at + EntryBytes, nameBytes);
        const QList<qint64> wide = zip64Values(bytes, at + EntryBytes + nameBytes, extraBytes);
        qsizetype next = 0;
        // Unpacked size, packed size, then local offset: the order in which widened consumes the
        // zip64 values.
        entry.unpackedBytes = widened(u32(bytes, at + 24), wide, next);
        entry.compressedBytes = widened(u32(bytes, at + 20), wide, next);
        // A saturated offset with no zip64 value becomes -1. localUnpackedBytes then rejects it
        // through inside, and the archive is refused.
        const qint64 localOffset = widened(u32(bytes, at + 42), wide, next);
        const auto local = localUnpackedBytes(bytes, localOffset);
        if (!local || entry.unpackedBytes < 0 || entry.compressedBytes < 0)
            return refusedArchive(broken);
        entry.unpackedBytes = std::max(entry.unpackedBytes, *local);
        entry.method = u16(bytes, at + 10);
        entry.crc = u32(bytes, at + 16);
        // The data starts after the local header's own name and extra field, whose lengths may
        // differ from the central directory's.
        entry.dataOffset = localOffset + LocalBytes + u16(bytes, localOffset + 26)
            + u16(bytes, localOffset + 28);
        directory.entries.append(entry);
        // Steps over the variable-length name, extra field and comment to the next entry's fixed
        // header.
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

// Stored entries are copied and deflated ones inflated. Either way the result must match the
// directory's CRC.
std::optional<QByteArray> ZipDirectory::unpack(const QByteArray &bytes, const Entry &entry)
{
    if (!inside(bytes, entry.dataOffset, entry.compressedBytes))
        return std::nullopt;
    const auto *packed = reinterpret_cast<const Bytef *>(bytes.constData() + entry.dataOffset);
    QByteArray unpacked;
    if (entry.method == 0) {
        unpacked = bytes.mid(entry.dataOffset, entry.compressedBytes);
    } else if (entry.method == 8) {
        // One byte more than declared, so that a part that unpacks to more
        // than it says is caught rather than cut.
        unpacked.resize(entry.unpackedBytes + 1);
        z_stream stream {};
        // Negative window bits ask zlib for raw deflate data without a zlib header, as zip entries
        // store it.
        if (inflateInit2(&stream, -MAX_WBITS) != Z_OK)
            return std::nullopt;
        stream.next_in = const_cast<Bytef *>(packed);
        stream.avail_in = uInt(entry.compressedBytes);
        stream.next_out = reinterpret_cast<Bytef *>(unpacked.data());
        stream.avail_out = uInt(unpacked.size());
        // A single call with Z_FINISH. With one spare byte of room, a part longer than declared
        // shows as produced > unpackedBytes. A part longer by more fills the buffer and ends
        // without Z_STREAM_END. Either way it is refused.
        const int result = inflate(&stream, Z_FINISH);
        const qint64 produced = qint64(stream.total_out);
        inflateEnd(&stream);
        if (result != Z_STREAM_END || produced > entry.unpackedBytes)
            return std::nullopt;
        unpacked.truncate(produced);
    } else {
        return std::nullopt;
    }
    const auto *data = reinterpret_cast<const Bytef *>(unpacked.constData());
    // crc32(0, Z_NULL, 0) gives zlib's starting value for a fresh checksum.
    if (crc32(crc32(0L, Z_NULL, 0), data, uInt(unpacked.size())) != entry.crc)
        return std::nullopt;
    return unpacked;
}

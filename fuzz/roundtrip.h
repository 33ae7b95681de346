#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QString>

#include <cstdlib>

// Whatever the bytes, a reader must not crash, hang or allocate without
// bound. What it accepts is normalised by one write (unreadable text and
// dates are replaced); from then on a read and a write give back the same bytes.
template<typename Record, typename Read, typename Write>
int checkStableRoundTrip(const uint8_t *data, size_t size, Read read, Write write)
{
    auto readBytes = [&](const QByteArray &bytes, Record &into) {
        QBuffer in;
        in.setData(bytes);
        in.open(QIODevice::ReadOnly);
        return read(&in, QStringLiteral("fuzz"), into).ok;
    };
    auto writeBytes = [&](const Record &record) {
        QByteArray bytes;
        QBuffer out(&bytes);
        out.open(QIODevice::WriteOnly);
        if (!write(record, &out))
            std::abort();
        return bytes;
    };

    Record first;
    if (!readBytes(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)), first))
        return 0;
    const QByteArray once = writeBytes(first);
    Record second;
    if (!readBytes(once, second))
        std::abort();
    if (writeBytes(second) != once)
        std::abort();
    return 0;
}

#include "core/documents/fieldwriter.h"

#include "core/documents/datetext.h"

#include <QIODevice>
#include <QtEndian>

FieldWriter::FieldWriter(QIODevice *device)
    : m_device(device)
{
}

void FieldWriter::writeRaw(const QByteArray &bytes)
{
    if (m_ok && m_device->write(bytes) != bytes.size())
        m_ok = false;
}

void FieldWriter::writeLong(qint32 value)
{
    const qint32 big = qToBigEndian(value);
    writeRaw(QByteArray(reinterpret_cast<const char *>(&big), sizeof big));
}

void FieldWriter::writeShort(qint16 value)
{
    const qint16 big = qToBigEndian(value);
    writeRaw(QByteArray(reinterpret_cast<const char *>(&big), sizeof big));
}

void FieldWriter::writeBoolean(bool value)
{
    writeRaw(QByteArray(1, value ? '\x01' : '\x00'));
}

QByteArray FieldWriter::pstringBytes(const QString &text)
{
    QByteArray bytes = text.toUtf8();
    if (bytes.size() <= 255)
        return bytes;
    qsizetype cut = 255;
    // Step back over continuation bytes (10xxxxxx) to the start of the
    // character that would be split.
    while (cut > 0 && (uchar(bytes.at(cut)) & 0xC0) == 0x80)
        --cut;
    bytes.truncate(cut);
    return bytes;
}

void FieldWriter::writePString(const QString &text)
{
    const QByteArray bytes = pstringBytes(text);
    writeRaw(QByteArray(1, char(uchar(bytes.size()))) + bytes);
}

void FieldWriter::writeDate(QDate date)
{
    writePString(DateText::write(date));
}

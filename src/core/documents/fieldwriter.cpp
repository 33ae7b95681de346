/*
 * Writes fields to a device in the big-endian layout that FieldReader reads, with dates as ISO
 * text in a PString. The first short write clears m_ok, and every later write is skipped.
 */
#include "core/documents/fieldwriter.h"

#include "core/documents/datetext.h"
#include "core/model/pstring.h"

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
    // qToBigEndian puts the most significant byte first in memory on any host.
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

void FieldWriter::writePString(const QString &text)
{
    const QByteArray bytes = PString::bytes(text);
    // The length goes in one unsigned byte ahead of the bytes themselves.
    writeRaw(QByteArray(1, char(uchar(bytes.size()))) + bytes);
}

void FieldWriter::writeDate(QDate date)
{
    writePString(DateText::write(date));
}

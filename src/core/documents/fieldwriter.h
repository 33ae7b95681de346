#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>

class QIODevice;

// Writes the fields of the binary files: big-endian Long and Short, one-byte
// Boolean, and the length-prefixed PString of at most 255 bytes.
class FieldWriter
{
public:
    explicit FieldWriter(QIODevice *device);

    void writeLong(qint32 value);
    void writeShort(qint16 value);
    void writeBoolean(bool value);
    void writePString(const QString &text);
    void writeDate(QDate date);
    void writeRaw(const QByteArray &bytes);

    // False once any write fell short.
    bool ok() const { return m_ok; }


private:
    QIODevice *m_device;
    bool m_ok = true;
};

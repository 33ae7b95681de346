#pragma once

#include "core/documents/readresult.h"

#include <QByteArray>
#include <QDate>
#include <QString>

class QIODevice;

// Reads the fields of the binary files and trusts nothing: every read is
// bounded by what the device holds, and the first short read stops the
// reader with a description of the field it was reading.
class FieldReader
{
public:
    explicit FieldReader(QIODevice *device);

    qint32 readLong(const QString &field);
    qint16 readShort(const QString &field);
    bool readBoolean(const QString &field);
    QString readPString(const QString &field);
    QByteArray readRaw(qint64 length, const QString &field);

    // A date text that cannot be read takes the last date read (today before
    // the first) and is counted, so that the caller can tell the user once.
    QDate readDate(const QString &field);

    // Ends a read: trailing bytes are a failure too. On failure the error is
    // errorTemplate with the file's name for %1 and the reason for %2.
    ReadResult finish(const QString &whatEnds, const QString &errorTemplate,
                      const QString &fileName);

    bool ok() const { return m_failure.isEmpty(); }
    QString failure() const { return m_failure; }
    void fail(const QString &reason);

    int unreadableDates() const { return m_unreadableDates; }

    // Bytes left on a random-access device; -1 when the device cannot tell.
    qint64 bytesLeft() const;
    bool atEnd() const;

private:
    QByteArray take(qint64 length, const QString &field);

    QIODevice *m_device;
    QString m_failure;
    QDate m_lastDate;
    int m_unreadableDates = 0;
};

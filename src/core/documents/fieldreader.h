#pragma once

#include "core/documents/filedates.h"
#include "core/documents/readresult.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

#include <functional>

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

    // Keeps a date's text. The file's dates are read together when the
    // reader finishes, in the form that suits all of them, and each is
    // handed to its store then; the returned index is for setSession.
    int readDate(const QString &field, std::function<void(QDate)> store);
    // Names the session's dates, whose order helps to decide the form.
    void setSession(int startIndex, int stopIndex);

    // Ends a read: trailing bytes are a failure too. On failure the error is
    // errorTemplate with the file's name for %1 and the reason for %2; on
    // success the dates are decided and stored.
    ReadResult finish(const QString &whatEnds, const QString &errorTemplate,
                      const QString &fileName);

    bool ok() const { return m_failure.isEmpty(); }
    QString failure() const { return m_failure; }
    void fail(const QString &reason);

    // Bytes left on a random-access device; -1 when the device cannot tell.
    qint64 bytesLeft() const;
    bool atEnd() const;

private:
    QByteArray take(qint64 length, const QString &field);

    QIODevice *m_device;
    QString m_failure;
    FileDates m_dates;
    QList<std::function<void(QDate)>> m_dateStores;
};

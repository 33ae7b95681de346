/*
 * Reads big-endian fields from a device and keeps the reason for the first failure. Once it has
 * failed, each later read returns an empty, zero or false value without touching the device. Date
 * texts are not parsed on the spot: readDate keeps each text in FileDates and its store callback
 * in matching order. finish then decides one form for all of them, against the system locale and
 * today's date, and calls each store with its date.
 */
#include "core/documents/fieldreader.h"

#include "core/model/dates.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QtEndian>

FieldReader::FieldReader(QIODevice *device)
    : m_device(device)
    , m_dates(QLocale(), Dates::today())
{
}

void FieldReader::fail(const QString &reason)
{
    // Only the first reason is kept, so it names the field where reading first went wrong.
    if (m_failure.isEmpty())
        m_failure = reason;
}

QByteArray FieldReader::take(qint64 length, const QString &field)
{
    if (!ok())
        return QByteArray();
    const QByteArray bytes = m_device->read(length);
    if (bytes.size() != length) {
        fail(QCoreApplication::translate("FieldReader", "it ends early, in %1").arg(field));
        return QByteArray();
    }
    return bytes;
}

qint32 FieldReader::readLong(const QString &field)
{
    const QByteArray b = take(4, field);
    // The 0 covers a failed take; callers learn of the failure through ok.
    return b.size() == 4 ? qFromBigEndian<qint32>(b.constData()) : 0;
}

qint16 FieldReader::readShort(const QString &field)
{
    const QByteArray b = take(2, field);
    return b.size() == 2 ? qFromBigEndian<qint16>(b.constData()) : 0;
}

bool FieldReader::readBoolean(const QString &field)
{
    const QByteArray b = take(1, field);
    return !b.isEmpty() && b.at(0) != 0;
}

QString FieldReader::readPString(const QString &field)
{
    const QByteArray length = take(1, field);
    if (length.isEmpty())
        return QString();
    // The length byte is read as unsigned, so a PString holds 0 to 255 bytes.
    return QString::fromUtf8(take(uchar(length.at(0)), field));
}

QByteArray FieldReader::readRaw(qint64 length, const QString &field)
{
    return take(length, field);
}

int FieldReader::readDate(const QString &field, std::function<void(QDate)> store)
{
    const QString text = readPString(field);
    // Both lists grow together here, so the index that add returns is also this store's position.
    m_dateStores << std::move(store);
    return m_dates.add(text, field);
}

void FieldReader::setSession(int startIndex, int stopIndex)
{
    m_dates.setSession(startIndex, stopIndex);
}

ReadResult FieldReader::finish(const QString &whatEnds, const QString &errorTemplate,
                               const QString &fileName)
{
    // Trailing bytes are checked only when every read succeeded, so an earlier reason stays the
    // reported one.
    if (ok() && !atEnd())
        fail(QCoreApplication::translate(
            "FieldReader", "there are unexpected bytes after the end of the %1")
                 .arg(whatEnds));
    ReadResult result;
    result.ok = ok();
    if (!result.ok) {
        result.error = errorTemplate.arg(fileName, m_failure);
        return result;
    }
    // This is reached only on success; after a failure no date is decided and no store is called.
    m_dates.decide();
    for (int i = 0; i < m_dateStores.size(); ++i)
        m_dateStores.at(i)(m_dates.date(i));
    result.unreadableDates = m_dates.unreadable();
    result.datesReadOneWayOfSeveral = !m_dates.ambiguity().isEmpty();
    result.dateNotices = m_dates.notices();
    return result;
}

qint64 FieldReader::bytesLeft() const
{
    if (m_device->isSequential())
        return -1;
    return m_device->size() - m_device->pos();
}

bool FieldReader::atEnd() const
{
    return m_device->atEnd();
}

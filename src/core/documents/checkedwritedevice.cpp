#include "core/documents/checkedwritedevice.h"

#include <QFileDevice>

namespace {

constexpr qsizetype GatherBytes = 64 * 1024;

} // namespace

CheckedWriteDevice::CheckedWriteDevice(QFileDevice *file)
    : m_file(file)
{
    open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

CheckedWriteDevice::~CheckedWriteDevice() = default;

bool CheckedWriteDevice::isSequential() const
{
    return true;
}

bool CheckedWriteDevice::finish()
{
    if (!m_failed && !m_pending.isEmpty())
        m_failed = !passOn(m_pending.constData(), m_pending.size());
    m_pending.clear();
    return !m_failed;
}

bool CheckedWriteDevice::failed() const
{
    return m_failed;
}

qint64 CheckedWriteDevice::readData(char *, qint64)
{
    return -1;
}

qint64 CheckedWriteDevice::writeData(const char *data, qint64 size)
{
    if (m_failed)
        return -1;
    m_pending.append(data, size);
    if (m_pending.size() >= GatherBytes && !finish())
        return -1;
    return size;
}

// A short write is tried again with the rest: the file then refuses it with
// the system's reason (EFBIG, ENOSPC), which the short write itself does not
// give.
bool CheckedWriteDevice::passOn(const char *data, qint64 size)
{
    qint64 done = 0;
    while (done < size) {
        const qint64 n = m_file->write(data + done, size - done);
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

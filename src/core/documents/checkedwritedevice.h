#pragma once

#include <QByteArray>
#include <QIODevice>

class QFileDevice;

// The device a safe save hands to its writer. It passes every byte on to the
// file and remembers when the file took fewer than it was given. A file at
// its size limit or on a full disk takes part of a write without reporting
// an error, and some writers (QPdfWriter) never look at what write()
// returns, so the save cannot rely on the writer to notice.
class CheckedWriteDevice : public QIODevice {
public:
    // file must be open unbuffered, so that its errors come back from the
    // write that meets them rather than from a later flush.
    explicit CheckedWriteDevice(QFileDevice *file);
    ~CheckedWriteDevice() override;

    bool isSequential() const override;

    // Writes what is still held back; false when any byte given so far did
    // not reach the file.
    bool finish();
    bool failed() const;

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 size) override;

private:
    bool passOn(const char *data, qint64 size);

    QFileDevice *m_file;
    // Small writes are gathered so that a document of many short fields is
    // not one system call per field.
    QByteArray m_pending;
    bool m_failed = false;
};

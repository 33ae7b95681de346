#include "core/documents/safesave.h"

#include "core/documents/checkedwritedevice.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSaveFile>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

// Some file systems (network ones, and any under delayed allocation) only
// report a full disk once the data is forced out to it. Yields the system's
// reason when that fails, else an empty text.
QString syncToDisk(QSaveFile &file)
{
#ifdef Q_OS_UNIX
    if (::fsync(file.handle()) != 0)
        return qt_error_string(errno);
#endif
    return QString();
}

QString deviceReason(const QSaveFile &file)
{
    return file.error() == QFileDevice::NoError ? QString() : file.errorString();
}

} // namespace

bool SafeSave::replace(
    const QString &path, const Writer &writer, QString *reason, const QString &fallback)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        *reason = file.errorString();
        return false;
    }
    // Qt 6.4's commit() renames the temporary file over the old one even when
    // its own last write failed, so the contents are settled here, every
    // write checked, and commit() is left with nothing but the rename.
    CheckedWriteDevice device(&file);
    const bool written = writer(&device);
    const bool passedOn = device.finish();
    // cancelWriting() replaces the error text, so the reason is taken first.
    QString why = deviceReason(file);
    if (!passedOn && why.isEmpty())
        why = QCoreApplication::translate("SafeSave", "not every byte could be written");
    if (written && why.isEmpty())
        why = syncToDisk(file);
    if (!written || !why.isEmpty()) {
        file.cancelWriting();
        *reason = !why.isEmpty() ? why
            : !fallback.isEmpty()
            ? fallback
            : QCoreApplication::translate("SafeSave", "its contents could not be written");
        return false;
    }
    if (!file.commit()) {
        *reason = file.errorString();
        return false;
    }
    return true;
}

bool SafeSave::save(const QString &path, const Writer &writer, QString *error)
{
    QString reason;
    if (replace(path, writer, &reason))
        return true;
    *error = QCoreApplication::translate("SafeSave", "“%1” could not be saved: %2.")
                 .arg(QFileInfo(path).fileName(), reason);
    return false;
}

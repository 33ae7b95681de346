#include "core/documents/safesave.h"

#include <QFileInfo>
#include <QSaveFile>

bool SafeSave::save(const QString &path, const Writer &writer, QString *error)
{
    QSaveFile file(path);
    const QString name = QFileInfo(path).fileName();
    if (!file.open(QIODevice::WriteOnly)) {
        *error = QStringLiteral("“%1” could not be saved: %2.").arg(name, file.errorString());
        return false;
    }
    if (!writer(&file)) {
        const QString reason = file.error() != QFileDevice::NoError
                                   ? file.errorString()
                                   : QStringLiteral("its contents could not be written");
        file.cancelWriting();
        *error = QStringLiteral("“%1” could not be saved: %2.").arg(name, reason);
        return false;
    }
    if (!file.commit()) {
        *error = QStringLiteral("“%1” could not be saved: %2.").arg(name, file.errorString());
        return false;
    }
    return true;
}

#include "gui/shell/recentfiles.h"

#include "core/model/appsettings.h"

#include <QDir>
#include <QFileInfo>

namespace {

// One file reached by two spellings ("a/../b.qld", "b.qld") is one entry.
QString clean(const QString &path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

} // namespace

RecentFiles::RecentFiles(QObject *parent)
    : QObject(parent)
{
}

QStringList RecentFiles::files() const
{
    QStringList files = AppSettings::open().value(settingsKey).toStringList();
    files.removeAll(QString());
    return files.mid(0, Limit);
}

void RecentFiles::add(const QString &path)
{
    if (path.isEmpty())
        return;
    const QString file = clean(path);
    QStringList files = this->files();
    files.removeAll(file);
    files.prepend(file);
    store(files.mid(0, Limit));
}

void RecentFiles::remove(const QString &path)
{
    QStringList files = this->files();
    if (files.removeAll(clean(path)) > 0)
        store(files);
}

void RecentFiles::clear()
{
    store({});
}

void RecentFiles::store(const QStringList &files)
{
    AppSettings::open().setValue(settingsKey, files);
    Q_EMIT changed();
}

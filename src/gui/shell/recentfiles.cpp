#include "gui/shell/recentfiles.h"

#include "core/model/appsettings.h"
#include "core/undo/exceptionreporter.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

using ExceptionReporter::contain;

namespace {

// One file reached by two spellings ("a/../b.qld", "b.qld") is one entry.
QString clean(const QString &path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

} // namespace

RecentFiles::RecentFiles(AppSettings &settings, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
{
    connect(&m_settings, &AppSettings::changed, this, [this](const QString &key) {
        if (key == AppSettings::RecentFiles.key)
            Q_EMIT changed();
    });
}

QStringList RecentFiles::files() const
{
    QStringList files = m_settings.value(AppSettings::RecentFiles);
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

// The settings tell of the change, and changed() follows from that.
void RecentFiles::store(const QStringList &files)
{
    m_settings.setValue(AppSettings::RecentFiles, files);
}

// The captions keep the context they were translated in. The submenu is
// made afresh each time it opens, from the settings, so
// that it shows what another window of the run added too.
void RecentFiles::showIn(QMenu *menu, std::function<void(const QString &)> open)
{
    m_menu = menu;
    m_open = std::move(open);
    connect(menu, &QMenu::aboutToShow, this,
        [this] { contain("RecentFiles.FillMenu", [&] { fillMenu(); }); });
    connect(this, &RecentFiles::changed, menu, [this] { fillMenu(); });
    fillMenu();
}

void RecentFiles::fillMenu()
{
    m_menu->clear();
    const QStringList files = this->files();
    QStringList names;
    for (const QString &file : files)
        names << QFileInfo(file).fileName();
    for (int i = 0; i < files.size(); ++i) {
        const QString file = files.at(i);
        // Two documents of one name are told apart by their folders.
        QString caption = names.at(i);
        if (names.count(caption) > 1)
            caption += QStringLiteral(" — ") + QDir::toNativeSeparators(QFileInfo(file).path());
        caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
        const QString access = i < 9 ? QStringLiteral("&%1 ").arg(i + 1) : QStringLiteral("1&0 ");
        QAction *item = m_menu->addAction(access + caption);
        item->setObjectName(QStringLiteral("FileOpenRecent%1").arg(i + 1));
        item->setData(file);
        item->setToolTip(QDir::toNativeSeparators(file));
        connect(item, &QAction::triggered, this,
            [this, file] { contain("App.OpenRecent", [&] { m_open(file); }); });
    }
    if (files.isEmpty()) {
        QAction *none
            = m_menu->addAction(QCoreApplication::translate("App", "No Recent Documents"));
        none->setObjectName(QStringLiteral("FileOpenRecentNone"));
        none->setEnabled(false);
    }
    m_menu->addSeparator();
    QAction *clearItem = m_menu->addAction(QCoreApplication::translate("App", "&Clear Menu"));
    clearItem->setObjectName(QStringLiteral("FileOpenRecentClear"));
    clearItem->setEnabled(!files.isEmpty());
    connect(clearItem, &QAction::triggered, this, [this] { clear(); });
}

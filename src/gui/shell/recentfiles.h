#pragma once

#include <QObject>
#include <QStringList>

#include <functional>

class AppSettings;
class QMenu;

// File > Open Recent: the documents last opened or saved, newest first, kept
// in the settings (never in the preferences file, whose format is fixed),
// and the submenu that shows them.
class RecentFiles : public QObject {
    Q_OBJECT

public:
    static constexpr int Limit = 10;

    explicit RecentFiles(AppSettings &settings, QObject *parent = nullptr);

    QStringList files() const;
    // Puts path first, once, and drops what falls past the limit.
    void add(const QString &path);
    void remove(const QString &path);
    void clear();

    // Fills menu with the documents, each opened through open when chosen,
    // and keeps it filled as the list changes.
    void showIn(QMenu *menu, std::function<void(const QString &)> open);

Q_SIGNALS:
    void changed();

private:
    void store(const QStringList &files);
    void fillMenu();

    AppSettings &m_settings;
    QMenu *m_menu = nullptr;
    std::function<void(const QString &)> m_open;
};

#pragma once

#include <QObject>
#include <QStringList>

// File > Open Recent: the documents last opened or saved, newest first, kept
// in the settings (never in the preferences file, whose format is fixed).
class RecentFiles : public QObject {
    Q_OBJECT

public:
    static constexpr int Limit = 10;
    static inline const QString settingsKey = QStringLiteral("recentFiles");

    explicit RecentFiles(QObject *parent = nullptr);

    QStringList files() const;
    // Puts path first, once, and drops what falls past the limit.
    void add(const QString &path);
    void remove(const QString &path);
    void clear();

Q_SIGNALS:
    void changed();

private:
    void store(const QStringList &files);
};

#pragma once

#include <QObject>
#include <QStringList>

#include <functional>

// The operating system's requests to open a document. Requests wait while
// the application is busy (a modal window, a question or a menu is up) and
// are served one at a time once it is free again.
class OpenRequests : public QObject {
    Q_OBJECT

public:
    using Busy = std::function<bool()>;
    using Open = std::function<void(const QString &path)>;

    OpenRequests(Busy busy, Open open, QObject *parent = nullptr);

    // Queues path and serves it now if nothing is in the way.
    void add(const QString &path);
    int pending() const { return int(m_paths.size()); }
    // Serves what waits from the event loop, once whatever was in the way
    // has had a moment to go.
    void serveLater();

private:
    void serve();

    Busy m_busy;
    Open m_open;
    QStringList m_paths;
    bool m_serving = false;
};

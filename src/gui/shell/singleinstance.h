#pragma once

#include <QObject>
#include <QString>

class QLocalServer;
class QLocalSocket;

// One Quillory for each user. The first instance listens on a local socket
// of the user's own; a later one hands its document to it and exits, and
// the running one opens the document in its window.
//
// The request is one line: the document's absolute path in UTF-8 (an empty
// line asks the running instance only to come forward). The answer is one
// line, "ok" or "refused".
class SingleInstance : public QObject {
    Q_OBJECT

public:
    enum class HandOver {
        // Nothing listens: this process is the first and starts as usual.
        NoInstance,
        // The running instance took the document.
        Taken,
        // The running instance refused the request or did not answer.
        Refused,
    };

    explicit SingleInstance(QObject *parent = nullptr);
    ~SingleInstance() override;

    // The per-user socket, in a folder only the user can enter; empty when
    // the user has no such folder, and then every process starts on its
    // own. Tests set their own name; an empty name restores the usual one.
    static QString serverName();
    static void setServerName(const QString &name);

    // Asks a running instance to open absolutePath; waits at most a few
    // seconds for its answer.
    static HandOver handOver(const QString &absolutePath);

    // Starts listening; false when another instance already listens or
    // there is no socket name. A socket left behind by a crashed instance is
    // removed first.
    bool listen();

Q_SIGNALS:
    // A readable document that another process handed over.
    void openRequested(const QString &path);
    // Another process was started without a document.
    void activationRequested();

private:
    void acceptConnections();
    void readRequest(QLocalSocket *socket);
    void answer(QLocalSocket *socket, bool taken);
    bool anotherInstanceAnswers() const;

    QLocalServer *m_server;
};

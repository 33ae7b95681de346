#include "gui/shell/singleinstance.h"

#include "core/undo/exceptionreporter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QTimer>

namespace {

// A path is far shorter; anything longer is not a request of ours.
constexpr qint64 longestRequest = 64 * 1024;
constexpr int connectMs = 1000;
constexpr int answerMs = 5000;
// A client that connects and says nothing is dropped after this.
constexpr int requestMs = 5000;

QString &nameOverride()
{
    static QString name;
    return name;
}

// Why a requested path cannot be opened, or empty when it can.
QString refusalOf(const QString &path)
{
    if (!QDir::isAbsolutePath(path))
        return QCoreApplication::translate("SingleInstance", "not an absolute path");
    const QFileInfo file(path);
    if (!file.exists())
        return QCoreApplication::translate("SingleInstance", "no such file");
    if (!file.isFile())
        return QCoreApplication::translate("SingleInstance", "not a file");
    if (!file.isReadable())
        return QCoreApplication::translate("SingleInstance", "not readable");
    return QString();
}

} // namespace

SingleInstance::SingleInstance(QObject *parent)
    : QObject(parent)
    , m_server(new QLocalServer(this))
{
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        ExceptionReporter::contain("SingleInstance.newConnection", [&] { acceptConnections(); });
    });
}

SingleInstance::~SingleInstance() = default;

// The socket lives in the user's runtime folder, which only the user can
// enter. A name in the shared temporary folder could be taken first by
// another user, who would then be handed every document. Without
// XDG_RUNTIME_DIR, Qt makes a private runtime folder and refuses one that
// belongs to someone else; with no such folder there is no socket at all.
QString SingleInstance::serverName()
{
    if (!nameOverride().isEmpty())
        return nameOverride();
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty())
        return QString();
    return QDir(runtime).filePath(QStringLiteral("quillory.socket"));
}

void SingleInstance::setServerName(const QString &name)
{
    nameOverride() = name;
}

SingleInstance::HandOver SingleInstance::handOver(const QString &absolutePath)
{
    if (serverName().isEmpty())
        return HandOver::NoInstance;
    QLocalSocket socket;
    socket.connectToServer(serverName());
    if (!socket.waitForConnected(connectMs))
        return HandOver::NoInstance;
    socket.write(absolutePath.toUtf8() + '\n');
    if (!socket.waitForBytesWritten(answerMs))
        return HandOver::Refused;
    while (!socket.canReadLine()) {
        if (!socket.waitForReadyRead(answerMs))
            return HandOver::Refused;
    }
    return socket.readLine().trimmed() == "ok" ? HandOver::Taken : HandOver::Refused;
}

bool SingleInstance::listen()
{
    // Qt puts a new socket in place over an existing one, so whether an
    // instance runs is asked first. A socket that nobody answers on is what
    // a crashed instance left, and goes.
    if (serverName().isEmpty() || anotherInstanceAnswers())
        return false;
    QLocalServer::removeServer(serverName());
    return m_server->listen(serverName());
}

bool SingleInstance::anotherInstanceAnswers() const
{
    QLocalSocket probe;
    probe.connectToServer(serverName());
    if (!probe.waitForConnected(connectMs))
        return false;
    probe.abort();
    return true;
}

void SingleInstance::acceptConnections()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            ExceptionReporter::contain("SingleInstance.readyRead", [&] { readRequest(socket); });
        });
        QTimer::singleShot(requestMs, socket, [socket] { socket->abort(); });
    }
}

void SingleInstance::readRequest(QLocalSocket *socket)
{
    if (!socket->canReadLine()) {
        if (socket->bytesAvailable() > longestRequest) {
            qWarning("quillory: refused an over-long request to open a document");
            answer(socket, false);
        }
        return;
    }
    const QByteArray line = socket->readLine(longestRequest).chopped(1);
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString path = utf8(line);
    if (utf8.hasError()) {
        qWarning("quillory: refused a request to open a document whose name is not UTF-8");
        answer(socket, false);
        return;
    }
    if (path.isEmpty()) {
        answer(socket, true);
        Q_EMIT activationRequested();
        return;
    }
    const QString refusal = refusalOf(path);
    if (!refusal.isEmpty()) {
        qWarning("quillory: refused a request to open “%s”: %s", qUtf8Printable(path),
            qUtf8Printable(refusal));
        answer(socket, false);
        return;
    }
    answer(socket, true);
    Q_EMIT openRequested(QFileInfo(path).absoluteFilePath());
}

void SingleInstance::answer(QLocalSocket *socket, bool taken)
{
    disconnect(socket, &QLocalSocket::readyRead, this, nullptr);
    socket->write(taken ? "ok\n" : "refused\n");
    socket->flush();
    socket->disconnectFromServer();
}

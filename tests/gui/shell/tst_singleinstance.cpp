/*
 * Tests handing a document from one process to another over a local socket. The first process
 * listens under a server name, and a later process or a raw client writes one request ending in a
 * newline. The listener answers "ok" or "refused", and emits openRequested with the path or, for
 * an empty line, activationRequested. init gives each test its own server name so sockets never
 * clash, and cleanup clears it. The last two tests clear the name so that serverName() builds its
 * own path from XDG_RUNTIME_DIR, then check who owns the folder and the socket and what their
 * permission bits are.
 */
#include "gui/shell/singleinstance.h"

#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

class TestSingleInstance : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void secondProcessHandsItsDocumentOver();
    void staleSocketOfACrashedInstanceIsCleanedUp();
    void secondListenerIsTurnedAway();
    void readableDocumentIsOpened_data();
    void readableDocumentIsOpened();
    void requestWithoutDocumentRaisesTheWindow();
    void badRequestsAreRefused_data();
    void badRequestsAreRefused();
    void noInstanceMeansStartAsUsual();
    void socketIsInAFolderOnlyTheUserEnters_data();
    void socketIsInAFolderOnlyTheUserEnters();
    void socketIsTheUsersOwn();

private:
    QString makeDocument(const QString &name);
    // Starts the helper as the first instance and waits until it listens.
    bool startFirstInstance(QProcess &process);
    QByteArray ask(const QByteArray &request);

    // One temporary folder serves every test in the run; makeDocument writes into it, and
    // QTemporaryDir removes it when the test object is destroyed.
    QTemporaryDir m_dir;
    // Set by init; ask() and the helper processes all connect under this name.
    QString m_name;
    // Counts the calls to init; with the process id it gives names such as "quillory-test-4711-3"
    // for the third test in process 4711.
    int m_run = 0;
};

void TestSingleInstance::init()
{
    QVERIFY(m_dir.isValid());
    // A name of its own for every test, so that no test sees another's socket.
    m_name = QStringLiteral("quillory-test-%1-%2")
                 .arg(QCoreApplication::applicationPid())
                 .arg(++m_run);
    // Set before any SingleInstance is made in the test, so listen() and handOver() use this name
    // and not one left by an earlier test.
    SingleInstance::setServerName(m_name);
}

void TestSingleInstance::cleanup()
{
    // An empty name puts serverName() back to computing its own path, so no later test inherits
    // this one's name.
    SingleInstance::setServerName(QString());
}

QString TestSingleInstance::makeDocument(const QString &name)
{
    // Returns an empty string when the file cannot be opened; a test that then passes that path on
    // fails at its own comparisons.
    const QString path = m_dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write("register");
    return path;
}

bool TestSingleInstance::startFirstInstance(QProcess &process)
{
    // Given only the server name, the helper acts as the first instance; a second argument makes
    // it hand that document over instead.
    process.start(QStringLiteral(QUILLORY_SINGLE_INSTANCE_HELPER), { m_name });
    if (!process.waitForStarted(10000))
        return false;
    // waitForReadyRead may return with only part of a line, so it waits again until a whole line
    // is in, for up to 10 s each time.
    while (!process.canReadLine()) {
        if (!process.waitForReadyRead(10000))
            return false;
    }
    // Any first line other than "listening", such as an error message, counts as a failed start.
    return process.readLine().trimmed() == "listening";
}

// Writes a raw request to the listening instance and returns its answer.
QByteArray TestSingleInstance::ask(const QByteArray &request)
{
    // A raw client instead of handOver, so that malformed requests can be written byte for byte.
    QLocalSocket client;
    client.connectToServer(m_name);
    // A marker in place of an answer, so the QCOMPARE in the caller shows why it failed.
    if (!client.waitForConnected(2000))
        return "no connection";
    client.write(request);
    QByteArray answer;
    (void)QTest::qWaitFor(
        [&] {
            // Reads until the answer's newline arrives or the listener drops the connection; the
            // wait's result is ignored, so a timeout still returns whatever came.
            answer += client.readAll();
            return answer.endsWith('\n') || client.state() == QLocalSocket::UnconnectedState;
        },
        5000);
    // Picks up any bytes that arrived after the last poll.
    return answer + client.readAll();
}

void TestSingleInstance::secondProcessHandsItsDocumentOver()
{
    // Spaces, a '#' and non-ASCII letters check that the path arrives unchanged.
    const QString document = makeDocument(QStringLiteral("Year 7 #2 Zoë.qld"));
    QProcess first;
    QVERIFY(startFirstInstance(first));

    QProcess second;
    second.start(QStringLiteral(QUILLORY_SINGLE_INSTANCE_HELPER), { m_name, document });
    QVERIFY(second.waitForFinished(10000));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    QCOMPARE(second.readAllStandardOutput().trimmed(), QByteArray("handed over"));

    // The first process prints its line only after the second has finished, so the check is
    // retried.
    QTRY_VERIFY(first.canReadLine());
    QCOMPARE(QString::fromUtf8(first.readLine().trimmed()), QStringLiteral("open:") + document);
    // Handing over must not end the instance that received it.
    QCOMPARE(first.state(), QProcess::Running);
    first.kill();
    first.waitForFinished();
}

void TestSingleInstance::staleSocketOfACrashedInstanceIsCleanedUp()
{
    QProcess crashed;
    QVERIFY(startFirstInstance(crashed));
    crashed.kill();
    QVERIFY(crashed.waitForFinished());
    // The killed instance could not remove its socket.
    QVERIFY(QFile::exists(QDir(QDir::tempPath()).filePath(m_name)));

    // listen() must succeed even though the dead instance's socket file is still in place.
    SingleInstance instance;
    QVERIFY(instance.listen());
    QSignalSpy opened(&instance, &SingleInstance::openRequested);

    const QString document = makeDocument(QStringLiteral("after the crash.qld"));
    QProcess second;
    second.start(QStringLiteral(QUILLORY_SINGLE_INSTANCE_HELPER), { m_name, document });
    // The signal is emitted from this process's event loop, which QTRY_COMPARE keeps running.
    QTRY_COMPARE(opened.size(), 1);
    QCOMPARE(opened.first().first().toString(), document);
    // The answer needs this process's event loop, so no blocking wait.
    QTRY_COMPARE(second.state(), QProcess::NotRunning);
    QCOMPARE(second.exitCode(), 0);
}

void TestSingleInstance::secondListenerIsTurnedAway()
{
    SingleInstance first;
    QVERIFY(first.listen());
    SingleInstance second;
    // A second listener under the same name fails while the first is alive.
    QVERIFY(!second.listen());
    // The first keeps its socket.
    QSignalSpy activated(&first, &SingleInstance::activationRequested);
    QCOMPARE(ask("\n"), QByteArray("ok\n"));
    QCOMPARE(activated.size(), 1);
}

void TestSingleInstance::readableDocumentIsOpened_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("plain") << "physics.qld";
    QTest::newRow("spaces and marks") << "Mr O'Brien's 7#2 100%.qld";
    QTest::newRow("non-ASCII") << "Ärger Zoë 日本.qld";
}

void TestSingleInstance::readableDocumentIsOpened()
{
    QFETCH(QString, name);
    const QString document = makeDocument(name);
    SingleInstance instance;
    QVERIFY(instance.listen());
    QSignalSpy opened(&instance, &SingleInstance::openRequested);

    // The request is the UTF-8 path plus a newline.
    QCOMPARE(ask(document.toUtf8() + '\n'), QByteArray("ok\n"));
    QCOMPARE(opened.size(), 1);
    // An exact match shows that the spaces, apostrophes and non-ASCII names in the data rows
    // survive the decoding.
    QCOMPARE(opened.first().first().toString(), document);
}

void TestSingleInstance::requestWithoutDocumentRaisesTheWindow()
{
    SingleInstance instance;
    QVERIFY(instance.listen());
    QSignalSpy opened(&instance, &SingleInstance::openRequested);
    QSignalSpy activated(&instance, &SingleInstance::activationRequested);
    // A bare newline names no document, so it raises the window and opens nothing.
    QCOMPARE(ask("\n"), QByteArray("ok\n"));
    QCOMPARE(activated.size(), 1);
    QVERIFY(opened.isEmpty());
}

void TestSingleInstance::badRequestsAreRefused_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::newRow("relative path") << QByteArray("class/physics.qld\n");
    QTest::newRow("missing file") << QByteArray("/nonexistent/quillory/physics.qld\n");
    QTest::newRow("folder") << QByteArray("/tmp\n");
    QTest::newRow("not UTF-8") << QByteArray("/tmp/\xff\xfe.qld\n");
    // 70 × 1024 = 71680 bytes with no newline; ask() still gets "refused\n" back, or returns once
    // the connection closes.
    QTest::newRow("endless line") << QByteArray(70 * 1024, 'a');
}

void TestSingleInstance::badRequestsAreRefused()
{
    QFETCH(QByteArray, request);
    SingleInstance instance;
    QVERIFY(instance.listen());
    QSignalSpy opened(&instance, &SingleInstance::openRequested);
    QSignalSpy activated(&instance, &SingleInstance::activationRequested);
    // Refusals are logged; a missing log line fails the test.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^quillory: refused")));

    // A refused request emits neither signal.
    QCOMPARE(ask(request), QByteArray("refused\n"));
    QVERIFY(opened.isEmpty());
    QVERIFY(activated.isEmpty());
}

void TestSingleInstance::noInstanceMeansStartAsUsual()
{
    // With nobody listening under the name, the caller is told to start as a normal instance.
    QCOMPARE(SingleInstance::handOver(makeDocument(QStringLiteral("a.qld"))),
        SingleInstance::HandOver::NoInstance);
}

namespace {

// Sets XDG_RUNTIME_DIR, or unsets it for an empty value, for one scope.
class RuntimeFolder {
public:
    // Remembers both whether the variable was set and its old value, so the destructor can tell
    // "unset" apart from "set to empty".
    explicit RuntimeFolder(const QByteArray &value)
        : m_had(qEnvironmentVariableIsSet("XDG_RUNTIME_DIR"))
        , m_old(qgetenv("XDG_RUNTIME_DIR"))
    {
        if (value.isEmpty())
            qunsetenv("XDG_RUNTIME_DIR");
        else
            qputenv("XDG_RUNTIME_DIR", value);
    }
    ~RuntimeFolder()
    {
        // Puts the environment back exactly as it was, so later tests see the value they started
        // with.
        if (m_had)
            qputenv("XDG_RUNTIME_DIR", m_old);
        else
            qunsetenv("XDG_RUNTIME_DIR");
    }

private:
    bool m_had;
    QByteArray m_old;
};

} // namespace

void TestSingleInstance::socketIsInAFolderOnlyTheUserEnters_data()
{
    QTest::addColumn<bool>("withRuntimeFolder");
    QTest::newRow("desktop's runtime folder") << true;
    QTest::newRow("no runtime folder") << false;
}

// Another user who could put a socket of that name in place first would be
// handed every document the teacher opens.
void TestSingleInstance::socketIsInAFolderOnlyTheUserEnters()
{
    QFETCH(bool, withRuntimeFolder);
    // A private 0700 folder stands in for the desktop's runtime folder.
    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    QVERIFY(QFile::setPermissions(
        runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    // An empty value unsets XDG_RUNTIME_DIR for the "no runtime folder" row.
    const RuntimeFolder environment(withRuntimeFolder ? QFile::encodeName(runtime.path()) : "");
    // Clearing the name makes serverName() compute its path again from the environment now in
    // effect.
    SingleInstance::setServerName(QString());

    const QString name = SingleInstance::serverName();
    QVERIFY2(QDir::isAbsolutePath(name), qPrintable(name));
    // Only with the runtime folder is the exact parent known; without it, the test checks the
    // owner and mode of whatever folder was chosen.
    if (withRuntimeFolder)
        QCOMPARE(QFileInfo(name).path(), runtime.path());
    struct stat folder { };
    QCOMPARE(::stat(QFile::encodeName(QFileInfo(name).path()).constData(), &folder), 0);
    QVERIFY(S_ISDIR(folder.st_mode));
    QCOMPARE(folder.st_uid, ::getuid());
    // 0700 exactly: read, write and enter for the owner, nothing for group or others.
    QCOMPARE(folder.st_mode & 0777, mode_t(0700));
}

void TestSingleInstance::socketIsTheUsersOwn()
{
    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    QVERIFY(QFile::setPermissions(
        runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    const RuntimeFolder environment(QFile::encodeName(runtime.path()));
    SingleInstance::setServerName(QString());

    SingleInstance instance;
    // listen() creates the socket file that the stat below inspects.
    QVERIFY(instance.listen());
    struct stat socket { };
    QCOMPARE(::stat(QFile::encodeName(SingleInstance::serverName()).constData(), &socket), 0);
    QVERIFY(S_ISSOCK(socket.st_mode));
    QCOMPARE(socket.st_uid, ::getuid());
    // Masking with 0077 keeps only the group and other bits, and all of them must be clear.
    QCOMPARE(socket.st_mode & 0077, mode_t(0));
}

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"

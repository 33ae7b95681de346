#include "core/documents/registerdocument.h"
#include "core/model/aclass.h"
#include "gui/platform/printdialogs.h"
#include "gui/platform/printsetup.h"
#include "gui/shell/quilloryapplication.h"
#include "support/appfixture.h"
#include "support/pdftools.h"

#include <QAction>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A headless Weston of the test's own, with its own runtime folder and
// socket, so that it never meets the desktop the tests may run on. It is
// started before the application, which connects to it at construction.
class Weston {
public:
    Weston()
    {
        char folder[] = "/tmp/quillory-wayland-XXXXXX";
        if (!::mkdtemp(folder)) {
            m_problem = std::string("no runtime folder: ") + std::strerror(errno);
            return;
        }
        m_runtime = folder;
        m_log = m_runtime + "/weston.log";
        start();
    }

    ~Weston()
    {
        if (m_pid > 0) {
            ::kill(m_pid, SIGTERM);
            for (int i = 0; i < 100 && ::waitpid(m_pid, nullptr, WNOHANG) == 0; ++i)
                ::usleep(20000);
            if (::waitpid(m_pid, nullptr, WNOHANG) == 0) {
                ::kill(m_pid, SIGKILL);
                ::waitpid(m_pid, nullptr, 0);
            }
        }
        if (!m_runtime.empty())
            QDir(QString::fromStdString(m_runtime)).removeRecursively();
    }

    bool running() const { return m_problem.empty(); }
    // Why no compositor runs, with the end of its own log.
    QString problem() const { return QString::fromStdString(m_problem); }
    QString runtimeFolder() const { return QString::fromStdString(m_runtime); }
    static const char *socketName() { return "wayland-quillory-test"; }

private:
    static std::string findWeston()
    {
        const char *path = std::getenv("PATH");
        std::string folders = path ? path : "/usr/bin:/bin";
        size_t start = 0;
        while (start <= folders.size()) {
            const size_t end = std::min(folders.find(':', start), folders.size());
            const std::string candidate = folders.substr(start, end - start) + "/weston";
            if (::access(candidate.c_str(), X_OK) == 0)
                return candidate;
            start = end + 1;
        }
        return std::string();
    }

    void start()
    {
        const std::string weston = findWeston();
        if (weston.empty()) {
            m_problem = "weston is not installed (scripts/setup.sh installs it)";
            return;
        }
        const std::string socket = std::string("--socket=") + socketName();
        m_pid = ::fork();
        if (m_pid < 0) {
            m_problem = std::string("fork failed: ") + std::strerror(errno);
            return;
        }
        if (m_pid == 0) {
            const int log = ::open(m_log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            if (log >= 0) {
                ::dup2(log, STDOUT_FILENO);
                ::dup2(log, STDERR_FILENO);
            }
            ::setenv("XDG_RUNTIME_DIR", m_runtime.c_str(), 1);
            ::unsetenv("WAYLAND_DISPLAY");
            ::unsetenv("WAYLAND_SOCKET");
            ::unsetenv("DISPLAY");
            // The kiosk shell starts no helper programs of its own (panel,
            // on-screen keyboard) and gives each window the screen.
            ::execl(weston.c_str(), "weston", "--backend=headless-backend.so",
                "--shell=kiosk-shell.so", "--no-config", "--idle-time=0", "--width=1280",
                "--height=1024", socket.c_str(), static_cast<char *>(nullptr));
            ::_exit(127);
        }
        waitForSocket();
    }

    // The socket takes a moment to appear; a compositor that cannot start
    // (no backend, a refused runtime folder) exits instead.
    void waitForSocket()
    {
        const std::string path = m_runtime + "/" + socketName();
        for (int i = 0; i < 750; ++i) {
            int status = 0;
            if (::waitpid(m_pid, &status, WNOHANG) == m_pid) {
                m_pid = -1;
                m_problem = "weston exited at once: " + logTail();
                return;
            }
            if (canConnect(path))
                return;
            ::usleep(20000);
        }
        m_problem = "weston did not open its socket within 15 seconds: " + logTail();
    }

    static bool canConnect(const std::string &path)
    {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0)
            return false;
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
        const bool connected
            = ::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)) == 0;
        ::close(fd);
        return connected;
    }

    std::string logTail() const
    {
        QFile log(QString::fromStdString(m_log));
        if (!log.open(QIODevice::ReadOnly))
            return "(no log)";
        const QByteArray all = log.readAll().trimmed();
        return all.right(600).toStdString();
    }

    std::string m_runtime;
    std::string m_log;
    std::string m_problem;
    pid_t m_pid = -1;
};

Weston *compositor = nullptr;

aClass dramaClass()
{
    aClass c;
    c.setClassName(QStringLiteral("Drama 3"));
    c.setDaysClassIsSeen(0, true);
    c.setSessionStartDate(QDate(2026, 9, 7));
    c.setSessionStopDate(QDate(2026, 12, 18));
    pupil p;
    p.setForename(QStringLiteral("Kim"));
    p.setSurname(QStringLiteral("Able"));
    p.setFullname(QStringLiteral("Kim Able"));
    c.appendPupil(p);
    return c;
}

} // namespace

// The class window on a Wayland desktop: the window runs on Qt's own
// Wayland platform against a headless Weston, takes a pupil typed in,
// saves and prints to PDF; and the program itself opens its window there
// as a native Wayland window. Where no compositor can start, every test
// is skipped with the reason.
class TestWayland : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void classWindowTypesSavesAndPrints();
    void programOpensItsWindowOnWayland();

private:
    QString path(const QString &name) const { return m_dir->filePath(name); }
    void command(const char *item) { f.app->menuItem(QLatin1String(item))->trigger(); }

    AppFixture f;
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestWayland::initTestCase()
{
    if (!compositor->running())
        QSKIP(qPrintable(QStringLiteral("no Wayland compositor could start here, so the "
                                        "Wayland platform is not checked: ")
            + compositor->problem()));
    QVERIFY2(QGuiApplication::platformName() == QLatin1String("wayland"),
        "Weston runs, but Qt's Wayland platform did not start (is qt6-wayland installed?)");
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(),
        "pdftotext (poppler-utils) is needed");
}

void TestWayland::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestWayland::cleanup()
{
    f.stop();
    PrintDialogs::clearScript();
    PrintDialogs::setScripted(false);
    m_dir.reset();
}

void TestWayland::classWindowTypesSavesAndPrints()
{
    f.start();
    QWindow *native = f.window->windowHandle();
    QVERIFY(native);
    QVERIFY(native->isExposed());
    QCOMPARE(native->screen()->name().isEmpty(), false);

    f.window->className->setFocus();
    QTest::keyClicks(f.window->className, QStringLiteral("Drama 3"));
    f.addPupil(QStringLiteral("amy adams"), QStringLiteral("3B"));
    f.addPupil(QStringLiteral("ben o'neill"), QStringLiteral("3B"));
    QTest::mouseClick(f.window->daySeen[0], Qt::LeftButton);
    QCOMPARE(f.window->ListBox1->rowCount(), 2);
    QCOMPARE(f.row(1), (QStringList { "Ben", "O'Neill", "3B" }));
    QVERIFY(f.window->isWindowModified());

    const QString document = path(QStringLiteral("Drama.qld"));
    DialogService::queueFileName(document);
    command("FileSaveAs");
    QVERIFY2(f.dialogs().isEmpty(), qPrintable(f.dialogs().value(0).explanation));
    QVERIFY(!f.window->isWindowModified());
    aClass saved;
    QVERIFY(RegisterDocument::readFile(document, saved).ok);
    QCOMPARE(saved.className(), QStringLiteral("Drama 3"));
    QCOMPARE(saved.pupilCount(), 2);
    QCOMPARE(saved.thePupil(0).fullname(), QStringLiteral("Amy Adams"));
    QVERIFY(saved.daysClassIsSeen(0));

    const QString exported = path(QStringLiteral("Drama.pdf"));
    DialogService::queueFileName(exported);
    command("FileExportPdf");
    QVERIFY2(f.dialogs().isEmpty(), qPrintable(f.dialogs().value(0).explanation));
    const QString text = pdfText(exported);
    QVERIFY2(text.contains(QStringLiteral("Amy Adams")) && text.contains(QStringLiteral("O'Neill")),
        qPrintable(text.left(400)));

    // File > Print, its dialog answered, the job caught as a PDF.
    PrintDialogs::setScripted(true);
    PrintDialogs::clearScript();
    const QString printed = path(QStringLiteral("printed.pdf"));
    QPrinter *printer = f.app->printSetup().printer();
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(printed);
    PrintDialogs::queuePrint({});
    command("FilePrint");
    QCOMPARE(PrintDialogs::shown(), QStringList { QStringLiteral("Print") });
    QVERIFY(f.dialogs().isEmpty());
    QCOMPARE(pdfPageTexts(printed), pdfPageTexts(exported));
}

// The installed program is what the teacher starts: its window module on
// the Wayland platform, a document from the command line in its window. The
// protocol log shows the window the compositor was given, titled after the
// document.
void TestWayland::programOpensItsWindowOnWayland()
{
    const QString document = path(QStringLiteral("Drama.qld"));
    {
        QFile out(document);
        QVERIFY(out.open(QIODevice::WriteOnly));
        QVERIFY(RegisterDocument::write(dramaClass(), &out));
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    env.insert(QStringLiteral("WAYLAND_DISPLAY"), QLatin1String(Weston::socketName()));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), compositor->runtimeFolder());
    env.insert(QStringLiteral("WAYLAND_DEBUG"), QStringLiteral("client"));
    env.remove(QStringLiteral("DISPLAY"));
    // A home of its own: no preferences, recent documents or recovery
    // copies of anyone else's.
    for (const char *variable : { "HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME" })
        env.insert(QLatin1String(variable), path(QStringLiteral("home")));
    QDir().mkpath(path(QStringLiteral("home")));

    QProcess program;
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(QStringLiteral(QUILLORY_EXECUTABLE), { document });
    QVERIFY2(program.waitForStarted(), qPrintable(program.errorString()));
    QByteArray log;
    const QByteArray titled = QByteArrayLiteral("xdg_toplevel@");
    const auto shown = [&] {
        log += program.readAll();
        for (const QByteArray &line : log.split('\n')) {
            if (line.contains(titled) && line.contains(".set_title(") && line.contains("Drama.qld"))
                return true;
        }
        return false;
    };
    QElapsedTimer waited;
    waited.start();
    while (!shown() && program.state() == QProcess::Running && !waited.hasExpired(30000))
        program.waitForReadyRead(200);
    const bool sawWindow = shown();
    const bool stillRunning = program.state() == QProcess::Running;
    program.terminate();
    if (!program.waitForFinished(5000)) {
        program.kill();
        program.waitForFinished();
    }
    log += program.readAll();
    QVERIFY2(stillRunning, log.right(2000).constData());
    QVERIFY2(sawWindow, log.right(2000).constData());
    QVERIFY2(!log.contains("qt.qpa.plugin: Could not"), log.right(2000).constData());
}

int main(int argc, char **argv)
{
    Weston weston;
    compositor = &weston;
    if (weston.running()) {
        ::setenv("XDG_RUNTIME_DIR", weston.runtimeFolder().toLocal8Bit().constData(), 1);
        ::setenv("WAYLAND_DISPLAY", Weston::socketName(), 1);
        // Should Qt's Wayland platform fail to load, the run goes on off
        // screen and the first test says so, rather than aborting here.
        ::setenv("QT_QPA_PLATFORM", "wayland;offscreen", 1);
        ::unsetenv("DISPLAY");
    } else {
        // The tests skip, saying why; the application still needs a platform.
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    QuilloryApplication application(argc, argv);
    QTEST_SET_MAIN_SOURCE_PATH
    TestWayland test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_wayland.moc"

#include "core/isolation/childprocessworkbookreader.h"
#include "core/isolation/inprocessreaders.h"
#include "support/sanitizers.h"
#include "support/workbookfiles.h"

#include <QDir>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QtTest>

#include <atomic>
#include <csignal>
#include <sys/types.h>
#include <thread>
#include <unistd.h>

// The sanitizers make every start of a child several times slower.
constexpr int Rounds = Sanitizers::active ? 15 : 40;

namespace {

// A class list large enough that the reader works for a while.
QByteArray largeWorkbook()
{
    QList<QStringList> rows { { "Surname", "Forename", "Form" } };
    for (int i = 0; i < 5000; ++i)
        rows.append(
            { QStringLiteral("Surname%1").arg(i), QStringLiteral("Pupil"), QStringLiteral("7A") });
    return WorkbookFiles::xlsx({ { QStringLiteral("Roll"), rows, {} } });
}

// The parent process of pid, from the kernel's own record of it.
pid_t parentOf(pid_t pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray text = stat.readAll();
    // "pid (name) state ppid ...": the name may hold spaces and brackets.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    return fields.size() > 1 ? pid_t(fields.at(1).toInt()) : -1;
}

// This test's reader child, if one runs now.
pid_t readerChild()
{
    const pid_t me = getpid();
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString &entry : entries) {
        bool isPid = false;
        const pid_t pid = pid_t(entry.toInt(&isPid));
        if (!isPid || parentOf(pid) != me)
            continue;
        QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(pid));
        if (cmdline.open(QIODevice::ReadOnly) && cmdline.readAll().contains("--read-workbook"))
            return pid;
    }
    return -1;
}

} // namespace

// The reader child killed from outside at a random moment, as the kernel's
// out-of-memory killer or a user's kill would: its caller never crashes,
// never hangs and never takes a part of a workbook for the whole. Each
// read is either the whole workbook or told as a reader that crashed.
class TestReaderKill : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void killedReaderNeverGivesAPart();
};

void TestReaderKill::killedReaderNeverGivesAPart()
{
    const QByteArray bytes = largeWorkbook();
    const WorkbookRead whole = InProcessWorkbookReader().read(bytes);
    QVERIFY(whole.ok());
    const ChildProcessWorkbookReader reader(ReaderChild(QStringLiteral(QUILLORY_EXECUTABLE)));

    // How long a read takes here, so that kills land all over it.
    QElapsedTimer clock;
    clock.start();
    QVERIFY(reader.read(bytes).ok());
    const int readMs = std::max<int>(1, int(clock.elapsed()));

    QRandomGenerator random(30);
    int killed = 0;
    int wholeReads = 0;
    for (int round = 0; round < Rounds; ++round) {
        const int delayMs = random.bounded(readMs + readMs / 4);
        std::atomic<bool> done { false };
        std::thread killer([&done, delayMs] {
            pid_t child = -1;
            while (!done && (child = readerChild()) < 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
            // Only while it is still this test's child: its number is not
            // someone else's yet.
            if (child > 0 && !done && parentOf(child) == getpid())
                ::kill(child, SIGKILL);
        });
        const WorkbookRead read = reader.read(bytes);
        done = true;
        killer.join();
        if (read.ok()) {
            ++wholeReads;
            QCOMPARE(read.sheets.size(), whole.sheets.size());
            QCOMPARE(read.sheets.first().rows, whole.sheets.first().rows);
        } else {
            ++killed;
            QVERIFY(read.sheets.isEmpty());
            QCOMPARE(read.error,
                QStringLiteral(
                    "The workbook could not be read: the reader crashed. Nothing was imported."));
        }
    }
    qInfo("%d of %d reads were killed, %d read whole (a read takes %d ms)", killed, Rounds,
        wholeReads, readMs);
    QVERIFY2(killed > 0, "no kill landed while the reader ran");
}

QTEST_GUILESS_MAIN(TestReaderKill)
#include "tst_readerkill.moc"

#include "core/documents/registerdocument.h"
#include "core/documents/safesave.h"
#include "core/model/aclass.h"
#include "support/sanitizers.h"
#include "support/testfiles.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

aClass withPupils(const QString &className, int count)
{
    aClass c;
    c.setClassName(className);
    c.setSessionStartDate(QDate(2026, 9, 1));
    c.setSessionStopDate(QDate(2027, 7, 16));
    for (int i = 0; i < count; ++i) {
        pupil p;
        p.setForename(QStringLiteral("Pupil"));
        p.setSurname(QStringLiteral("Number%1").arg(i + 1));
        p.setFullname(QStringLiteral("Pupil Number%1").arg(i + 1));
        p.setRegClass(QStringLiteral("%1A").arg(i % 6 + 1));
        c.appendPupil(p);
    }
    return c;
}

bool save(const QString &path, const aClass &c)
{
    QString error;
    return SafeSave::save(
        path, [&c](QIODevice *d) { return RegisterDocument::write(c, d); }, &error);
}

// A child process that saves the two documents in turn over path, for
// ever, beginning with documents[first]. It writes one byte to the pipe
// whose reading end is returned in *saves as each save ends.
pid_t startSaving(const QString &path, const aClass (&documents)[2], int first, int *saves)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return -1;
    const pid_t pid = fork();
    if (pid == 0) {
        close(pipeEnds[0]);
        for (int i = first;; i = 1 - i) {
            const char saved = 1;
            if (!save(path, documents[i]) || write(pipeEnds[1], &saved, 1) != 1)
                _exit(1);
        }
    }
    close(pipeEnds[1]);
    *saves = pipeEnds[0];
    return pid;
}

// Waits until the child has ended count saves.
bool waitForSaves(int saves, int count)
{
    char saved = 0;
    for (int i = 0; i < count; ++i) {
        if (read(saves, &saved, 1) != 1)
            return false;
    }
    return true;
}

} // namespace

// The sanitizers make every save and every start of a child several times
// slower.
constexpr int Rounds = Sanitizers::active ? 100 : 300;

class TestSaveKill : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void killedSaveLeavesAWholeDocument();
};

// A child process saves a small and a large document in turn over one path
// and is killed at a random moment of its first, second or third save; whatever the
// moment, the path reads as one of the two whole documents. The old
// contents are replaced by a rename, never overwritten, so no moment can
// show a torn file.
void TestSaveKill::killedSaveLeavesAWholeDocument()
{
    // On a memory file system where there is one, since forcing each save out
    // to a disk would make a few hundred saves take long; the rename that
    // makes a save whole or nothing is the same there.
    const QString shm = QStringLiteral("/dev/shm");
    QTemporaryDir dir(
        QFileInfo(shm).isWritable() ? shm + QStringLiteral("/tst_savekill-XXXXXX") : QString());
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("class.qld"));
    const aClass documents[2]
        = { withPupils(QStringLiteral("Small"), 3), withPupils(QStringLiteral("Large"), 300) };
    const QByteArray small = documentBytes(documents[0]);
    const QByteArray large = documentBytes(documents[1]);

    // The kills are spread over a save, however fast saves run here.
    QVERIFY(save(path, documents[0]));
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < 4; ++i)
        QVERIFY(save(path, documents[i % 2]));
    const qint64 oneSaveMicroseconds = qMax<qint64>(1, clock.nsecsElapsed() / 1000 / 4);

    QRandomGenerator random(15);
    int sawSmall = 0;
    int sawLarge = 0;
    for (int round = 0; round < Rounds; ++round) {
        // Killed within its first save, or after one or two whole ones.
        int saves = -1;
        const pid_t child = startSaving(path, documents, round % 2, &saves);
        QVERIFY2(child > 0, "the saving child did not start");
        const bool waited = waitForSaves(saves, int(random.bounded(3)));
        std::this_thread::sleep_for(std::chrono::microseconds(random.bounded(oneSaveMicroseconds)));
        kill(child, SIGKILL);
        close(saves);
        int status = 0;
        QCOMPARE(waitpid(child, &status, 0), child);
        QVERIFY2(
            waited && WIFSIGNALED(status), "the saving child stopped by itself: a save failed");

        aClass read;
        const ReadResult result = RegisterDocument::readFile(path, read);
        QVERIFY2(
            result.ok, qPrintable(QStringLiteral("round %1: %2").arg(round).arg(result.error)));
        const QByteArray found = documentBytes(read);
        QVERIFY2(found == small || found == large,
            qPrintable(QStringLiteral("round %1: a document of neither kind").arg(round)));
        (found == small ? sawSmall : sawLarge)++;
        // A kill leaves the temporary file of the save it cut short.
        for (const QString &left : QDir(dir.path()).entryList(QDir::Files | QDir::Hidden)) {
            if (left != QLatin1String("class.qld"))
                QFile::remove(dir.filePath(left));
        }
    }
    // Both must have been seen, or the kills never landed after a save.
    QVERIFY2(sawSmall > 0 && sawLarge > 0,
        qPrintable(QStringLiteral("small %1, large %2").arg(sawSmall).arg(sawLarge)));
}

QTEST_GUILESS_MAIN(TestSaveKill)
#include "tst_savekill.moc"

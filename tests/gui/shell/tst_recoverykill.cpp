#include "core/documents/recoveryscheduler.h"
#include "core/documents/recoverystore.h"
#include "support/appfixture.h"
#include "support/recoverysteps.h"
#include "support/sanitizers.h"
#include "support/testfiles.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <thread>

// The sanitizers make every start of a child several times slower.
constexpr int Rounds = Sanitizers::active ? 60 : 200;

// A run killed at any moment after its first copy leaves a copy that is
// whole and holds the document as it stood at its last copy or later, and
// the next start gives that document back.
class TestRecoveryKill : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void killedRunLeavesAWholeCopy();

private:
    // Runs the child until its first copy, kills it a random moment later
    // and returns the last step it reported copied, or -1.
    int killAfterACopy(const QString &folder, QRandomGenerator &random);
    void recoverInTheNextStart(const QString &folder, const RecoveryCopy &left);

    QTemporaryDir m_settings;
};

void TestRecoveryKill::initTestCase()
{
    QCoreApplication::setApplicationName(
        QStringLiteral("tst_recoverykill-%1").arg(QCoreApplication::applicationPid()));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
}

void TestRecoveryKill::cleanupTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).removeRecursively();
}

int TestRecoveryKill::killAfterACopy(const QString &folder, QRandomGenerator &random)
{
    QProcess child;
    child.setProgram(QStringLiteral(QUILLORY_RECOVERY_CHILD));
    child.setArguments({ folder });
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start();
    if (!child.waitForStarted(10000))
        return -1;
    QByteArray out;
    QElapsedTimer waited;
    waited.start();
    while (!out.contains("copied") && !waited.hasExpired(10000)
        && child.state() == QProcess::Running) {
        child.waitForReadyRead(100);
        out += child.readAllStandardOutput();
    }
    std::this_thread::sleep_for(std::chrono::microseconds(random.bounded(30000)));
    ::kill(pid_t(child.processId()), SIGKILL);
    child.waitForFinished(10000);
    out += child.readAllStandardOutput();
    if (child.exitStatus() != QProcess::CrashExit)
        qWarning("the child ended by itself: %s", out.constData());

    int last = -1;
    for (const QByteArray &line : out.split('\n')) {
        if (line.startsWith("copied "))
            last = line.mid(7).toInt();
    }
    return last;
}

void TestRecoveryKill::killedRunLeavesAWholeCopy()
{
    // On a memory file system where there is one: waiting for a disk a few
    // thousand times would be long, and the renames that keep a copy whole
    // are the same there.
    const QString shm = QStringLiteral("/dev/shm");
    QTemporaryDir dir(
        QFileInfo(shm).isWritable() ? shm + QStringLiteral("/tst_recoverykill-XXXXXX") : QString());
    QVERIFY(dir.isValid());
    QRandomGenerator random(21);
    int beyondReported = 0;
    RecoveryCopy left;
    QString leftIn;
    for (int round = 0; round < Rounds; ++round) {
        const QString folder = dir.filePath(QStringLiteral("round%1").arg(round));
        const int reported = killAfterACopy(folder, random);
        QVERIFY2(reported > 0, qPrintable(QStringLiteral("round %1: no copy reported").arg(round)));

        const RecoveryStore::Listing listing = RecoveryStore(folder).list();
        QVERIFY2(listing.damaged.isEmpty(),
            qPrintable(
                QStringLiteral("round %1: %2").arg(round).arg(listing.damaged.value(0).reason)));
        QCOMPARE(listing.copies.size(), 1);
        const RecoveryCopy &copy = listing.copies.first();
        QBuffer buffer;
        buffer.setData(copy.document);
        buffer.open(QIODevice::ReadOnly);
        aClass copied;
        QVERIFY(RegisterDocument::read(&buffer, QStringLiteral("copy"), copied).ok);
        const int step = recoveryStepOf(copied);
        QVERIFY2(step >= reported,
            qPrintable(QStringLiteral("round %1: copy of step %2, step %3 was copied")
                           .arg(round)
                           .arg(step)
                           .arg(reported)));
        QCOMPARE(copy.document, documentBytes(recoveryStep(step)));
        if (step > reported)
            ++beyondReported;
        if (round > 0)
            QDir(leftIn).removeRecursively();
        left = copy;
        leftIn = folder;
    }
    qInfo(
        "%d of %d kills came after a copy the child had not reported yet", beyondReported, Rounds);
    recoverInTheNextStart(leftIn, left);
}

// The next start offers the copy; Recover shows it, marked, and Save As
// writes exactly it.
void TestRecoveryKill::recoverInTheNextStart(const QString &folder, const RecoveryCopy &left)
{
    AppFixture f;
    f.start();
    const QString mine = RecoveryStore::defaultFolder();
    QDir(mine).removeRecursively();
    QVERIFY(QDir().mkpath(mine));
    for (const QString &name : QDir(folder).entryList(QDir::Files))
        QVERIFY(QFile::copy(QDir(folder).filePath(name), QDir(mine).filePath(name)));
    DialogService::queueButton(0);
    f.app->offerRecoveryCopies();

    QCOMPARE(f.dialogs().size(), 1);
    const aClass expected = recoveryStep(recoveryStepOf([&] {
        aClass c;
        QBuffer buffer;
        buffer.setData(left.document);
        buffer.open(QIODevice::ReadOnly);
        RegisterDocument::read(&buffer, QStringLiteral("copy"), c);
        return c;
    }()));
    QCOMPARE(f.window->ListBox1->rowCount(), expected.pupilCount());
    QCOMPARE(f.window->className->text(), expected.className());
    QVERIFY(f.window->isWindowModified());

    QTemporaryDir saved;
    const QString file = saved.filePath(QStringLiteral("Recovered.qld"));
    DialogService::queueFileName(file);
    f.window->nameEditField->setFocus();
    QTest::keyClick(f.window->nameEditField, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(contents(file), left.document);
    QVERIFY(!f.window->isWindowModified());
    f.app->recovery().finish();
    QCoreApplication::processEvents();
    QVERIFY(RecoveryStore(mine).list().copies.isEmpty());
    f.stop();
}

QTEST_MAIN(TestRecoveryKill)
#include "tst_recoverykill.moc"

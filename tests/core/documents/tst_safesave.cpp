/*
 * Tests SafeSave::save, which takes a path, a Writer that fills a QIODevice and returns whether it
 * succeeded, and a string that receives the error. Success must replace the whole file and leave
 * no other file in the folder. A failure must leave the old contents and report a reason that
 * names the file. The failures tested are a writer that returns false, a path through a plain
 * file, a read-only folder and writes cut short by a lowered file-size limit. SizeLimit scopes
 * that limit to a block.
 */
#include "core/documents/safesave.h"

#include "support/testfiles.h"

#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// Reports success only when one write took every byte.
SafeSave::Writer writing(const QByteArray &bytes)
{
    return [bytes](QIODevice *d) { return d->write(bytes) == bytes.size(); };
}

// Lowers this process's file-size limit while it lives. Only the soft limit
// moves, so it can be put back; SIGXFSZ is ignored so that a write past the
// limit fails with EFBIG instead of ending the test.
class SizeLimit
{
public:
    explicit SizeLimit(qint64 bytes)
    {
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit lowered = m_old;
        lowered.rlim_cur = rlim_t(bytes);
        setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~SizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }

private:
    // Limits as they were before the constructor, put back by the destructor.
    rlimit m_old {};
    // Previous SIGXFSZ handler, put back after the limit is restored.
    void (*m_oldHandler)(int) = nullptr;
};

} // namespace

class TestSafeSave : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void replacesWholeFile();
    void failedWriterLeavesOldFileAndNoTemporary();
    void unwritablePlaceReportsTheReason();
    void readOnlyFolderReportsTheReason();
    void writeCutShortBySizeLimitFails_data();
    void writeCutShortBySizeLimitFails();
};

void TestSafeSave::replacesWholeFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("class.qld"));
    // The old contents are longer than the new, so bytes left past "new" would show.
    putFile(path, "old contents that are longer");
    QString error;
    QVERIFY2(SafeSave::save(path, writing("new"), &error), qPrintable(error));
    QCOMPARE(contents(path), QByteArray("new"));
    // The saved file is the only one left in the folder.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

void TestSafeSave::failedWriterLeavesOldFileAndNoTemporary()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("class.qld"));
    putFile(path, "old");
    QString error;
    const bool saved = SafeSave::save(path, [](QIODevice *d) {
        // Part of the new contents goes out before the writer gives up.
        d->write("half of the new");
        return false;
    }, &error);
    QVERIFY(!saved);
    QVERIFY(error.contains(QStringLiteral("class.qld")));
    QCOMPARE(contents(path), QByteArray("old"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("class.qld")});
}

void TestSafeSave::unwritablePlaceReportsTheReason()
{
    QTemporaryDir dir;
    // A path through a regular file: no process, not even root, can write there.
    const QString notAFolder = dir.filePath(QStringLiteral("plain"));
    putFile(notAFolder, "x");
    QString error;
    // The parent of the target is a regular file, so no save there can succeed.
    QVERIFY(!SafeSave::save(notAFolder + QStringLiteral("/class.qld"), writing("new"), &error));
    QVERIFY(error.contains(QStringLiteral("class.qld")));
    // Longer than the message with an empty reason, so some reason text follows the file name.
    QVERIFY2(error.size() > QStringLiteral("“class.qld” could not be saved: .").size(), qPrintable(error));
    QCOMPARE(contents(notAFolder), QByteArray("x"));
}

void TestSafeSave::readOnlyFolderReportsTheReason()
{
    if (geteuid() == 0)
        QSKIP("root writes into read-only folders; the path-through-a-file case covers this run");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("class.qld"));
    putFile(path, "old");
    // Read and enter only, no write, so nothing can be created or renamed in the folder.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    QString error;
    const bool saved = SafeSave::save(path, writing("new"), &error);
    // Write permission is restored before any check, so the temporary directory can still be
    // deleted when a check fails.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY(!saved);
    QVERIFY(!error.isEmpty());
    QCOMPARE(contents(path), QByteArray("old"));
}

void TestSafeSave::writeCutShortBySizeLimitFails_data()
{
    // chunk is the size of each write; checksWrites says whether the writer gives up on a short
    // write.
    QTest::addColumn<int>("chunk");
    QTest::addColumn<bool>("checksWrites");
    // A file at its limit takes part of a write and reports no error; a
    // writer such as QPdfWriter never looks at what write() returns.
    QTest::newRow("one write, checked") << 100000 << true;
    QTest::newRow("one write, ignored") << 100000 << false;
    QTest::newRow("small writes, ignored") << 10 << false;
    QTest::newRow("writes of 64 KiB, ignored") << 65536 << false;
}

void TestSafeSave::writeCutShortBySizeLimitFails()
{
    QFETCH(int, chunk);
    QFETCH(bool, checksWrites);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("class.qld"));
    putFile(path, "old");
    const QByteArray whole(100000, 'n');
    QString error;
    bool saved = false;
    {
        // Soft limit of 99999 bytes, one short of the data; it ends with this block, before the
        // checks.
        const SizeLimit limit(whole.size() - 1);
        saved = SafeSave::save(path, [&](QIODevice *d) {
            for (qsizetype at = 0; at < whole.size(); at += chunk) {
                const QByteArray part = whole.mid(at, chunk);
                // With checksWrites false a short write is ignored and the writer returns true, so
                // save must find the failure by itself.
                if (d->write(part) != part.size() && checksWrites)
                    return false;
            }
            return true;
        }, &error);
    }
    QVERIFY(!saved);
    QVERIFY2(error.contains(QStringLiteral("“class.qld”")), qPrintable(error));
    // The system's message for EFBIG must be part of the error.
    QVERIFY2(error.contains(QStringLiteral("File too large")), qPrintable(error));
    QCOMPARE(contents(path), QByteArray("old"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("class.qld")});
}

// No GUI application is needed, so QtTest starts a core application only.
QTEST_GUILESS_MAIN(TestSafeSave)
#include "tst_safesave.moc"

#include "core/documents/safesave.h"

#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

namespace {

void putFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

QByteArray contents(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

SafeSave::Writer writing(const QByteArray &bytes)
{
    return [bytes](QIODevice *d) { return d->write(bytes) == bytes.size(); };
}

} // namespace

class TestSafeSave : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void replacesWholeFile();
    void failedWriterLeavesOldFileAndNoTemporary();
    void unwritablePlaceReportsTheReason();
    void readOnlyFolderReportsTheReason();
};

void TestSafeSave::replacesWholeFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("class.qld"));
    putFile(path, "old contents that are longer");
    QString error;
    QVERIFY2(SafeSave::save(path, writing("new"), &error), qPrintable(error));
    QCOMPARE(contents(path), QByteArray("new"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

void TestSafeSave::failedWriterLeavesOldFileAndNoTemporary()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("class.qld"));
    putFile(path, "old");
    QString error;
    const bool saved = SafeSave::save(path, [](QIODevice *d) {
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
    QVERIFY(!SafeSave::save(notAFolder + QStringLiteral("/class.qld"), writing("new"), &error));
    QVERIFY(error.contains(QStringLiteral("class.qld")));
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
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    QString error;
    const bool saved = SafeSave::save(path, writing("new"), &error);
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY(!saved);
    QVERIFY(!error.isEmpty());
    QCOMPARE(contents(path), QByteArray("old"));
}

QTEST_GUILESS_MAIN(TestSafeSave)
#include "tst_safesave.moc"

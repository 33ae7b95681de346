/*
 * Tests RecoveryStore, which keeps each recovery copy as a pair of files in one folder: a
 * ".record" file and a numbered ".qld" document. Each test builds a class with classOf, wraps it
 * into a RecoveryCopy with copyOf and writes it with store.write. It then checks what store.list()
 * returns, which files the folder holds, or what remove, moveAside and removeUnfinishedWrites did
 * to them. init gives every test a fresh temporary directory and only names a "recovery" folder
 * inside it, leaving the store to make that folder.
 */
#include "core/documents/recoverystore.h"
#include "core/model/aclass.h"
#include "support/testfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

#include <unistd.h>

namespace {

// Surnames are numbered by position, so classes with different pupil counts give different
// document bytes, and the tests tell documents apart by those bytes.
aClass classOf(const QString &name, int pupils)
{
    aClass c;
    c.setClassName(name);
    for (int i = 0; i < pupils; ++i) {
        pupil p;
        p.setForename(QStringLiteral("Ann"));
        p.setSurname(QStringLiteral("Quill%1").arg(i));
        p.setFullname(QStringLiteral("Ann Quill%1").arg(i));
        c.appendPupil(p);
    }
    return c;
}

// madeAt carries 250 ms, so a listed copy's madeAt compares equal only if the store keeps
// milliseconds. Size and modification time are taken from the file as it is now, in UTC. An
// untitled copy (empty file) leaves both at their defaults.
RecoveryCopy copyOf(const QString &id, const aClass &c, const QString &file = QString())
{
    RecoveryCopy copy;
    copy.id = id;
    copy.file = file;
    copy.madeAt = QDateTime(QDate(2026, 12, 14), QTime(9, 30, 15, 250), Qt::UTC);
    copy.document = documentBytes(c);
    if (!file.isEmpty()) {
        const QFileInfo info(file);
        copy.fileSize = info.size();
        copy.fileModified = info.lastModified().toUTC();
    }
    return copy;
}

// Hidden entries are included so dot-files the store leaves would show up. Sorting by name makes
// comparisons with literal lists independent of directory order.
QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

} // namespace

// QtTest runs init before every slot below, so each test starts with an empty folder.
class TestRecoveryStore : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void writtenCopyReadsBack();
    void rewriteKeepsOneDocument();
    void removeLeavesNothing();
    void damagedCopyIsMovedAside_data();
    void damagedCopyIsMovedAside();
    void unfinishedWriteIsNotACopy();
    void fileChangedOnDisk_data();
    void fileChangedOnDisk();
    void anotherUsersFolderIsNotRead();

private:
    // Held by pointer so init can replace it, which deletes the previous test's directory and
    // everything in it.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_folder;
};

void TestRecoveryStore::init()
{
    // The earlier directory, if any, is removed here as the old pointer is released.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // Only the path is built; nothing exists there until the store writes.
    m_folder = m_dir->filePath(QStringLiteral("recovery"));
}

// Two copies, one of a file and one untitled, come back whole and in the
// order they were made, from a folder only the user can enter.
void TestRecoveryStore::writtenCopyReadsBack()
{
    // The file is on disk before copyOf runs, so the copy records its real size and modification
    // time.
    const QString file = m_dir->filePath(QStringLiteral("Physics 5.qld"));
    putFile(file, documentBytes(classOf(QStringLiteral("Physics 5"), 1)));
    const RecoveryStore store(m_folder);
    RecoveryCopy later = copyOf(QStringLiteral("b"), classOf(QStringLiteral("Physics 5"), 3), file);
    RecoveryCopy earlier = copyOf(QStringLiteral("a-2"), classOf(QStringLiteral("Untitled"), 2));
    // The copy made a minute later is written first, so a listing in write order would put it
    // first and fail.
    later.madeAt = earlier.madeAt.addSecs(60);
    QString error;
    QVERIFY2(store.write(later, &error), qPrintable(error));
    QVERIFY2(store.write(earlier, &error), qPrintable(error));

    // Masking with owner and others together ignores special bits, so the folder must have exactly
    // owner read, write and execute and no bit for group or others.
    const QFile::Permissions owner = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup
        | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    QCOMPARE(QFile::permissions(m_folder) & (owner | others), owner);
    const RecoveryStore::Listing listing = store.list();
    QVERIFY(listing.damaged.isEmpty());
    QCOMPARE(listing.copies.size(), 2);
    const RecoveryCopy &first = listing.copies.at(0);
    const RecoveryCopy &second = listing.copies.at(1);
    QCOMPARE(first.id, QStringLiteral("a-2"));
    QVERIFY(first.file.isEmpty());
    QCOMPARE(first.document, earlier.document);
    QCOMPARE(second.id, QStringLiteral("b"));
    QCOMPARE(second.file, file);
    QCOMPARE(second.document, later.document);
    QCOMPARE(second.madeAt, later.madeAt);
    QCOMPARE(second.fileSize, later.fileSize);
    QCOMPARE(second.fileModified, later.fileModified);
}

void TestRecoveryStore::rewriteKeepsOneDocument()
{
    const RecoveryStore store(m_folder);
    QString error;
    // Three rewrites of the same id; after them the fourth write is expected to name its document
    // run.4.qld, as the final folder check shows.
    for (int pupils = 1; pupils <= 3; ++pupils)
        QVERIFY(store.write(
            copyOf(QStringLiteral("run"), classOf(QStringLiteral("X"), pupils)), &error));
    // Documents left by writes cut short between their two steps, one of
    // them under the name the next write takes.
    putFile(QDir(m_folder).filePath(QStringLiteral("run.9.qld")), "torn");
    // Planted where the fourth write goes, so that write must replace this torn content rather
    // than keep it.
    putFile(QDir(m_folder).filePath(QStringLiteral("run.4.qld")), "torn");
    QVERIFY(store.write(copyOf(QStringLiteral("run"), classOf(QStringLiteral("X"), 4)), &error));

    const RecoveryStore::Listing listing = store.list();
    // Exactly one copy, holding the four-pupil document from the last write, not the torn bytes.
    QCOMPARE(listing.copies.size(), 1);
    QCOMPARE(listing.copies.first().document, documentBytes(classOf(QStringLiteral("X"), 4)));
    // Only the last document and its record are left; the stale run.9.qld and the earlier
    // documents are gone by the time of the listing.
    QCOMPARE(filesIn(m_folder),
        QStringList({ QStringLiteral("run.4.qld"), QStringLiteral("run.record") }));
}

void TestRecoveryStore::removeLeavesNothing()
{
    const RecoveryStore store(m_folder);
    QString error;
    QVERIFY(store.write(copyOf(QStringLiteral("one"), classOf(QStringLiteral("X"), 1)), &error));
    QVERIFY(store.write(copyOf(QStringLiteral("two"), classOf(QStringLiteral("Y"), 1)), &error));
    // Both files of "one" go; "two" keeps its pair untouched.
    store.remove(QStringLiteral("one"));
    QCOMPARE(filesIn(m_folder),
        QStringList({ QStringLiteral("two.1.qld"), QStringLiteral("two.record") }));
    QCOMPARE(store.list().copies.size(), 1);
}

// Each damage is found when the copy is read; the copy is then renamed, not
// removed, and never listed again.
void TestRecoveryStore::damagedCopyIsMovedAside_data()
{
    // file names which file in the folder to spoil, or "" for none; bytes is what goes there,
    // empty meaning delete it; reason is a fragment the damaged entry's reason must contain.
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");

    // The record is replaced by text that is not JSON at all.
    QTest::newRow("record not JSON")
        << "c.record" << QByteArray("{ not json") << "not one that Quillory writes";
    // Valid JSON whose format field names something else.
    QTest::newRow("foreign record")
        << "c.record" << QByteArray(R"({"format": "something else", "version": 1})")
        << "not one that Quillory writes";
    // The right format with version 7, which the store takes as another version.
    QTest::newRow("other version")
        << "c.record"
        << QByteArray(
               R"({"format": "Quillory recovery copy", "version": 7, "document": "c.1.qld"})")
        << "another version";
    // Empty bytes with a file name mean the document is deleted after the write.
    QTest::newRow("document missing") << "c.1.qld" << QByteArray() << "document is missing";
    // The document is overwritten after the write, so its bytes no longer match what the record
    // says about it.
    QTest::newRow("document changed")
        << "c.1.qld" << QByteArray("garbage") << "not the one its record describes";
    // Described by its record, but no register document.
    QTest::newRow("not a document") << "" << QByteArray("\0\0\0\5short") << "c.1.qld";
}

void TestRecoveryStore::damagedCopyIsMovedAside()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    const RecoveryStore store(m_folder);
    QString error;
    RecoveryCopy copy = copyOf(QStringLiteral("c"), classOf(QStringLiteral("X"), 2));
    // With no file to spoil, the bad bytes become the copy's own document, so the record describes
    // them faithfully and only reading them as a register document can fail; the expected reason
    // is then just the document's name.
    if (file.isEmpty())
        copy.document = bytes;
    // Every row writes successfully; the damage is done afterwards.
    QVERIFY(store.write(copy, &error));
    const QString path = QDir(m_folder).filePath(file);
    if (!file.isEmpty() && bytes.isEmpty())
        QVERIFY(QFile::remove(path));
    else if (!file.isEmpty())
        putFile(path, bytes);

    const RecoveryStore::Listing listing = store.list();
    // A damaged copy is reported only under damaged, never among the copies.
    QVERIFY(listing.copies.isEmpty());
    QCOMPARE(listing.damaged.size(), 1);
    QCOMPARE(listing.damaged.first().id, QStringLiteral("c"));
    QVERIFY2(listing.damaged.first().reason.contains(reason),
        qPrintable(listing.damaged.first().reason));

    // Tidying before moving aside must not take the damaged copy's document.
    store.removeUnfinishedWrites();
    // Snapshot taken after tidying, so moveAside must account for every file still there, the
    // document included.
    const QStringList before = filesIn(m_folder);
    const QStringList moved = store.moveAside(QStringLiteral("c"));
    // One returned entry per file of the copy: two, or one when the document was deleted.
    QCOMPARE(moved.size(), before.size());
    QStringList expected;
    for (const QString &name : before)
        expected.append(name + QStringLiteral(".damaged"));
    // Appending the same suffix keeps name order, so the sorted folder must equal the snapshot
    // with ".damaged" on each name.
    QCOMPARE(filesIn(m_folder), expected);
    // Renamed files are no longer seen as a copy, whole or damaged.
    QVERIFY(store.list().damaged.isEmpty());
}

// A document whose record never came is an unfinished first write: not a
// copy, nor a damaged one, and tidied away.
void TestRecoveryStore::unfinishedWriteIsNotACopy()
{
    const RecoveryStore store(m_folder);
    QString error;
    QVERIFY(store.write(copyOf(QStringLiteral("kept"), classOf(QStringLiteral("X"), 1)), &error));
    // A document with no "cut.record" beside it.
    putFile(QDir(m_folder).filePath(QStringLiteral("cut.1.qld")),
        documentBytes(classOf(QStringLiteral("Y"), 1)));
    // A file whose name is not in the store's pattern.
    putFile(QDir(m_folder).filePath(QStringLiteral("notes.txt")), "the teacher's");

    const RecoveryStore::Listing listing = store.list();
    // Listing skips both planted files and sees only "kept".
    QCOMPARE(listing.copies.size(), 1);
    QVERIFY(listing.damaged.isEmpty());
    // Removes cut.1.qld only; notes.txt is kept because it does not look like a store file.
    store.removeUnfinishedWrites();
    QCOMPARE(filesIn(m_folder),
        QStringList({ QStringLiteral("kept.1.qld"), QStringLiteral("kept.record"),
            QStringLiteral("notes.txt") }));
}

void TestRecoveryStore::fileChangedOnDisk_data()
{
    // change says what happens to the saved file after the copy records it; changed is what
    // fileChangedOnDisk must return.
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("changed");

    // The file stays as it was when the copy was made.
    QTest::newRow("as saved") << "none" << false;
    // A copy with no file never counts as changed, although the file on disk exists.
    QTest::newRow("untitled") << "untitled" << false;
    // Appending makes the size differ from the recorded one.
    QTest::newRow("longer") << "append" << true;
    // Same size, but the modification time is moved 5 seconds past the recorded one.
    QTest::newRow("same size, later") << "touch" << true;
    // A file that is gone counts as changed.
    QTest::newRow("deleted") << "delete" << true;
}

void TestRecoveryStore::fileChangedOnDisk()
{
    QFETCH(QString, change);
    QFETCH(bool, changed);
    const QString file = m_dir->filePath(QStringLiteral("class.qld"));
    putFile(file, "saved bytes");
    // copyOf reads size and time here, so every change below comes after the copy.
    RecoveryCopy copy = copyOf(QStringLiteral("c"), classOf(QStringLiteral("X"), 1),
        change == QLatin1String("untitled") ? QString() : file);
    QFile f(file);
    if (change == QLatin1String("append")) {
        QVERIFY(f.open(QIODevice::Append));
        f.write("more");
        f.close();
    } else if (change == QLatin1String("touch")) {
        // setFileTime needs an open file; ReadWrite opens it without truncating, so the size stays
        // as recorded.
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(copy.fileModified.addSecs(5), QFileDevice::FileModificationTime));
        f.close();
    } else if (change == QLatin1String("delete")) {
        QVERIFY(f.remove());
    }
    // The copy compares its recorded size and time with the file as it now is on disk.
    QCOMPARE(copy.fileChangedOnDisk(), changed);
}

// Copies planted in a folder that another account owns are never offered:
// they could be anyone's.
void TestRecoveryStore::anotherUsersFolderIsNotRead()
{
    // Only root can give a folder to another account.
    if (::getuid() != 0)
        QSKIP("giving a folder to another account takes root");
    const RecoveryStore store(m_folder);
    QString error;
    QVERIFY(
        store.write(copyOf(QStringLiteral("planted"), classOf(QStringLiteral("X"), 1)), &error));
    // Before the hand-over the planted copy is listed, so the empty listing afterwards comes from
    // the owner check alone.
    QCOMPARE(store.list().copies.size(), 1);
    // Gives the folder, with its owner-only permissions unchanged, to another user and group.
    QCOMPARE(::chown(QFile::encodeName(m_folder).constData(), 65534, 65534), 0);
    QVERIFY(store.list().copies.isEmpty());
}

// No GUI application is needed, so QtTest starts a core application only.
QTEST_GUILESS_MAIN(TestRecoveryStore)
#include "tst_recoverystore.moc"

/*
 * Keeps recovery copies as file pairs in one folder: a document id.N.qld and a JSON record
 * id.record that names it. write makes the folder private, writes the next numbered document, then
 * the record with its size and SHA-256, and only then deletes the id's other documents. read
 * trusts a copy only after the record's format, version, document name, size, checksum and a full
 * RegisterDocument parse all pass. list reads every record in a folder the user owns, and
 * removeUnfinishedWrites deletes documents that no readable record names.
 */
#include "core/documents/recoverystore.h"

#include "core/documents/registerdocument.h"
#include "core/documents/safesave.h"
#include "core/model/aclass.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QSet>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// read checks both values: another format text is reported as not Quillory's record, and another
// version as made by another version.
const QString Format = QStringLiteral("Quillory recovery copy");
constexpr int Version = 1;
// A record is a few hundred bytes; anything far larger is not one.
constexpr qint64 LargestRecord = 64 * 1024;

// Lowercase hex of the SHA-256, 64 characters, stored as documentSha256 and compared as text in
// read.
QString checksum(const QByteArray &bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

// An invalid time is stored as an empty text, which fromIsoText turns back into a null QDateTime.
QString isoText(const QDateTime &when)
{
    return when.isValid() ? when.toUTC().toString(Qt::ISODateWithMs) : QString();
}

QDateTime fromIsoText(const QString &text)
{
    return text.isEmpty() ? QDateTime() : QDateTime::fromString(text, Qt::ISODateWithMs);
}

// The writer succeeds only when the device takes the whole byte count in one write.
bool writeBytes(const QString &path, const QByteArray &bytes, QString *error)
{
    return SafeSave::save(
        path, [&bytes](QIODevice *device) { return device->write(bytes) == bytes.size(); }, error);
}

// The id of a document file id.N.qld, or empty for another file.
QString idOfDocument(const QString &fileName)
{
    // "abc.3.qld" splits into three parts and gives "abc"; "x.qld" gives two parts and an id with
    // a dot gives more than three, so both give empty.
    if (!fileName.endsWith(QLatin1String(".qld")))
        return QString();
    const QStringList parts = fileName.split(QLatin1Char('.'));
    return parts.size() == 3 ? parts.first() : QString();
}

// Why a folder cannot be made: the system's reason for the first missing
// part of its path, or the part that is a file.
QString whyNotMade(const QString &folder)
{
    // Climbs to the topmost part that does not exist: for /a/b/c with only /a present, missing
    // ends as /a/b and parent as /a.
    QFileInfo missing(QDir::cleanPath(QFileInfo(folder).absoluteFilePath()));
    QFileInfo parent(missing.absolutePath());
    while (!parent.exists() && !parent.isRoot()) {
        missing = parent;
        parent = QFileInfo(missing.absolutePath());
    }
    // The folder itself, when the loop never ran, or the existing parent may be a plain file.
    for (const QFileInfo &part : { missing, parent }) {
        if (part.exists() && !part.isDir())
            return QCoreApplication::translate("RecoveryStore", "“%1” is a file, not a folder")
                .arg(QDir::toNativeSeparators(part.absoluteFilePath()));
    }
    // Making the missing part is tried only to get the system's errno for it.
    const QByteArray path = QFile::encodeName(missing.absoluteFilePath());
    if (::mkdir(path.constData(), 0700) == 0) {
        // Made after all (the cause went away meanwhile): nothing to tell.
        ::rmdir(path.constData());
        return QCoreApplication::translate("RecoveryStore", "the folder could not be made");
    }
    return qt_error_string(errno);
}

// The second dot-separated section as a number: "abc.3.qld" gives 3, and an empty name gives 0, so
// a copy's first document is id.1.qld.
int sequenceOf(const QString &documentName)
{
    return documentName.section(QLatin1Char('.'), 1, 1).toInt();
}

} // namespace

bool RecoveryCopy::fileChangedOnDisk() const
{
    if (file.isEmpty())
        return false;
    const QFileInfo info(file);
    if (!info.exists())
        return true;
    // A fileSize of -1 never equals an existing file's size, so an unknown size counts as changed.
    return info.size() != fileSize || info.lastModified().toUTC() != fileModified.toUTC();
}

RecoveryStore::RecoveryStore(const QString &folder)
    : m_folder(folder)
{
}

QString RecoveryStore::defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
        + QStringLiteral("/recovery");
}

// The time keeps ids in the order the runs began; the process id and a
// random part keep two runs of the same millisecond apart. No dot: the
// document files are named id.N.qld.
QString RecoveryStore::newId()
{
    // The random part is below 2^20 and padded with zeros to six hex digits, so its width is
    // always the same.
    return QStringLiteral("%1-%2-%3")
        .arg(QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz")))
        .arg(QCoreApplication::applicationPid())
        .arg(QRandomGenerator::global()->bounded(1 << 20), 6, 16, QLatin1Char('0'));
}

bool RecoveryStore::makeFolder(QString *error) const
{
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(m_folder)) {
        //: %1 is a folder, %2 the system's reason, such as "Permission denied".
        *error
            = QCoreApplication::translate("RecoveryStore", "The folder “%1” could not be made: %2.")
                  .arg(QDir::toNativeSeparators(m_folder), whyNotMade(m_folder));
        return false;
    }
    // The copies are the teacher's pupils' names: no other account reads
    // them. The owner's own rights stay as they are: a folder the owner
    // made read-only is told as such, not quietly opened again.
    const QFileDevice::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup
        | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    const QFileDevice::Permissions now = QFileInfo(m_folder).permissions();
    // Clears only the group and other bits: 0755 becomes 0700. Nothing is changed when none of
    // those bits is set.
    if ((now & others) && !QFile::setPermissions(m_folder, now & ~others)) {
        *error = QCoreApplication::translate(
            "RecoveryStore", "The folder “%1” could not be made private.")
                     .arg(QDir::toNativeSeparators(m_folder));
        return false;
    }
    return true;
}

bool RecoveryStore::isOwnFolder() const
{
    const QFileInfo info(m_folder);
    // list and removeUnfinishedWrites check this, so a folder owned by another account is neither
    // read nor cleaned.
    return info.isDir() && info.ownerId() == ::getuid();
}

QString RecoveryStore::recordPath(const QString &id) const
{
    return QDir(m_folder).filePath(id + QLatin1String(RecordSuffix));
}

QStringList RecoveryStore::documentsOf(const QString &id) const
{
    // The pattern needs a dot right after the id, so id "a" does not match "ab.1.qld".
    return QDir(m_folder).entryList({ id + QStringLiteral(".*.qld") }, QDir::Files);
}

// The document the copy's record names now, or empty.
QString RecoveryStore::namedDocument(const QString &id) const
{
    // Empty when the record is missing, unreadable, not a JSON object or has no document. At most
    // LargestRecord bytes are read.
    QFile file(recordPath(id));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    const QJsonObject record = QJsonDocument::fromJson(file.read(LargestRecord)).object();
    return record.value(QStringLiteral("document")).toString();
}

bool RecoveryStore::write(const RecoveryCopy &copy, QString *error) const
{
    if (!makeFolder(error))
        return false;
    const QString previous = namedDocument(copy.id);
    // One past the number the record now names: id.3.qld becomes id.4.qld, so the new document
    // never overwrites the one the current record still points at.
    const QString documentName
        = QStringLiteral("%1.%2.qld").arg(copy.id).arg(sequenceOf(previous) + 1);
    if (!writeBytes(QDir(m_folder).filePath(documentName), copy.document, error))
        return false;

    QJsonObject record;
    record.insert(QStringLiteral("format"), Format);
    record.insert(QStringLiteral("version"), Version);
    record.insert(QStringLiteral("document"), documentName);
    record.insert(QStringLiteral("documentSize"), copy.document.size());
    record.insert(QStringLiteral("documentSha256"), checksum(copy.document));
    record.insert(QStringLiteral("file"), copy.file);
    record.insert(QStringLiteral("madeAt"), isoText(copy.madeAt));
    record.insert(QStringLiteral("fileSize"), copy.fileSize);
    record.insert(QStringLiteral("fileModified"), isoText(copy.fileModified));
    // Only after this step does the record name the new document. A failure before it leaves the
    // old record and its document as they were.
    if (!writeBytes(recordPath(copy.id), QJsonDocument(record).toJson(), error))
        return false;

    // Older documents of this copy, and any left by a write cut short.
    for (const QString &name : documentsOf(copy.id)) {
        if (name != documentName)
            QFile::remove(QDir(m_folder).filePath(name));
    }
    return true;
}

void RecoveryStore::remove(const QString &id) const
{
    // The record goes first: once it is gone, any documents left behind are unfinished writes that
    // removeUnfinishedWrites clears.
    QFile::remove(recordPath(id));
    for (const QString &name : documentsOf(id))
        QFile::remove(QDir(m_folder).filePath(name));
}

bool RecoveryStore::read(const QString &id, RecoveryCopy *copy, QString *reason) const
{
    QFile file(recordPath(id));
    if (!file.open(QIODevice::ReadOnly)) {
        //: %1 is the system's own reason, such as "Permission denied".
        *reason = QCoreApplication::translate("RecoveryStore", "Its record cannot be read: %1.")
                      .arg(file.errorString());
        return false;
    }
    QJsonParseError parsed;
    const QJsonDocument json = QJsonDocument::fromJson(file.read(LargestRecord), &parsed);
    const QJsonObject record = json.object();
    // A parse error, a non-object or a wrong format text all give the same reason.
    if (parsed.error != QJsonParseError::NoError || !json.isObject()
        || record.value(QStringLiteral("format")).toString() != Format) {
        *reason = QCoreApplication::translate(
            "RecoveryStore", "Its record is not one that Quillory writes.");
        return false;
    }
    if (record.value(QStringLiteral("version")).toInt() != Version) {
        *reason = QCoreApplication::translate(
            "RecoveryStore", "It was made by another version of Quillory.");
        return false;
    }
    const QString documentName = record.value(QStringLiteral("document")).toString();
    // The name must be id.N.qld for this very id, so a record cannot point at another copy's
    // document or at any other path.
    if (idOfDocument(documentName) != id) {
        *reason = QCoreApplication::translate(
            "RecoveryStore", "Its record names no document of its own.");
        return false;
    }
    QFile document(QDir(m_folder).filePath(documentName));
    if (!document.open(QIODevice::ReadOnly)) {
        *reason = QCoreApplication::translate("RecoveryStore", "Its document is missing.");
        return false;
    }
    const QByteArray bytes = document.readAll();
    // A missing documentSize reads as -1, which no byte count equals.
    if (bytes.size() != record.value(QStringLiteral("documentSize")).toInteger(-1)
        || checksum(bytes) != record.value(QStringLiteral("documentSha256")).toString()) {
        *reason = QCoreApplication::translate(
            "RecoveryStore", "Its document is not the one its record describes.");
        return false;
    }
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    aClass check;
    // The bytes are parsed into a throwaway class only to prove they read. The copy keeps the
    // bytes themselves.
    const ReadResult result = RegisterDocument::read(&buffer, documentName, check);
    if (!result.ok) {
        *reason = result.error;
        return false;
    }

    // copy is filled only after every check has passed. On any failure it is left untouched.
    copy->id = id;
    copy->file = record.value(QStringLiteral("file")).toString();
    copy->madeAt = fromIsoText(record.value(QStringLiteral("madeAt")).toString());
    copy->fileSize = record.value(QStringLiteral("fileSize")).toInteger(-1);
    copy->fileModified = fromIsoText(record.value(QStringLiteral("fileModified")).toString());
    copy->document = bytes;
    return true;
}

RecoveryStore::Listing RecoveryStore::list() const
{
    Listing listing;
    if (!isOwnFolder())
        return listing;
    // Records are taken in name order, and the stable sort keeps that order among copies with the
    // same madeAt.
    const QStringList records = QDir(m_folder).entryList(
        { QStringLiteral("*") + QLatin1String(RecordSuffix) }, QDir::Files, QDir::Name);
    for (const QString &name : records) {
        // Chopping ".record" (seven characters) leaves the id.
        const QString id = name.chopped(int(qstrlen(RecordSuffix)));
        RecoveryCopy copy;
        QString reason;
        if (read(id, &copy, &reason))
            listing.copies.append(copy);
        else
            listing.damaged.append({ id, reason });
    }
    std::stable_sort(listing.copies.begin(), listing.copies.end(),
        [](const RecoveryCopy &a, const RecoveryCopy &b) { return a.madeAt < b.madeAt; });
    return listing;
}

QStringList RecoveryStore::moveAside(const QString &id) const
{
    QStringList moved;
    QStringList names = documentsOf(id);
    // The record is renamed before the documents.
    names.prepend(id + QLatin1String(RecordSuffix));
    for (const QString &name : names) {
        const QString from = QDir(m_folder).filePath(name);
        if (!QFileInfo::exists(from))
            continue;
        QString to = from + QLatin1String(DamagedSuffix);
        // When name.damaged already exists, name.2.damaged, name.3.damaged and so on are tried, so
        // earlier damaged files are kept.
        for (int n = 2; QFileInfo::exists(to); ++n)
            to = from + QStringLiteral(".%1").arg(n) + QLatin1String(DamagedSuffix);
        // Failed renames are left out of the returned paths.
        if (QFile::rename(from, to))
            moved.append(to);
    }
    return moved;
}

void RecoveryStore::removeUnfinishedWrites() const
{
    if (!isOwnFolder())
        return;
    const QDir dir(m_folder);
    for (const QString &name : dir.entryList({ QStringLiteral("*.qld") }, QDir::Files)) {
        const QString id = idOfDocument(name);
        if (id.isEmpty())
            continue;
        const QString named = namedDocument(id);
        // A record that cannot be read is a damaged copy, whose document is
        // moved aside with it, never removed.
        if (named.isEmpty() && QFileInfo::exists(recordPath(id)))
            continue;
        // This also covers an id with no record at all: named is empty and differs from any file
        // name, so the document is removed.
        if (named != name)
            QFile::remove(dir.filePath(name));
    }
}

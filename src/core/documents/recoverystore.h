#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// What a recovery copy knows of the document it was made from.
struct RecoveryCopy {
    QString id;
    // The document's file as an absolute path; empty for an untitled one.
    QString file;
    QDateTime madeAt;
    // The file as it was when the document was last read or saved, so that
    // a change made to it since can be told; -1 and null when unknown.
    qint64 fileSize = -1;
    QDateTime fileModified;
    // The whole document in the register document format.
    QByteArray document;

    // The file is no longer as the document last saw it: changed, moved or
    // deleted. False for an untitled document.
    bool fileChangedOnDisk() const;
};

// A recovery copy that could not be read back, and why.
struct DamagedRecoveryCopy {
    QString id;
    QString reason;
};

// The folder of recovery copies: one copy per document that has unsaved
// changes in a run, kept until the changes are saved or dropped.
//
// A copy is two files: the document (id.N.qld) and a record (id.record)
// that names it with its size and checksum. Each is replaced whole through
// SafeSave, the document under a new name first and then the record that
// names it, and only then the older document is removed. So at every
// moment the record names a whole document that is on the disk: a process
// killed between the steps leaves the previous copy, never half of one.
// A document that no record names is such an unfinished write, not a copy.
class RecoveryStore {
public:
    explicit RecoveryStore(const QString &folder);

    // The user's own data folder: ~/.local/share/Quillory/recovery.
    static QString defaultFolder();
    // A new id, unique among the runs of this user.
    static QString newId();

    QString folder() const { return m_folder; }

    // Makes the folder if need be, readable by its owner alone.
    bool makeFolder(QString *error) const;

    // Replaces the copy id with document and copy's other fields.
    bool write(const RecoveryCopy &copy, QString *error) const;
    // Removes copy id, record first, so that a removal cut short leaves no
    // record without its document.
    void remove(const QString &id) const;

    struct Listing {
        QList<RecoveryCopy> copies;
        QList<DamagedRecoveryCopy> damaged;
    };
    // Every copy in the folder, oldest first, each read and checked whole.
    // A folder that is not the user's own is not read at all.
    Listing list() const;
    // The copy id, read and checked; on failure reason says why.
    bool read(const QString &id, RecoveryCopy *copy, QString *reason) const;

    // Renames the files of a damaged copy to *.damaged, where they are
    // kept but never offered again. Returns the new paths.
    QStringList moveAside(const QString &id) const;
    // Removes documents that no record names: writes cut short.
    void removeUnfinishedWrites() const;

    static constexpr const char *RecordSuffix = ".record";
    static constexpr const char *DamagedSuffix = ".damaged";

private:
    QString recordPath(const QString &id) const;
    QString namedDocument(const QString &id) const;
    QStringList documentsOf(const QString &id) const;
    bool isOwnFolder() const;

    QString m_folder;
};

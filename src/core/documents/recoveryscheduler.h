#pragma once

#include "core/documents/recoverystore.h"
#include "core/model/aclass.h"

#include <QByteArray>
#include <QDateTime>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QString>
#include <QThreadPool>
#include <QTimer>

#include <optional>

class ClassDocument;

// Keeps a recovery copy of the document while it has unsaved changes, so
// that a run that ends without a word (a crash, a kill, a flat battery)
// loses at most the last moments of work.
//
// A copy is written a short moment after the changes stop, and while the
// teacher keeps typing, at the latest a few seconds after the first change
// that is not in the copy yet, but never twice within a second. The copy
// is the document as it stands.
//
// Only the document's record is copied on the event loop: putting the document into
// bytes and the disk work (with its wait for the data to reach the disk)
// run on a thread of its own, one task after another, so a write and a
// later removal happen in that order.
class RecoveryScheduler : public QObject {
    Q_OBJECT

public:
    struct Timing {
        // Quiet after the last change before the copy is written.
        int quietMs = 2000;
        // Never two copies closer together than this.
        int shortestGapMs = 1000;
        // Longest time a change waits while changes keep coming.
        int longestWaitMs = 10000;
    };
    RecoveryScheduler(
        ClassDocument &document, const RecoveryStore &store, QObject *parent = nullptr);
    // Waits for the disk work already handed on.
    ~RecoveryScheduler() override;

    void setTiming(const Timing &timing) { m_timing = timing; }
    // Off removes the copy and writes no other.
    void setEnabled(bool on);
    bool isEnabled() const { return m_enabled; }

    QString copyId() const { return m_id; }
    // A recovered copy now holds this run's document: it is kept up to
    // date and removed in its turn, under its own id.
    void adopt(const RecoveryCopy &copy);
    // The changes are saved or dropped: the copy goes.
    void discard();

    // A copy is due: changes are waiting for the timer.
    bool isWaiting() const { return m_timer.isActive(); }
    // When each copy was handed to the disk, in milliseconds of this
    // scheduler's clock.
    QList<qint64> writeTimes() const { return m_writeTimes; }
    // Blocks until the disk work handed on so far is done.
    void finish();

Q_SIGNALS:
    // A copy of document is on the disk.
    void copyWritten(const QByteArray &document);
    // Every failed write, with the reason.
    void copyFailed(const QString &error);
    // The first failure after copies worked (or since the run began): the
    // teacher is told this one only, not every retry while the cause
    // lasts. A copy written again ends the failure, so a later one is
    // told anew.
    void copiesStoppedWorking(const QString &reason);

private:
    void changed();
    void modifiedChanged(bool modified);
    void fileChanged();
    void schedule();
    qint64 dueAt() const;
    void timeUp();
    void writeCopy();
    void written(bool ok, const QString &error, const QByteArray &document);

    ClassDocument &m_document;
    RecoveryStore m_store;
    Timing m_timing;
    bool m_enabled = true;
    QString m_id;
    QTimer m_timer;
    QElapsedTimer m_clock;
    QThreadPool m_disk;

    qint64 m_firstChange = -1;
    qint64 m_lastChange = -1;
    qint64 m_lastWrite = -1;
    QList<qint64> m_writeTimes;
    // A copy of this run may be on the disk.
    bool m_hasCopy = false;
    // The last write failed; the teacher has been told.
    bool m_failing = false;
    // What that copy holds, to write nothing when nothing changed.
    std::optional<aClass> m_copied;
    QString m_copiedFile;
    qint64 m_fileSize = -1;
    QDateTime m_fileModified;
};

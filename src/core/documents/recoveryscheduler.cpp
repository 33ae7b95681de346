#include "core/documents/recoveryscheduler.h"

#include "core/documents/classdocument.h"
#include "core/documents/documentstate.h"
#include "core/documents/registerdocument.h"
#include "core/model/aclass.h"

#include <QBuffer>
#include <QFileInfo>

#include <algorithm>

namespace {

QByteArray bytesOf(const aClass &record)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    RegisterDocument::write(record, &buffer);
    return bytes;
}

// A copy read back is a whole document (the store checks it), so a record
// that fails to read cannot come here; an empty one would only cost one
// write that was not needed.
aClass recordOf(const QByteArray &document)
{
    QBuffer buffer;
    buffer.setData(document);
    buffer.open(QIODevice::ReadOnly);
    aClass record;
    RegisterDocument::read(&buffer, QStringLiteral("the recovery copy"), record);
    return record;
}

} // namespace

RecoveryScheduler::RecoveryScheduler(
    ClassDocument &document, const RecoveryStore &store, QObject *parent)
    : QObject(parent)
    , m_document(document)
    , m_store(store)
    , m_id(RecoveryStore::newId())
{
    m_clock.start();
    m_disk.setMaxThreadCount(1);
    m_timer.setSingleShot(true);
    // A coarse timer may fire early, and the shortest gap is a promise.
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &RecoveryScheduler::timeUp);

    const DocumentState &state = m_document.state();
    connect(&state, &DocumentState::changeRecorded, this, &RecoveryScheduler::changed);
    connect(&state, &DocumentState::modifiedChanged, this, &RecoveryScheduler::modifiedChanged);
    connect(&m_document, &ClassDocument::fileChanged, this, &RecoveryScheduler::fileChanged);
    for (auto signal : { &ClassDocument::classNameChanged, &ClassDocument::daysChanged,
             &ClassDocument::pupilsChanged, &ClassDocument::datesChanged })
        connect(&m_document, signal, this, &RecoveryScheduler::changed);
    fileChanged();
}

RecoveryScheduler::~RecoveryScheduler()
{
    m_disk.waitForDone();
}

void RecoveryScheduler::setEnabled(bool on)
{
    if (on == m_enabled)
        return;
    m_enabled = on;
    if (on)
        changed();
    else
        discard();
}

void RecoveryScheduler::adopt(const RecoveryCopy &copy)
{
    discard();
    m_id = copy.id;
    m_copied = recordOf(copy.document);
    m_copiedFile = copy.file;
    m_hasCopy = true;
    changed();
}

void RecoveryScheduler::discard()
{
    m_timer.stop();
    m_firstChange = -1;
    if (!m_hasCopy)
        return;
    m_hasCopy = false;
    m_copied.reset();
    m_copiedFile.clear();
    m_disk.start([store = m_store, id = m_id] { store.remove(id); });
}

void RecoveryScheduler::finish()
{
    m_disk.waitForDone();
}

// Every change, edits that leave the document as it was among them, comes
// here; whether the copy must change is decided when it is due.
void RecoveryScheduler::changed()
{
    if (!m_enabled || !m_document.isModified())
        return;
    const qint64 now = m_clock.elapsed();
    if (m_firstChange < 0)
        m_firstChange = now;
    m_lastChange = now;
    schedule();
}

// Back at the saved point (a save, a revert, an undo, a new or opened
// document): the file holds everything, so a copy would only be offered
// for nothing at the next start.
void RecoveryScheduler::modifiedChanged(bool modified)
{
    if (modified)
        changed();
    else
        discard();
}

// The file as it is now is what the document was read from or saved to.
void RecoveryScheduler::fileChanged()
{
    const QFileInfo info(m_document.file());
    m_fileSize = info.exists() ? info.size() : -1;
    m_fileModified = info.exists() ? info.lastModified().toUTC() : QDateTime();
    changed();
}

qint64 RecoveryScheduler::dueAt() const
{
    qint64 due = std::min(m_lastChange + m_timing.quietMs, m_firstChange + m_timing.longestWaitMs);
    if (m_lastWrite >= 0)
        due = std::max(due, m_lastWrite + m_timing.shortestGapMs);
    return due;
}

// The due time only moves later while changes come, so a running timer is
// left alone and looks again when it fires: restarting it at every key
// would cost a timer call per key, and a stream of changes could keep
// pushing it back.
void RecoveryScheduler::schedule()
{
    if (!m_timer.isActive())
        m_timer.start(int(std::max<qint64>(0, dueAt() - m_clock.elapsed())));
}

void RecoveryScheduler::timeUp()
{
    if (m_firstChange < 0)
        return;
    if (m_clock.elapsed() < dueAt()) {
        m_timer.start(int(dueAt() - m_clock.elapsed()));
        return;
    }
    m_firstChange = -1;
    if (m_enabled && m_document.isModified())
        writeCopy();
}

void RecoveryScheduler::writeCopy()
{
    const aClass &shown = m_document.theClass();
    const QString file = m_document.file();
    if (m_copied && *m_copied == shown && file == m_copiedFile)
        return;
    RecoveryCopy copy;
    copy.id = m_id;
    copy.file = file;
    copy.madeAt = QDateTime::currentDateTimeUtc();
    copy.fileSize = m_fileSize;
    copy.fileModified = m_fileModified;
    m_copied = shown;
    m_copiedFile = file;
    m_hasCopy = true;
    m_lastWrite = m_clock.elapsed();
    m_writeTimes.append(m_lastWrite);
    m_disk.start([this, store = m_store, copy, shown]() mutable {
        copy.document = bytesOf(shown);
        QString error;
        const bool written = store.write(copy, &error);
        QMetaObject::invokeMethod(
            this,
            [this, written, error, document = copy.document] {
                this->written(written, error, document);
            },
            Qt::QueuedConnection);
    });
}

void RecoveryScheduler::written(bool ok, const QString &error, const QByteArray &document)
{
    if (ok) {
        m_failing = false;
        Q_EMIT copyWritten(document);
        return;
    }
    // Tried again with the next change.
    m_copied.reset();
    Q_EMIT copyFailed(error);
    if (m_failing)
        return;
    m_failing = true;
    Q_EMIT copiesStoppedWorking(error);
}

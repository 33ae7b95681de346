#include "core/documents/classdocument.h"
#include "core/documents/documentstate.h"
#include "core/documents/recoveryscheduler.h"
#include "core/documents/recoverystore.h"
#include "core/model/aclass.h"
#include "support/testfiles.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// The scheduler's clock runs for real, on short intervals: a write is due
// tens of milliseconds after a change, so waiting for one is short.
class TestRecoveryScheduler : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void copyIsTheDocumentAsShown();
    void nothingChangedWritesNothing();
    void typingWritesAtMostOncePerGap();
    void savedPointRemovesCopy();
    void adoptedCopyIsKeptAndRemovedInTurn();
    void switchedOffWritesNothing();
    void failureIsToldOnceUntilCopiesWorkAgain();

private:
    RecoveryStore store() const { return RecoveryStore(m_dir->filePath(QStringLiteral("r"))); }
    void start(RecoveryScheduler::Timing timing = { 20, 40, 200 });
    // Waits until the copy that is due has been written.
    bool settle();
    QList<RecoveryCopy> copies() const { return store().list().copies; }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ClassDocument> m_document;
    std::unique_ptr<RecoveryScheduler> m_scheduler;
};

void TestRecoveryScheduler::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_document = std::make_unique<ClassDocument>();
}

void TestRecoveryScheduler::cleanup()
{
    m_scheduler.reset();
    m_document.reset();
    m_dir.reset();
}

void TestRecoveryScheduler::start(RecoveryScheduler::Timing timing)
{
    m_scheduler = std::make_unique<RecoveryScheduler>(*m_document, store());
    m_scheduler->setTiming(timing);
}

bool TestRecoveryScheduler::settle()
{
    if (!QTest::qWaitFor([this] { return !m_scheduler->isWaiting(); }, 5000))
        return false;
    m_scheduler->finish();
    QCoreApplication::processEvents();
    return true;
}

void TestRecoveryScheduler::copyIsTheDocumentAsShown()
{
    const QString file = m_dir->filePath(QStringLiteral("class.qld"));
    putFile(file, "as saved");
    m_document->setCurrentFile(file);
    start();
    QSignalSpy written(m_scheduler.get(), &RecoveryScheduler::copyWritten);
    m_document->setClassName(QStringLiteral("Physics 5"));
    m_document->setDaySeen(2, true);
    QVERIFY(m_scheduler->isWaiting());
    QVERIFY(settle());

    QCOMPARE(written.size(), 1);
    aClass expected = m_document->theClass();
    QCOMPARE(expected.className(), QStringLiteral("Physics 5"));
    const QList<RecoveryCopy> found = copies();
    QCOMPARE(found.size(), 1);
    QCOMPARE(found.first().id, m_scheduler->copyId());
    QCOMPARE(found.first().document, documentBytes(expected));
    QCOMPARE(found.first().file, QFileInfo(file).absoluteFilePath());
    QCOMPARE(found.first().fileSize, qint64(8));
    QVERIFY(!found.first().fileChangedOnDisk());
}

// Changes that leave the document as it was (an edit of a field that is
// not saved, a mark set again) and plain waiting write no new copy.
void TestRecoveryScheduler::nothingChangedWritesNothing()
{
    start();
    QVERIFY(!m_scheduler->isWaiting());
    m_document->setDaySeen(1, true);
    QVERIFY(settle());
    QCOMPARE(m_scheduler->writeTimes().size(), 1);

    m_document->markModified();
    m_document->state().undoStackChanged();
    QVERIFY(settle());
    QVERIFY(!m_scheduler->isWaiting());
    QCOMPARE(m_scheduler->writeTimes().size(), 1);

    m_document->setDaySeen(1, false);
    QVERIFY(settle());
    QCOMPARE(m_scheduler->writeTimes().size(), 2);
}

// Changes every few milliseconds for longer than the longest wait: copies
// are written while typing goes on, never two within the shortest gap,
// and the last one holds the last change.
void TestRecoveryScheduler::typingWritesAtMostOncePerGap()
{
    const RecoveryScheduler::Timing timing { 30, 120, 60 };
    start(timing);
    QElapsedTimer typing;
    typing.start();
    int keys = 0;
    while (!typing.hasExpired(1000)) {
        m_document->setHolidayName(0, QStringLiteral("Half term %1").arg(++keys));
        QTest::qWait(3);
    }
    QVERIFY(settle());

    const QList<qint64> times = m_scheduler->writeTimes();
    QVERIFY2(times.size() >= 4, qPrintable(QStringLiteral("%1 copies").arg(times.size())));
    for (int i = 1; i < times.size(); ++i)
        QVERIFY2(times.at(i) - times.at(i - 1) >= timing.shortestGapMs,
            qPrintable(QStringLiteral("copies %1 ms apart").arg(times.at(i) - times.at(i - 1))));
    QCOMPARE(copies().first().document, documentBytes(m_document->theClass()));
}

void TestRecoveryScheduler::savedPointRemovesCopy()
{
    start();
    m_document->setDaySeen(3, true);
    QVERIFY(settle());
    QCOMPARE(copies().size(), 1);
    m_document->setCurrentFile(m_dir->filePath(QStringLiteral("saved.qld")));
    QVERIFY(settle());
    QVERIFY(copies().isEmpty());
    QVERIFY(QDir(store().folder()).entryList(QDir::Files).isEmpty());
}

// A recovered copy is not written again while it holds the document, and
// goes when the document is saved.
void TestRecoveryScheduler::adoptedCopyIsKeptAndRemovedInTurn()
{
    aClass record;
    record.setClassName(QStringLiteral("Recovered"));
    RecoveryCopy copy;
    copy.id = QStringLiteral("earlier-run");
    copy.madeAt = QDateTime::currentDateTimeUtc();
    copy.document = documentBytes(record);
    QString error;
    QVERIFY(store().write(copy, &error));

    start();
    m_document->open(record, QString());
    m_document->markModified();
    m_scheduler->adopt(copy);
    QVERIFY(settle());
    QVERIFY(m_scheduler->writeTimes().isEmpty());
    QCOMPARE(copies().size(), 1);

    m_document->setDaySeen(0, true);
    QVERIFY(settle());
    QCOMPARE(copies().size(), 1);
    QCOMPARE(copies().first().id, QStringLiteral("earlier-run"));
    QCOMPARE(copies().first().document, documentBytes(m_document->theClass()));

    m_document->setCurrentFile(m_dir->filePath(QStringLiteral("saved.qld")));
    QVERIFY(settle());
    QVERIFY(copies().isEmpty());
}

void TestRecoveryScheduler::switchedOffWritesNothing()
{
    start();
    m_document->setDaySeen(3, true);
    QVERIFY(settle());
    QCOMPARE(copies().size(), 1);
    m_scheduler->setEnabled(false);
    QVERIFY(settle());
    QVERIFY(copies().isEmpty());
    m_document->setDaySeen(4, true);
    QVERIFY(!m_scheduler->isWaiting());
    m_scheduler->setEnabled(true);
    QVERIFY(settle());
    QCOMPARE(copies().size(), 1);
}

// Every failed write is retried with the next change, and each says why;
// the teacher is told only the first of a run of failures, and again once
// a copy was written in between.
void TestRecoveryScheduler::failureIsToldOnceUntilCopiesWorkAgain()
{
    const QString folder = store().folder();
    const auto block = [&folder](bool on) {
        if (on)
            return QDir(folder).removeRecursively() && QFile(folder).open(QIODevice::WriteOnly);
        return QFile::remove(folder) && QDir().mkpath(folder);
    };
    start();
    QSignalSpy failed(m_scheduler.get(), &RecoveryScheduler::copyFailed);
    QSignalSpy told(m_scheduler.get(), &RecoveryScheduler::copiesStoppedWorking);
    QSignalSpy written(m_scheduler.get(), &RecoveryScheduler::copyWritten);
    QVERIFY(block(true));
    for (int day = 0; day < 3; ++day) {
        m_document->setDaySeen(day, true);
        QVERIFY(settle());
    }
    QCOMPARE(failed.size(), 3);
    QCOMPARE(told.size(), 1);
    const QString reason = told.first().first().toString();
    QVERIFY2(reason.contains(folder) && reason.contains(QStringLiteral("is a file, not a folder")),
        qPrintable(reason));
    QCOMPARE(failed.first().first().toString(), reason);

    QVERIFY(block(false));
    m_document->setDaySeen(3, true);
    QVERIFY(settle());
    QCOMPARE(written.size(), 1);
    QCOMPARE(told.size(), 1);
    QCOMPARE(copies().size(), 1);

    QVERIFY(block(true));
    m_document->setDaySeen(4, true);
    QVERIFY(settle());
    m_document->setDaySeen(4, false);
    QVERIFY(settle());
    QCOMPARE(failed.size(), 5);
    QCOMPARE(told.size(), 2);
}

QTEST_GUILESS_MAIN(TestRecoveryScheduler)
#include "tst_recoveryscheduler.moc"

// Times the recovery copy of a large document: what it costs the event
// loop (the copy of the record, and the comparison with the last
// copy), and the work left to its thread (the document put into bytes and
// written), against that write done on the loop.
//
//     bench_recovery [runs]

#include "benchclass.h"
#include "core/documents/classdocument.h"
#include "core/documents/documentstate.h"
#include "core/documents/recoveryscheduler.h"
#include "core/documents/recoverystore.h"
#include "core/documents/registerdocument.h"
#include "core/model/appsettings.h"
#include "gui/classwindow/inputwindow.h"
#include "gui/platform/dialogservice.h"
#include "gui/shell/app.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

QTextStream out(stdout);

// Nanoseconds are converted to milliseconds as a double, so sub-millisecond times survive into the
// medians.
double msSince(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

// The file name carries the pupil count, so each size in main gets its own document in the shared
// temporary folder; failing to open or write aborts the benchmark.
QString writeClass(const QTemporaryDir &dir, int pupils)
{
    const QString path = dir.filePath(QStringLiteral("class%1.qld").arg(pupils));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !RegisterDocument::write(benchClass(pupils, 1), &file))
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// The document is opened through App and its input window, as a user would open it, so the
// scheduler's copies come from the real document.
void copyOf(const QTemporaryDir &dir, int pupils, int runs)
{
    AppSettings appSettings;
    App app(appSettings);
    app.startUp();
    app.inputWindow()->show();
    app.OpenDocument(writeClass(dir, pupils));
    QCoreApplication::processEvents();
    RecoveryScheduler &recovery = app.recovery();
    // Every timing value is set to zero before anything is timed.
    recovery.setTiming({ 0, 0, 0 });
    // The spy is made before the first change so that no copyWritten emission is missed.
    QSignalSpy written(&recovery, &RecoveryScheduler::copyWritten);

    QList<double> onLoop;
    QList<double> onDisk;
    for (int run = 0; run < runs; ++run) {
        // A change that reaches the copy: the window's weekday box.
        const bool seen = app.document().theClass().daysClassIsSeen(run % 5);
        app.document().setDaySeen(run % 5, !seen);
        QElapsedTimer timer;
        timer.start();
        // onLoop ends once the scheduler stops waiting. The timer is not restarted, so onDisk
        // includes that loop time as well. No copy within ten seconds aborts.
        while (recovery.isWaiting())
            QCoreApplication::processEvents();
        onLoop << msSince(timer);
        if (!written.wait(10000))
            qFatal("no copy written");
        onDisk << msSince(timer);
    }
    // Separately, these runs time two parts of the same work: copying the shown record out of the
    // document, and putting it into bytes in memory.
    QList<double> reading;
    QList<double> putting;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        const aClass shown = app.document().theClass();
        reading << msSince(timer);
        timer.restart();
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        RegisterDocument::write(shown, &buffer);
        putting << msSince(timer);
    }
    // QString::arg fills the lowest-numbered placeholder first, so %3 gets reading, %4 putting and
    // %5 onDisk, whatever their order in the text.
    out << QStringLiteral("  %1 pupils: %2 ms on the event loop (of which the record's copy %3 ms), "
                          "%5 ms until on the disk (of which into bytes %4 ms)\n")
               .arg(pupils, 6)
               .arg(median(onLoop), 0, 'f', 2)
               .arg(median(reading), 0, 'f', 2)
               .arg(median(putting), 0, 'f', 2)
               .arg(median(onDisk), 0, 'f', 2);
    // The document is marked written and the scheduler finished before App goes out of scope at
    // the end of this function.
    app.document().state().markWritten();
    recovery.finish();
}

// The same copy written and made durable on the loop, as it would be
// without the thread: on the real data folder's disk, not a memory one.
void writeOnTheLoop(int pupils, int runs)
{
    // The bytes are made once, outside the loop, so only the store's write is timed.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    RegisterDocument::write(benchClass(pupils, 1), &buffer);
    // Because main turns on QStandardPaths test mode, this is the test-mode data location under
    // the user's home, not a temporary folder.
    const QString home = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    QTemporaryDir dir(home + QStringLiteral("/bench_recovery-XXXXXX"));
    const RecoveryStore store(dir.filePath(QStringLiteral("recovery")));
    RecoveryCopy copy;
    copy.id = QStringLiteral("bench");
    copy.madeAt = QDateTime::currentDateTimeUtc();
    copy.document = buffer.data();
    QList<double> times;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        QString error;
        if (!store.write(copy, &error))
            qFatal("%s", qPrintable(error));
        times << msSince(timer);
    }
    out << QStringLiteral("  %1 pupils: %2 ms for the store's write alone, in %3\n")
               .arg(pupils, 6)
               .arg(median(times), 0, 'f', 2)
               .arg(QDir::toNativeSeparators(home));
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    DialogService::setScripted(true);
    // There is no lower bound here. A count of 0 or a non-number gives zero runs, and every median
    // then prints 0.
    const int runs = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 11;
    QTemporaryDir dir;
    out << "A recovery copy after a change\n";
    // Each size builds its own App in copyOf, so one size's document does not linger into the
    // next.
    for (int pupils : { 1000, 5000, 10000 })
        copyOf(dir, pupils, runs);
    out << "The disk work, were it on the loop\n";
    for (int pupils : { 1000, 5000, 10000 })
        writeOnTheLoop(pupils, runs);
    return 0;
}

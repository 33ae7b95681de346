#include "core/isolation/readerchild.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>

#include <algorithm>

namespace {

QString readerStoppedAfter(int timeLimitMs)
{
    const int seconds = std::max(1, timeLimitMs / 1000);
    return seconds == 1
        ? QCoreApplication::translate("ReaderChild", "the reader was stopped after 1 second")
        : QCoreApplication::translate("ReaderChild", "the reader was stopped after %1 seconds")
              .arg(seconds);
}

// What the child's end says, when it gave no whole answer.
QString failureOfEnded(const QProcess &child)
{
    if (child.exitStatus() == QProcess::CrashExit)
        return QCoreApplication::translate("ReaderChild", "the reader crashed");
    switch (child.exitCode()) {
    case ReaderChild::Answered:
        return QString();
    case ReaderChild::OutOfMemory:
        return QCoreApplication::translate("ReaderChild", "the reader ran out of memory");
    default:
        return QCoreApplication::translate("ReaderChild", "the reader stopped without an answer");
    }
}

void stopReader(QProcess &child)
{
    child.kill();
    child.waitForFinished(-1);
}

} // namespace

ReaderChild::ReaderChild(const QString &program, int timeLimitMs)
    : m_program(program)
    , m_timeLimitMs(timeLimitMs)
{
}

QString ReaderChild::defaultProgram()
{
    const QString named = qEnvironmentVariable("QUILLORY_READER_PROGRAM");
    return named.isEmpty() ? QCoreApplication::applicationFilePath() : named;
}

QString ReaderChild::optionFor(Mode mode)
{
    return mode == Mode::Workbook ? QStringLiteral("read-workbook")
                                  : QStringLiteral("read-calendar");
}

// The wait blocks the caller, as reading in place did; the deadline covers
// the start, the request and the answer together.
ReaderChild::Answer ReaderChild::run(Mode mode, const QByteArray &request) const
{
    Answer answer;
    QDeadlineTimer deadline(m_timeLimitMs);
    QProcess child;
    // The child writes nothing on its error output unless something is
    // badly wrong; then it is worth seeing where the program's own goes.
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(m_program, { QStringLiteral("--") + optionFor(mode) });
    if (!child.waitForStarted(int(deadline.remainingTime()))) {
        answer.failure
            = QCoreApplication::translate("ReaderChild", "the reader could not be started (%1)")
                  .arg(child.errorString());
        stopReader(child);
        return answer;
    }
    child.write(request);
    child.closeWriteChannel();
    while (child.state() != QProcess::NotRunning) {
        if (deadline.hasExpired()) {
            stopReader(child);
            answer.bytes.clear();
            answer.failure = readerStoppedAfter(m_timeLimitMs);
            return answer;
        }
        const int slice = int(std::min<qint64>(deadline.remainingTime(), 100));
        // A child that closed its output but lives on gives nothing to
        // wait for there: then its end is waited for instead.
        if (!child.waitForReadyRead(slice) && child.state() != QProcess::NotRunning)
            child.waitForFinished(slice);
        answer.bytes += child.readAllStandardOutput();
        if (answer.bytes.size() > MaxAnswerBytes) {
            stopReader(child);
            answer.bytes.clear();
            answer.failure = QCoreApplication::translate(
                "ReaderChild", "the reader gave far more than any file of this kind holds");
            return answer;
        }
    }
    answer.bytes += child.readAllStandardOutput();
    answer.failure = failureOfEnded(child);
    if (!answer.ok())
        answer.bytes.clear();
    return answer;
}

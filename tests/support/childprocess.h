#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <functional>

// A program run to its end by a test, as a user or a cron job runs it.
struct ChildRun {
    // The program's exit code; -1 when it crashed or did not finish.
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs program in environment (and in workingDirectory when one is given)
// and waits up to timeout milliseconds for it. A child that does not finish
// is killed. beforeExec runs in the child just before the program starts
// (limits, signal dispositions). A crash or a kill is told in err, after
// what the child wrote.
inline ChildRun runChild(const QString &program, const QStringList &arguments,
    const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment(),
    const QString &workingDirectory = QString(), int timeout = 60000,
    const std::function<void()> &beforeExec = {})
{
    QProcess p;
    p.setProcessEnvironment(environment);
    if (!workingDirectory.isEmpty())
        p.setWorkingDirectory(workingDirectory);
    if (beforeExec)
        p.setChildProcessModifier(beforeExec);
    p.start(program, arguments);
    ChildRun run;
    if (!p.waitForStarted()) {
        run.err = QStringLiteral("<%1 did not start: %2>").arg(program, p.errorString());
        return run;
    }
    const bool finished = p.waitForFinished(timeout);
    if (!finished) {
        p.kill();
        p.waitForFinished();
    }
    run.out = QString::fromUtf8(p.readAllStandardOutput());
    run.err = QString::fromUtf8(p.readAllStandardError());
    if (!finished)
        run.err += QStringLiteral("\n<%1 did not finish in %2 ms>").arg(program).arg(timeout);
    else if (p.exitStatus() != QProcess::NormalExit)
        run.err += QStringLiteral("\n<%1 crashed: %2>").arg(program, p.errorString());
    else
        run.exitCode = p.exitCode();
    return run;
}

// The environment of a program started with no display at all: it must
// not reach for a window system.
inline QProcessEnvironment environmentWithoutDisplay()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    return env;
}

#include "core/undo/exceptionreporter.h"

#include "core/model/linebreaks.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

namespace ExceptionReporter {

namespace {

void logToStandardError(const Report &report)
{
    QTextStream(stderr) << describe(report) << Qt::endl;
}

Handler &installed()
{
    static Handler handler = logToStandardError;
    return handler;
}

void deliver(const Report &report)
{
    // A reporter that throws itself must not undo the containment.
    try {
        installed()(report);
    } catch (...) {
        logToStandardError(report);
    }
}

} // namespace

void setHandler(Handler handler)
{
    installed() = handler ? std::move(handler) : Handler(logToStandardError);
}

// The trace goes on with the kit operations still running around the
// handler that stopped the exception: on its way out it would have passed
// them all, and the last of them is where the user's key or click came in.
void report(const std::exception &e, const QString &where)
{
    deliver({ where, QString::fromLocal8Bit(e.what()),
        RuntimeExceptionPlus::stackTrace(e) + RuntimeExceptionPlus::runningTrace() });
}

void reportUnknown(const QString &where)
{
    deliver({ where, QCoreApplication::translate("ExceptionReporter", "An unknown error occurred."),
        RuntimeExceptionPlus::runningTrace() });
}

QString describe(const Report &report)
{
    QString text = QCoreApplication::translate("ExceptionReporter", "Unexpected error in %1: %2")
                       .arg(report.where, report.message);
    if (!report.trace.isEmpty()) {
        text += QStringLiteral("\nTrace:") + LineBreaks::shown(report.trace);
    }
    return text;
}

} // namespace ExceptionReporter

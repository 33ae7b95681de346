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

void report(const std::exception &e, const QString &where)
{
    deliver({where, QString::fromLocal8Bit(e.what()), RuntimeExceptionPlus::stackTrace(e)});
}

void reportUnknown(const QString &where)
{
    deliver({ where, QCoreApplication::translate("ExceptionReporter", "An unknown error occurred."),
        QString() });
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

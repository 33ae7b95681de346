#pragma once

#include "core/undo/runtimeexceptionplus.h"

#include <QString>

#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

// Where an exception ends when nothing handled it. A function that Qt calls
// (an event override, a slot, a menu handler) must not let an exception
// unwind through Qt's frames, which are built without exception cleanups;
// its outermost body runs inside contain or shield, which hand the exception
// with its trace to the one reporter of the application. By default the
// report goes to standard error; the application installs a dialog.
namespace ExceptionReporter {

struct Report
{
    // The handler that stopped the exception.
    QString where;
    QString message;
    // The kit's trace: one name per line, each begun by a carriage return.
    QString trace;
};

using Handler = std::function<void(const Report &)>;

// An empty handler restores the default.
void setHandler(Handler handler);

void report(const std::exception &e, const QString &where);
void reportUnknown(const QString &where);

// The report as one text for a log or a dialog: message, place, trace.
QString describe(const Report &report);

// Runs body and reports whatever escapes it; the result is then a
// value-initialised one. Adds nothing to the trace: for our own handlers,
// which are not operations of the undo kit.
template<typename Body>
auto contain(const char *where, Body &&body) -> decltype(body())
{
    using Result = decltype(body());
    try {
        return std::forward<Body>(body)();
    } catch (const std::exception &e) {
        report(e, QString::fromLatin1(where));
    } catch (...) {
        reportUnknown(QString::fromLatin1(where));
    }
    if constexpr (!std::is_void_v<Result>)
        return Result{};
}

// As contain, for an operation of the undo kit with a trace name: the name
// is added to the trace (as RuntimeExceptionPlus::guard does) and the chain
// ends here.
template<typename Body>
auto shield(const char *name, Body &&body) -> decltype(body())
{
    return contain(name, [&]() -> decltype(body()) {
        return RuntimeExceptionPlus::guard(name, std::forward<Body>(body));
    });
}

} // namespace ExceptionReporter

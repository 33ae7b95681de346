#pragma once

#include <QString>

#include <exception>
#include <stdexcept>

// The kit's own exception type. Its trace travels inside the object, so a
// later exception that happens to reuse the address never inherits it.
class RuntimeException : public std::runtime_error
{
public:
    explicit RuntimeException(const QString &message = QString());

    QString trace;
};

// Notes on an exception which kit operations it passed through: each one
// appends its name to the exception's trace and throws it on. The trace is
// one name per line, innermost first, each line begun by a carriage return.
namespace RuntimeExceptionPlus {

QString stackTrace(const std::exception &e);
void setStackTrace(const std::exception &e, const QString &trace);

// Appends name to the trace of e, which must be the exception being handled,
// and rethrows it. Call only from inside a catch block.
[[noreturn]] void Cascade(const std::exception &e, const QString &name);

// The kit operations running now. A handler that must stop an exception
// before it reaches Qt's frames (a window recording an edit on its stack)
// catches it inside operations that are still running around it: the
// exception would have passed through them, so the report names them.
// Operations begun in an outer event loop are left out: an exception of a
// nested loop (a dialog's) never passes through them.
class RunningOperation
{
public:
    explicit RunningOperation(const char *name);
    ~RunningOperation();
    RunningOperation(const RunningOperation &) = delete;
    RunningOperation &operator=(const RunningOperation &) = delete;
};

// The names of the operations running around the present moment, begun in
// the present event loop, innermost first, as trace lines.
QString runningTrace();

// Runs body; an exception leaving it gets name added to its trace and goes
// on. State changed by body before the throw stays changed.
template<typename Body>
decltype(auto) guard(const char *name, Body &&body)
{
    const RunningOperation running(name);
    try {
        return body();
    } catch (const std::exception &e) {
        Cascade(e, QString::fromLatin1(name));
    }
}

} // namespace RuntimeExceptionPlus

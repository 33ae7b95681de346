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

// Runs body; an exception leaving it gets name added to its trace and goes
// on. State changed by body before the throw stays changed.
template<typename Body>
decltype(auto) guard(const char *name, Body &&body)
{
    try {
        return body();
    } catch (const std::exception &e) {
        Cascade(e, QString::fromLatin1(name));
    }
}

} // namespace RuntimeExceptionPlus

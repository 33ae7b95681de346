#include "core/undo/runtimeexceptionplus.h"

#include <QHash>

RuntimeException::RuntimeException(const QString &message)
    : std::runtime_error(message.toStdString())
{
}

namespace RuntimeExceptionPlus {

namespace {

// Exceptions of other types (std::bad_alloc and the like) cannot carry a
// trace, so theirs is kept by identity for the rest of the run.
QHash<const std::exception *, QString> &excStacks()
{
    static QHash<const std::exception *, QString> stacks;
    return stacks;
}

} // namespace

QString stackTrace(const std::exception &e)
{
    if (const auto *own = dynamic_cast<const RuntimeException *>(&e))
        return own->trace;
    return excStacks().value(&e);
}

void setStackTrace(const std::exception &e, const QString &trace)
{
    if (const auto *own = dynamic_cast<const RuntimeException *>(&e))
        const_cast<RuntimeException *>(own)->trace = trace;
    else
        excStacks().insert(&e, trace);
}

void Cascade(const std::exception &e, const QString &name)
{
    setStackTrace(e, stackTrace(e) + QChar(13) + name);
    throw;
}

} // namespace RuntimeExceptionPlus

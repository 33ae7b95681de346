#include "core/undo/runtimeexceptionplus.h"

#include <QHash>
#include <QThread>

#include <vector>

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

struct Running {
    const char *name;
    // Event loops nested when the operation began.
    int loopLevel;
};

// Per thread: operations on another thread are no part of this one's path.
std::vector<Running> &running()
{
    thread_local std::vector<Running> operations;
    return operations;
}

int loopLevel()
{
    return QThread::currentThread()->loopLevel();
}

} // namespace

RunningOperation::RunningOperation(const char *name)
{
    running().push_back({ name, loopLevel() });
}

RunningOperation::~RunningOperation()
{
    running().pop_back();
}

QString runningTrace()
{
    const std::vector<Running> &operations = running();
    const int level = loopLevel();
    QString trace;
    for (auto it = operations.rbegin(); it != operations.rend() && it->loopLevel == level; ++it)
        trace += QChar(13) + QString::fromLatin1(it->name);
    return trace;
}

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

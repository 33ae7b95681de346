#include "gui/shell/openrequests.h"

#include "core/undo/exceptionreporter.h"

#include <QScopeGuard>
#include <QTimer>

OpenRequests::OpenRequests(Busy busy, Open open, QObject *parent)
    : QObject(parent)
    , m_busy(std::move(busy))
    , m_open(std::move(open))
{
}

void OpenRequests::add(const QString &path)
{
    m_paths.append(path);
    serve();
}

void OpenRequests::serveLater()
{
    if (!m_paths.isEmpty())
        QTimer::singleShot(
            0, this, [this] { ExceptionReporter::contain("App.OpenDocument", [&] { serve(); }); });
}

// One at a time: opening a document asks questions, and a request that
// comes while they are up waits for the next turn.
void OpenRequests::serve()
{
    if (m_serving || m_paths.isEmpty() || m_busy())
        return;
    m_serving = true;
    const QString path = m_paths.takeFirst();
    const auto done = qScopeGuard([this] {
        m_serving = false;
        serveLater();
    });
    m_open(path);
}

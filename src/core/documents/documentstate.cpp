#include "core/documents/documentstate.h"

#include "core/undo/undostack.h"

DocumentState::DocumentState(QObject *parent)
    : QObject(parent)
{
}

void DocumentState::attachUndoStack(UndoStack *stack, DocumentEdit isDocumentEdit)
{
    m_stack = stack;
    if (m_stack)
        m_stack->setChangeFilter(std::move(isDocumentEdit));
    refresh();
}

bool DocumentState::isModified() const
{
    return m_pending || (m_stack && m_stack->HasChanged());
}

void DocumentState::markModified()
{
    m_pending = true;
    refresh();
    Q_EMIT changeRecorded();
}

void DocumentState::historyAboutToBeDiscarded()
{
    if (m_stack && m_stack->HasChanged())
        m_pending = true;
    refresh();
}

void DocumentState::markWritten()
{
    if (m_stack)
        m_stack->SavedChanges();
    m_pending = false;
    m_neverSaved = false;
    refresh();
}

void DocumentState::markRead()
{
    clearHistory();
    m_pending = false;
    m_neverSaved = false;
    refresh();
}

void DocumentState::markNew()
{
    clearHistory();
    m_pending = false;
    m_neverSaved = true;
    refresh();
}

void DocumentState::undoStackChanged()
{
    refresh();
    Q_EMIT changeRecorded();
}

void DocumentState::reset()
{
    m_stack = nullptr;
    m_pending = false;
    m_neverSaved = true;
    refresh();
}

// Edits of the previous document cannot be undone in the next one.
void DocumentState::clearHistory()
{
    if (!m_stack)
        return;
    m_stack->Reset();
    m_stack->SavedChanges();
}

// The signal reports changes only, so listeners may do real work on it.
void DocumentState::refresh()
{
    const bool modified = isModified();
    if (modified == m_shown)
        return;
    m_shown = modified;
    Q_EMIT modifiedChanged(modified);
}

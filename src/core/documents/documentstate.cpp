/*
 * Answers whether the document differs from its file from two sources: m_pending, set by changes
 * outside the undo history, and the stack's HasChanged. Each change to either goes through
 * refresh, which emits modifiedChanged only when the combined answer flips. The stack's menu
 * reports are forwarded to whichever view is attached, if any.
 */
#include "core/documents/documentstate.h"

#include "core/undo/undoableaction.h"
#include "core/undo/undostack.h"

DocumentState::DocumentState(QObject *parent)
    : QObject(parent)
    , m_stack(std::make_unique<UndoStack>(static_cast<UndoStackOwner *>(this), 0))
{
    // Only actions marked countsAsChange count toward HasChanged, so scratch edits stay undoable
    // without marking the document.
    m_stack->setChangeFilter([](const UndoableAction &edit) { return edit.countsAsChange; });
}

DocumentState::~DocumentState()
{
    // Detaches this object as the stack's owner before the m_stack member is destroyed.
    m_stack->setOwner(nullptr);
}

void DocumentState::setUndoView(UndoStackOwner *view)
{
    m_view = view;
}

bool DocumentState::isModified() const
{
    return m_pending || m_stack->HasChanged();
}

void DocumentState::markModified()
{
    m_pending = true;
    refresh();
    Q_EMIT changeRecorded();
}

void DocumentState::historyAboutToBeDiscarded()
{
    // Moves the history's unsaved change into m_pending, so isModified keeps answering true once
    // the history is gone.
    if (m_stack->HasChanged())
        m_pending = true;
    refresh();
}

void DocumentState::discardHistory()
{
    // Runs first, so the history's changes are read before Reset empties it.
    historyAboutToBeDiscarded();
    m_stack->Reset();
    refreshMenuItems();
}

void DocumentState::markWritten()
{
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

void DocumentState::SetAquaChangeFlag()
{
    undoStackChanged();
}

void DocumentState::setUndoMenuItem(const QString &caption, bool enabled)
{
    if (m_view)
        m_view->setUndoMenuItem(caption, enabled);
}

void DocumentState::setRedoMenuItem(const QString &caption, bool enabled)
{
    if (m_view)
        m_view->setRedoMenuItem(caption, enabled);
}

void DocumentState::refreshMenuItems()
{
    if (m_view)
        m_view->refreshMenuItems();
}

// Edits of the previous document cannot be undone in the next one.
void DocumentState::clearHistory()
{
    m_stack->Reset();
    // Makes the emptied history the saved point.
    m_stack->SavedChanges();
}

// The signal reports changes only, so listeners may do real work on it.
void DocumentState::refresh()
{
    const bool modified = isModified();
    // m_shown starts false, so a fresh state emits nothing until the document becomes modified.
    if (modified == m_shown)
        return;
    m_shown = modified;
    Q_EMIT modifiedChanged(modified);
}

#pragma once

#include <QObject>

class UndoStack;

// The one answer to "has the document changed since it was last saved?".
// Two kinds of change make it so: edits on the class window's undo stack
// that are not at its saved point, and changes that never reach the stack
// (the dates window, the weekday boxes, form years, the list's take-back,
// imported dates, and edits whose history was discarded). The modified
// mark, the enabling of Save and Revert and every save question read this
// object, so they cannot disagree.
//
// The saved point moves only through markWritten, markRead and markNew,
// which the document commands call once a file is really in place or read.
class DocumentState : public QObject
{
    Q_OBJECT

public:
    explicit DocumentState(QObject *parent = nullptr);

    // The stack whose saved point counts; null when no window is open.
    void attachUndoStack(UndoStack *stack);
    UndoStack *undoStack() const { return m_stack; }

    bool isModified() const;
    // True until the document has a file: New, and the start of a run.
    bool isNeverSaved() const { return m_neverSaved; }

    // A change that the undo stack does not hold.
    void markModified();
    // The undo history is about to be emptied without a save: what it held
    // becomes a change that no Undo can take back.
    void historyAboutToBeDiscarded();
    // The document is now in its file: the stack's position is the saved
    // point and nothing is pending.
    void markWritten();
    // A document was read from its file; the history is emptied.
    void markRead();
    // A new, empty document that has never been saved.
    void markNew();

    // The stack recorded, undid, redid or moved its saved point.
    void undoStackChanged();

    // Back to the start of a run: a new document, no stack.
    void reset();

Q_SIGNALS:
    void modifiedChanged(bool modified);

private:
    void clearHistory();
    void refresh();

    UndoStack *m_stack = nullptr;
    bool m_pending = false;
    bool m_neverSaved = true;
    bool m_shown = false;
};

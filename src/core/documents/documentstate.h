#pragma once

#include <QObject>

#include <functional>

class UndoStack;
class UndoableAction;

// The one answer to "has the document changed since it was last saved?".
// Two kinds of change make it so: edits on the class window's undo stack
// that changed the document since its saved point, and changes that never
// reach the stack (the dates window, the weekday boxes, form years, the
// list's take-back, imported dates, and edits whose history was
// discarded). The modified mark, the enabling of Save and Revert and every
// save question read this object, so they cannot disagree.
//
// Not every edit on the stack is one of the document's: text typed into a
// field that only prepares an entry can be undone like any other, but it
// is not saved, so it does not count.
//
// The saved point moves only through markWritten, markRead and markNew,
// which the document commands call once a file is really in place or read.
class DocumentState : public QObject
{
    Q_OBJECT

public:
    explicit DocumentState(QObject *parent = nullptr);

    using DocumentEdit = std::function<bool(const UndoableAction &)>;

    // The stack whose saved point counts; null when no window is open.
    // isDocumentEdit tells the stack's edits of the document from the rest;
    // without it every edit counts.
    void attachUndoStack(UndoStack *stack, DocumentEdit isDocumentEdit = {});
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
    // A change was recorded, whether or not it changed the answer of
    // isModified: an edit, an undo, a redo or a change beside the stack.
    void changeRecorded();

private:
    void clearHistory();
    void refresh();

    UndoStack *m_stack = nullptr;
    bool m_pending = false;
    bool m_neverSaved = true;
    bool m_shown = false;
};

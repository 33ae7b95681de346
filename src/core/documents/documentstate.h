#pragma once

#include "core/undo/undostackowner.h"

#include <QObject>

#include <memory>

class UndoStack;

// The one answer to "has the document changed since it was last saved?".
// Two kinds of change make it so: edits on the document's undo history
// that changed it since its saved point, and changes that never reach the
// history (the dates window, the weekday boxes, form years, adding and
// sorting pupils, imported dates, and edits whose history was discarded).
// The modified mark, the enabling of Save and Revert and every save
// question read this object, so they cannot disagree.
//
// The history is the document's, so it lives here; a window that shows it
// (its Undo and Redo captions) attaches itself as its view. Not every edit
// on it is one of the document's: text typed into a field that only
// prepares an entry can be undone like any other, but it is not saved, so
// its action says that it does not count.
//
// The saved point moves only through markWritten, markRead and markNew,
// which the document commands call once a file is really in place or read.
class DocumentState : public QObject, private UndoStackOwner
{
    Q_OBJECT

public:
    explicit DocumentState(QObject *parent = nullptr);
    ~DocumentState() override;

    UndoStack &undoStack() const { return *m_stack; }
    // The window that shows the history's captions; null when none does.
    void setUndoView(UndoStackOwner *view);

    bool isModified() const;
    // True until the document has a file: New, and the start of a run.
    bool isNeverSaved() const { return m_neverSaved; }

    // A change that the undo history does not hold.
    void markModified();
    // The undo history is about to be emptied without a save: what it held
    // becomes a change that no Undo can take back.
    void historyAboutToBeDiscarded();
    // Empties the history so: what it held stays a change.
    void discardHistory();
    // The document is now in its file: the history's position is the saved
    // point and nothing is pending.
    void markWritten();
    // A document was read from its file; the history is emptied.
    void markRead();
    // A new, empty document that has never been saved.
    void markNew();

    // The history recorded, undid, redid or moved its saved point.
    void undoStackChanged();

Q_SIGNALS:
    void modifiedChanged(bool modified);
    // A change was recorded, whether or not it changed the answer of
    // isModified: an edit, an undo, a redo or a change beside the history.
    void changeRecorded();

private:
    // UndoStackOwner: the history's own reports, passed on to its view.
    void SetAquaChangeFlag() override;
    void setUndoMenuItem(const QString &caption, bool enabled) override;
    void setRedoMenuItem(const QString &caption, bool enabled) override;
    void refreshMenuItems() override;

    void clearHistory();
    void refresh();

    std::unique_ptr<UndoStack> m_stack;
    UndoStackOwner *m_view = nullptr;
    bool m_pending = false;
    bool m_neverSaved = true;
    bool m_shown = false;
};

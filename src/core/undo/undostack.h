#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <memory>

class UndoableAction;
class UndoStackOwner;

// The undo history of one document window. Undo and Redo never change the
// document: they hand an action back to its sender, which reverses it and
// records the inverse while the stack is undoing; Record then puts the
// inverse in place of the action, so Redo is the undo of an inverse.
//
// Besides the cursor (index), the stack remembers where the document was
// last saved (saveIndex) and whether that position has been lost (dirty),
// either because a new edit forked the history below it or because the
// limit pushed old actions out.
class UndoStack
{
public:
    // window may be null; limit 0 or less keeps every action.
    UndoStack(UndoStackOwner *window, int limit);

    UndoStack(const UndoStack &) = delete;
    // The window that shows this history; null while none does.
    void setOwner(UndoStackOwner *window) { myWindow = window; }

    UndoStack &operator=(const UndoStack &) = delete;

    // A non-empty menuText replaces the action's own.
    void Record(const std::shared_ptr<UndoableAction> &action, const QString &menuText);
    void Undo();
    void Redo();
    // Both also set the caption of their menu item.
    bool HasUndo();
    bool HasRedo();
    void Reset();
    // Takes effect at the next Record.
    void SetUndoLimit(int limit);
    void SavedChanges();
    bool HasChanged() const;
    // True when an action that counts as a change (see setChangeFilter) is
    // there to undo: text typed only into an entry field does not.
    bool hasChangeToUndo() const;
    // Which actions change what the saved point stands for; every action
    // does until a filter is given. Edits that the filter lets through
    // neither make HasChanged true nor lose the saved point when the
    // history forks past them.
    void setChangeFilter(std::function<bool(const UndoableAction &)> changes);

    QString undoCaption() const { return m_undoCaption; }
    QString redoCaption() const { return m_redoCaption; }
    int actionCount() const { return int(actions.size()); }
    std::shared_ptr<UndoableAction> actionAt(int i) const { return actions.at(i); }
    int currentIndex() const { return index; }
    int savedIndex() const { return saveIndex; }
    bool isDirty() const { return dirty; }
    bool isUndoing() const { return undoing; }
    int limit() const { return undoLimit; }

private:
    void endRunOfPreviousSender(const UndoableAction &action);
    void dropActionsBeyondLimit();
    void forkAt(int at);
    bool changesBetween(int from, int to) const;
    void handBack(const std::shared_ptr<UndoableAction> &action);
    bool isInPlace(const std::shared_ptr<UndoableAction> &action) const;
    void setUndoCaption(const QString &caption, bool enabled);
    void setRedoCaption(const QString &caption, bool enabled);
    void showChangedState();
    void refreshMenuItems();

    QList<std::shared_ptr<UndoableAction>> actions;
    int index = -1;
    bool undoing = false;
    UndoStackOwner *myWindow = nullptr;
    int undoLimit = 0;
    bool dirty = false;
    int saveIndex = -1;
    std::function<bool(const UndoableAction &)> m_changes;

    QString m_undoCaption;
    QString m_redoCaption;
};

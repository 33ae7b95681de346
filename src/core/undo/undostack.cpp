#include "core/undo/undostack.h"

#include "core/undo/runtimeexceptionplus.h"
#include "core/undo/undoableaction.h"
#include "core/undo/undoprovider.h"
#include "core/undo/undostackowner.h"

#include <QCoreApplication>
#include <QScopeGuard>

#include <algorithm>

using RuntimeExceptionPlus::guard;

namespace {

QString cantUndo()
{
    //: The Edit menu's Undo item when there is nothing to undo.
    return QCoreApplication::translate("UndoStack", "Can't Undo");
}

QString cantRedo()
{
    //: The Edit menu's Redo item when there is nothing to redo.
    return QCoreApplication::translate("UndoStack", "Can't Redo");
}

} // namespace

UndoStack::UndoStack(UndoStackOwner *window, int limit)
{
    // The window builds its stack before itself, so it is not called here.
    guard("UndoStack.UndoStack", [&] {
        myWindow = window;
        undoLimit = limit;
        m_undoCaption = cantUndo();
        m_redoCaption = cantRedo();
    });
}

void UndoStack::Record(const std::shared_ptr<UndoableAction> &action, const QString &menuText)
{
    guard("UndoStack.Record", [&] {
        if (!action)
            return;
        if (!menuText.isEmpty())
            action->menuText = menuText;
        endRunOfPreviousSender(*action);
        if (undoing) {
            // The sender's inverse of the action being undone or redone.
            action->menuText = actions.at(index)->menuText;
            actions[index] = action;
        } else {
            forkAt(index);
            actions.resize(index + 1);
            actions.append(action);
            ++index;
        }
        dropActionsBeyondLimit();
        showChangedState();
        refreshMenuItems();
    });
}

void UndoStack::Undo()
{
    guard("UndoStack.Undo", [&] {
        if (HasUndo()) {
            const std::shared_ptr<UndoableAction> action = actions.at(index);
            try {
                handBack(action);
            } catch (...) {
                // Once the inverse is in place the step has happened.
                if (!isInPlace(action))
                    --index;
                throw;
            }
            --index;
            refreshMenuItems();
        }
        showChangedState();
    });
}

void UndoStack::Redo()
{
    guard("UndoStack.Redo", [&] {
        if (HasRedo()) {
            ++index;
            const std::shared_ptr<UndoableAction> action = actions.at(index);
            try {
                handBack(action);
            } catch (...) {
                if (isInPlace(action))
                    --index;
                throw;
            }
            refreshMenuItems();
        }
        showChangedState();
    });
}

bool UndoStack::HasUndo()
{
    return guard("UndoStack.HasUndo", [&] {
        const bool possible = index >= 0;
        //: An Edit menu item; %1 names the change to take back, e.g. Typing.
        setUndoCaption(possible ? QCoreApplication::translate("UndoStack", "Undo %1")
                                      .arg(actions.at(index)->menuText)
                                : cantUndo(),
            possible);
        return possible;
    });
}

bool UndoStack::HasRedo()
{
    return guard("UndoStack.HasRedo", [&] {
        const bool possible = index < actionCount() - 1;
        //: An Edit menu item; %1 names the change to make again, e.g. Typing.
        setRedoCaption(possible ? QCoreApplication::translate("UndoStack", "Redo %1")
                                      .arg(actions.at(index + 1)->menuText)
                                : cantRedo(),
            possible);
        return possible;
    });
}

void UndoStack::Reset()
{
    guard("UndoStack.Reset", [&] {
        actions.clear();
        index = -1;
        saveIndex = -1;
        setUndoCaption(cantUndo(), false);
        setRedoCaption(cantRedo(), false);
    });
}

void UndoStack::SetUndoLimit(int limit)
{
    guard("UndoStack.setUndoLimit", [&] { undoLimit = limit; });
}

// A run of typing that is still open would otherwise grow past the saved
// point without moving the index, and the change made after the save would
// not count; the run is closed, so the next key starts a new action.
void UndoStack::SavedChanges()
{
    guard("UndoStack.savedChanges", [&] {
        if (index >= 0) {
            if (UndoProvider *sender = actions.at(index)->sender.get())
                sender->EndCurrentAction();
        }
        saveIndex = index;
        dirty = false;
    });
}

bool UndoStack::HasChanged() const
{
    return guard("UndoStack.hasChanged", [&] {
        if (dirty)
            return true;
        if (!m_changes)
            return index != saveIndex;
        return changesBetween(std::min(index, saveIndex), std::max(index, saveIndex));
    });
}

bool UndoStack::hasChangeToUndo() const
{
    return changesBetween(-1, index);
}

void UndoStack::setChangeFilter(std::function<bool(const UndoableAction &)> changes)
{
    m_changes = std::move(changes);
}

// A new edit below the saved position cuts off the actions above it. Once
// the saved position has been lost it stays lost until the next save: a
// later edit above it does not bring it back. When none of the cut actions
// changed anything that counts, the state here is the saved one, and the
// saved position comes down to it.
void UndoStack::forkAt(int at)
{
    if (at >= saveIndex)
        return;
    if (!m_changes || changesBetween(at, std::min(saveIndex, actionCount() - 1)))
        dirty = true;
    else
        saveIndex = at;
}

// True when an action in (from, to] counts as a change.
bool UndoStack::changesBetween(int from, int to) const
{
    for (int i = std::max(from + 1, 0); i <= to && i < actionCount(); ++i) {
        if (!m_changes || m_changes(*actions.at(i)))
            return true;
    }
    return false;
}

// A control that is extending a run of typing stops as soon as another
// control records something.
void UndoStack::endRunOfPreviousSender(const UndoableAction &action)
{
    if (index < 0)
        return;
    const UndoProviderRef previous = actions.at(index)->sender;
    if (previous == action.sender)
        return;
    if (UndoProvider *sender = previous.get())
        sender->EndCurrentAction();
}

// The saved position stays where it was, so once an action has been pushed
// out only dirty can tell that the document differs from its file.
void UndoStack::dropActionsBeyondLimit()
{
    if (undoLimit <= 0)
        return;
    while (index >= undoLimit) {
        actions.removeFirst();
        --index;
        dirty = true;
    }
}

// The sender records the inverse through Record before it returns. The
// undoing state ends with the call even when the sender throws: a stack left
// undoing would swap every later edit into place instead of recording it.
// A sender that is gone has nothing left to reverse.
void UndoStack::handBack(const std::shared_ptr<UndoableAction> &action)
{
    undoing = true;
    const auto endUndoing = qScopeGuard([this] { undoing = false; });
    if (UndoProvider *sender = action->sender.get())
        sender->Undo(action);
}

bool UndoStack::isInPlace(const std::shared_ptr<UndoableAction> &action) const
{
    return index >= 0 && index < actionCount() && actions.at(index) == action;
}

void UndoStack::setUndoCaption(const QString &caption, bool enabled)
{
    m_undoCaption = caption;
    if (myWindow)
        myWindow->setUndoMenuItem(caption, enabled);
}

void UndoStack::setRedoCaption(const QString &caption, bool enabled)
{
    m_redoCaption = caption;
    if (myWindow)
        myWindow->setRedoMenuItem(caption, enabled);
}

void UndoStack::showChangedState()
{
    if (myWindow)
        myWindow->SetAquaChangeFlag();
}

void UndoStack::refreshMenuItems()
{
    if (myWindow)
        myWindow->refreshMenuItems();
}

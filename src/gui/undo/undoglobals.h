#pragma once

#include <memory>

class DropTextTimer;
class MoveAction;
class QLineEdit;
class QPoint;
class UndoProvider;

// State that the undoable text controls share across the application. A
// drag of selected text may start in one control (an edit field, or the
// cell being edited in a list box) and end in another, so the move in
// progress cannot live in either of them.
namespace UndoGlobals {

// The selection the user pressed the mouse on and may now be dragging;
// none when no such press is pending. The control the text is dropped on
// completes it. Only this file's functions change it.
std::shared_ptr<MoveAction> pendingMove();
void forgetPendingMove();
// A control going away forgets a pending move of its own text.
void forgetPendingMoveOf(const UndoProvider *control);
// The pending move of length characters at from in control: the one noted
// at the press when it matches, else a new one.
std::shared_ptr<MoveAction> moveOf(UndoProvider *control, int from, int length);

// The drop watcher, made on first use and kept until the application quits.
// It watches the field that dragged text is over, so that text dropped from
// outside the application is recorded.
DropTextTimer &ensureDropWatcher();
// Stops the drop watcher if it was ever made.
void stopDropWatcher();

// Whether a press at point (in editor's coordinates) falls on the editor's
// selected text: the character under the point is one of the selected ones.
bool pressFallsOnSelection(const QLineEdit &editor, const QPoint &point);

// Starts a pending move of editor's selection on behalf of sender, or
// forgets any pending move when the press misses the selection.
void notePress(const QLineEdit &editor, const QPoint &point, UndoProvider *sender);

} // namespace UndoGlobals

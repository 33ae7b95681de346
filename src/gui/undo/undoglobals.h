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
// completes it.
extern std::shared_ptr<MoveAction> draggingAction;

// Watches the field that dragged text is over, so that text dropped from
// outside the application is recorded; none until first needed.
extern std::unique_ptr<DropTextTimer> dropWatcher;

// The drop watcher, made on first use and kept until the application quits.
DropTextTimer &ensureDropWatcher();

// Whether a press at point (in editor's coordinates) falls on the editor's
// selected text: the character under the point is one of the selected ones.
bool pressFallsOnSelection(const QLineEdit &editor, const QPoint &point);

// Starts a pending move of editor's selection on behalf of sender, or
// forgets any pending move when the press misses the selection.
void notePress(const QLineEdit &editor, const QPoint &point, UndoProvider *sender);

} // namespace UndoGlobals

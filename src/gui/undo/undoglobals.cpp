/*
 * Shares two things among the undoable text controls: the move that a press on selected text
 * starts, and the drop watcher. notePress starts or clears the move, moveOf reuses it only when
 * control, start and length all match, and the forget functions clear it.
 */
#include "gui/undo/undoglobals.h"

#include "core/undo/moveaction.h"
#include "gui/undo/droptexttimer.h"

#include <QLineEdit>
#include <QPoint>

namespace UndoGlobals {

namespace {

std::shared_ptr<MoveAction> draggingAction;
std::unique_ptr<DropTextTimer> dropWatcher;

// Notes where the text stood before moving: its control as old parent, its start and its length.
std::shared_ptr<MoveAction> newMove(UndoProvider *control, int from, int length)
{
    auto move = std::make_shared<MoveAction>(control);
    move->oldParent = Variant(control);
    move->oldPos = from;
    move->length = length;
    return move;
}

} // namespace

std::shared_ptr<MoveAction> pendingMove()
{
    return draggingAction;
}

void forgetPendingMove()
{
    draggingAction.reset();
}

void forgetPendingMoveOf(const UndoProvider *control)
{
    if (draggingAction && draggingAction->oldParent.toControl() == control)
        draggingAction.reset();
}

std::shared_ptr<MoveAction> moveOf(UndoProvider *control, int from, int length)
{
    const auto &move = draggingAction;
    // Any mismatch replaces the noted move with a new one, for example a drop of 4 characters
    // after a press on a 5-character selection.
    if (!move || move->oldParent.toControl() != control || move->oldPos != from
        || move->length != length)
        draggingAction = newMove(control, from, length);
    return draggingAction;
}

DropTextTimer &ensureDropWatcher()
{
    if (!dropWatcher)
        dropWatcher = std::make_unique<DropTextTimer>();
    return *dropWatcher;
}

void stopDropWatcher()
{
    if (dropWatcher)
        dropWatcher->Stop();
}

bool pressFallsOnSelection(const QLineEdit &editor, const QPoint &point)
{
    if (!editor.hasSelectedText())
        return false;
    // cursorPositionAt only reads, though QLineEdit does not say so.
    const int pressed = const_cast<QLineEdit &>(editor).cursorPositionAt(point);
    const int start = editor.selectionStart();
    // With start 2 and length 3, pressed positions 3 to 5 count and 2 or 6 do not.
    return start < pressed && pressed <= start + editor.selectionLength();
}

void notePress(const QLineEdit &editor, const QPoint &point, UndoProvider *sender)
{
    if (!pressFallsOnSelection(editor, point)) {
        draggingAction.reset();
        return;
    }
    draggingAction = newMove(sender, editor.selectionStart(), editor.selectionLength());
}

} // namespace UndoGlobals

#include "gui/undo/undoglobals.h"

#include "core/undo/moveaction.h"
#include "gui/undo/droptexttimer.h"

#include <QLineEdit>
#include <QPoint>

namespace UndoGlobals {

std::shared_ptr<MoveAction> draggingAction;
std::unique_ptr<DropTextTimer> dropWatcher;

DropTextTimer &ensureDropWatcher()
{
    if (!dropWatcher)
        dropWatcher = std::make_unique<DropTextTimer>();
    return *dropWatcher;
}

bool pressFallsOnSelection(const QLineEdit &editor, const QPoint &point)
{
    if (!editor.hasSelectedText())
        return false;
    // cursorPositionAt only reads, though QLineEdit does not say so.
    const int pressed = const_cast<QLineEdit &>(editor).cursorPositionAt(point);
    const int start = editor.selectionStart();
    return start < pressed && pressed <= start + editor.selectionLength();
}

void notePress(const QLineEdit &editor, const QPoint &point, UndoProvider *sender)
{
    if (!pressFallsOnSelection(editor, point)) {
        draggingAction.reset();
        return;
    }
    auto move = std::make_shared<MoveAction>(sender);
    move->oldParent = Variant(sender);
    move->oldPos = editor.selectionStart();
    move->length = editor.selectionLength();
    draggingAction = move;
}

} // namespace UndoGlobals

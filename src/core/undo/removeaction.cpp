/*
 * Fills a RemoveAction with where a row left and what it held, either when it is built or later
 * through Removed.
 */
#include "core/undo/removeaction.h"

RemoveAction::RemoveAction(UndoProvider *sender)
    : UndoableAction(sender)
{
}

RemoveAction::RemoveAction(UndoProvider *sender, int pos, const Variant &oldValue)
    : UndoableAction(sender)
    , pos(pos)
    , oldContents(oldValue)
{
}

void RemoveAction::Removed(int pos, const Variant &oldValue)
{
    // The parameter hides the field, so this-> is needed.
    this->pos = pos;
    oldContents = oldValue;
}

QString RemoveAction::ClassName() const
{
    return QStringLiteral("RemoveAction");
}

/*
 * Builds the undo record of a move: old and new positions, and either a length or the parents
 * moved between. They are set at construction or later through the Moved overloads, which all pass
 * the positions on to the two-position form.
 */
#include "core/undo/moveaction.h"

MoveAction::MoveAction(UndoProvider *sender)
    : UndoableAction(sender)
{
}

MoveAction::MoveAction(UndoProvider *sender, int oldPos, int newPos)
    : UndoableAction(sender)
    , oldPos(oldPos)
    , newPos(newPos)
{
}

MoveAction::MoveAction(UndoProvider *sender, int oldPos, int newPos, int length)
    : UndoableAction(sender)
    , oldPos(oldPos)
    , newPos(newPos)
    , length(length)
{
}

MoveAction::MoveAction(UndoProvider *sender, UndoProvider *oldParent, int oldPos,
                       UndoProvider *newParent, int newPos)
    : UndoableAction(sender)
    , oldParent(oldParent)
    , oldPos(oldPos)
    , newParent(newParent)
    , newPos(newPos)
{
}

// Length and parents keep their earlier values here.
void MoveAction::Moved(int oldPos, int newPos)
{
    this->oldPos = oldPos;
    this->newPos = newPos;
}

void MoveAction::Moved(int oldPos, int newPos, int length)
{
    Moved(oldPos, newPos);
    this->length = length;
}

// The parents are assigned before the positions, which go through the two-position overload, so
// length stays as it was.
void MoveAction::Moved(const Variant &oldParent, int oldPos, const Variant &newParent, int newPos)
{
    this->oldParent = oldParent;
    this->newParent = newParent;
    Moved(oldPos, newPos);
}

QString MoveAction::ClassName() const
{
    return QStringLiteral("MoveAction");
}

/*
 * Records where a list-box row went in, at construction or later through Inserted; pos starts at
 * 0.
 */
#include "core/undo/insertaction.h"

InsertAction::InsertAction(UndoProvider *sender)
    : UndoableAction(sender)
{
}

InsertAction::InsertAction(UndoProvider *sender, int pos)
    : UndoableAction(sender)
    , pos(pos)
{
}

void InsertAction::Inserted(int pos)
{
    this->pos = pos;
}

QString InsertAction::ClassName() const
{
    return QStringLiteral("InsertAction");
}

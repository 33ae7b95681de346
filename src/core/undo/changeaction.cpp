/*
 * Builds the undo record for replaced contents. Each constructor fills as much of the old value,
 * new value and position as the caller has, and Changed refills a record after it is made; a field
 * not given keeps its initial value, so pos stays 0.
 */
#include "core/undo/changeaction.h"

ChangeAction::ChangeAction(UndoProvider *sender)
    : UndoableAction(sender)
{
}

ChangeAction::ChangeAction(UndoProvider *sender, const Variant &oldValue)
    : UndoableAction(sender)
    , oldContents(oldValue)
{
}

ChangeAction::ChangeAction(UndoProvider *sender, int pos, const Variant &oldValue)
    : UndoableAction(sender)
    , oldContents(oldValue)
    , pos(pos)
{
}

ChangeAction::ChangeAction(UndoProvider *sender, int pos, const Variant &oldValue,
                           const Variant &newValue)
    : UndoableAction(sender)
    , oldContents(oldValue)
    , newContents(newValue)
    , pos(pos)
{
}

void ChangeAction::Changed(const Variant &value)
{
    // Only the old contents change: pos and newContents keep whatever they held.
    oldContents = value;
}

void ChangeAction::Changed(int pos, const Variant &oldValue, const Variant &newValue)
{
    this->pos = pos;
    oldContents = oldValue;
    newContents = newValue;
}

QString ChangeAction::ClassName() const
{
    return QStringLiteral("ChangeAction");
}

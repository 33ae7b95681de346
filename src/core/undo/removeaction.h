#pragma once

#include "core/undo/undoableaction.h"
#include "core/undo/variant.h"

// A list box row removed from pos; oldContents holds the row as text, so
// that undoing can put the whole row back.
class RemoveAction : public UndoableAction
{
public:
    explicit RemoveAction(UndoProvider *sender);
    RemoveAction(UndoProvider *sender, int pos, const Variant &oldValue);

    void Removed(int pos, const Variant &oldValue);

    QString ClassName() const override;

    int pos = 0;
    Variant oldContents;
};

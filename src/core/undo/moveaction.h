#pragma once

#include "core/undo/undoableaction.h"
#include "core/undo/variant.h"

// Text or a row moved from oldPos to newPos. For text, length says how many
// characters moved and the parents name the controls it left and reached.
class MoveAction : public UndoableAction
{
public:
    explicit MoveAction(UndoProvider *sender);
    MoveAction(UndoProvider *sender, int oldPos, int newPos);
    MoveAction(UndoProvider *sender, int oldPos, int newPos, int length);
    MoveAction(UndoProvider *sender, UndoProvider *oldParent, int oldPos, UndoProvider *newParent,
               int newPos);

    void Moved(int oldPos, int newPos);
    void Moved(int oldPos, int newPos, int length);
    void Moved(const Variant &oldParent, int oldPos, const Variant &newParent, int newPos);

    QString ClassName() const override;

    Variant oldParent;
    int oldPos = 0;
    Variant newParent;
    int newPos = 0;
    int length = 0;
};

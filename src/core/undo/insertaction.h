#pragma once

#include "core/undo/undoableaction.h"

// A row inserted into a list box at pos.
class InsertAction : public UndoableAction
{
public:
    explicit InsertAction(UndoProvider *sender);
    InsertAction(UndoProvider *sender, int pos);

    void Inserted(int pos);

    QString ClassName() const override;

    int pos = 0;
};

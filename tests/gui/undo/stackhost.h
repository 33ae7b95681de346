#pragma once

#include "core/undo/undostack.h"
#include "core/undo/undostackowner.h"

#include <QString>

// The owner side of an undo stack for control tests: it keeps the captions
// the stack gives the Undo and Redo items and refreshes them as a window's
// menu enabling would.
class StackHost : public UndoStackOwner
{
public:
    StackHost()
        : stack(this, 0)
    {
    }

    void SetAquaChangeFlag() override { }
    void setUndoMenuItem(const QString &caption, bool) override { undoCaption = caption; }
    void setRedoMenuItem(const QString &caption, bool) override { redoCaption = caption; }
    void refreshMenuItems() override
    {
        stack.HasUndo();
        stack.HasRedo();
    }

    UndoStack stack;
    QString undoCaption;
    QString redoCaption;
};

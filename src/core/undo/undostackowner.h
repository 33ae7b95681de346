#pragma once

#include <QString>

// What an undo stack needs from the window that owns it: the window's
// modified mark and the application's Undo and Redo menu items. The window
// answers SetAquaChangeFlag by showing UndoStack::HasChanged, and
// refreshMenuItems by re-running its menu enabling (which asks the stack's
// HasUndo and HasRedo, and so sets the captions again).
class UndoStackOwner
{
public:
    virtual ~UndoStackOwner() = default;

    virtual void SetAquaChangeFlag() = 0;
    // enabled is false exactly when the caption is "Can't Undo"/"Can't Redo".
    virtual void setUndoMenuItem(const QString &caption, bool enabled) = 0;
    virtual void setRedoMenuItem(const QString &caption, bool enabled) = 0;
    virtual void refreshMenuItems() = 0;
};

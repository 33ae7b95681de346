#pragma once

#include "gui/undo/undoableeditfield.h"

// The class window's edit fields: undoable fields whose Select All selects
// the whole text and leaves the command to go on.
class SelectAllField : public UndoableEditField {
    Q_OBJECT

public:
    explicit SelectAllField(QWidget *parent = nullptr);

    // Always false: the command is not marked as handled.
    bool EditSelectAll();
};

#pragma once

#include "core/undo/undoableaction.h"
#include "core/undo/variant.h"

// Contents replaced at a position: a character position in an edit field, a
// row in a list box, or none at all (a check box, a radio button selection).
class ChangeAction : public UndoableAction
{
public:
    explicit ChangeAction(UndoProvider *sender);
    ChangeAction(UndoProvider *sender, const Variant &oldValue);
    ChangeAction(UndoProvider *sender, int pos, const Variant &oldValue);
    ChangeAction(UndoProvider *sender, int pos, const Variant &oldValue, const Variant &newValue);

    // Like the two-argument constructor, this sets oldContents.
    void Changed(const Variant &value);
    void Changed(int pos, const Variant &oldValue, const Variant &newValue);

    QString ClassName() const override;

    Variant oldContents;
    Variant newContents;
    int pos = 0;
};

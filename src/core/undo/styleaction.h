#pragma once

#include "core/undo/undoableaction.h"
#include "core/undo/variant.h"

// The whole text and style data of an edit field, to be put back at once.
class StyleAction : public UndoableAction
{
public:
    // Snapshots text and style when the sender is a TextStyleSource.
    explicit StyleAction(UndoProvider *sender);
    StyleAction(UndoProvider *sender, const Variant &style);

    void Styled(const Variant &style);

    QString ClassName() const override;

    Variant style;
    QString text;
};

/*
 * Builds a StyleAction in one of two ways: it snapshots a field's text and style from the sender,
 * or it takes a given style. Styled replaces the style afterwards.
 */
#include "core/undo/styleaction.h"

#include "core/undo/textstylesource.h"
#include "core/undo/undoprovider.h"

StyleAction::StyleAction(UndoProvider *sender)
    : UndoableAction(sender)
{
    // Any other sender leaves both text and style empty.
    if (const auto *field = dynamic_cast<const TextStyleSource *>(sender)) {
        text = field->wholeText();
        style = field->textStyleData();
    }
}

StyleAction::StyleAction(UndoProvider *sender, const Variant &style)
    : UndoableAction(sender)
    , style(style)
{
}

void StyleAction::Styled(const Variant &style)
{
    this->style = style;
}

QString StyleAction::ClassName() const
{
    return QStringLiteral("StyleAction");
}

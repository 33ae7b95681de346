/*
 * Stores the sender through UndoProviderRef and names the base class, which subclasses override.
 */
#include "core/undo/undoableaction.h"

UndoableAction::UndoableAction(UndoProvider *sender)
    : sender(sender)
{
}

UndoableAction::~UndoableAction() = default;

QString UndoableAction::ClassName() const
{
    return QStringLiteral("UndoableAction");
}

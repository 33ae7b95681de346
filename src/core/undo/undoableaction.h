#pragma once

#include "core/undo/undoproviderref.h"

#include <QString>

class UndoProvider;

// One recorded edit. Actions are plain data shared through std::shared_ptr:
// the stack, an edit field's open typing run and a drag in progress may all
// hold the same action, and changes made through one are seen by the others.
// Reversing an action is the sender's business (UndoProvider::Undo).
class UndoableAction
{
public:
    explicit UndoableAction(UndoProvider *sender = nullptr);
    virtual ~UndoableAction();

    UndoableAction(const UndoableAction &) = delete;
    UndoableAction &operator=(const UndoableAction &) = delete;

    virtual QString ClassName() const;

    UndoProviderRef sender;
    QString menuText;
};

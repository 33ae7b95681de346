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
    // False for an edit that changes nothing a saved file holds, such as
    // text typed into a field that only prepares an entry: it can be undone
    // like any other, but it does not make the history differ from its
    // saved point.
    bool countsAsChange = true;
};

#pragma once

#include <QString>

#include <memory>

class UndoableAction;
class UndoProviderRef;

// Implemented by every control and window that records undoable edits and
// knows how to reverse them. Undo must report the inverse action through
// FireModifiedEvent before it returns: the stack swaps it in while undoing.
class UndoProvider
{
public:
    UndoProvider();
    virtual ~UndoProvider();

    UndoProvider(const UndoProvider &) = delete;
    UndoProvider &operator=(const UndoProvider &) = delete;

    virtual void Undo(const std::shared_ptr<UndoableAction> &action) = 0;
    virtual void FireModifiedEvent(const std::shared_ptr<UndoableAction> &action,
                                   const QString &menuText)
        = 0;
    virtual void EndCurrentAction() = 0;
    virtual QString ClassName() const = 0;

private:
    friend class UndoProviderRef;

    // Lives exactly as long as this provider; references watch it weakly.
    std::shared_ptr<UndoProvider *> m_anchor;
};

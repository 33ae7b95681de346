#pragma once

#include "core/undo/undoprovider.h"

// A provider that only serves as the sender or parent of actions.
class InertControl : public UndoProvider
{
public:
    void Undo(const std::shared_ptr<UndoableAction> &) override { }
    void FireModifiedEvent(const std::shared_ptr<UndoableAction> &, const QString &) override { }
    void EndCurrentAction() override { }
    QString ClassName() const override { return QStringLiteral("Control"); }
};

#pragma once

#include "core/undo/undoprovider.h"

#include <QCheckBox>

#include <memory>

class UndoableAction;

// A check box that reports each change of its value as an undoable
// "Checkbox" action through Modified. A change made by the program is
// reported too: undoing sets the value back, and the report of that change
// is the inverse the stack keeps. Where nobody records Modified, it is a
// plain check box.
class UndoableCheckBox : public QCheckBox, public UndoProvider
{
    Q_OBJECT

public:
    explicit UndoableCheckBox(QWidget *parent = nullptr);
    explicit UndoableCheckBox(const QString &text, QWidget *parent = nullptr);

    void Undo(const std::shared_ptr<UndoableAction> &action) override;
    void FireModifiedEvent(const std::shared_ptr<UndoableAction> &action,
                           const QString &menuText) override;
    void EndCurrentAction() override;
    QString ClassName() const override;

Q_SIGNALS:
    void Modified(const std::shared_ptr<UndoableAction> &action);
    void Action();

private:
    void onToggled(bool checked);
};

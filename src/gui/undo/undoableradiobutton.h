#pragma once

#include "core/undo/undoprovider.h"

#include <QRadioButton>

#include <memory>

class QShowEvent;
class UndoableAction;

// A radio button whose selections can be undone. Selecting one button
// deselects others, so the button does not record by itself: it reports
// each selection to the undo provider that contains it, the undo window
// when it sits directly on one (or on its central widget), or a containing
// control that is an undo provider. Inside any other container nothing is
// recorded.
//
// Becoming selected runs the click handling whether the user or the program
// selected it; the window's undo relies on that.
class UndoableRadioButton : public QRadioButton, public UndoProvider
{
    Q_OBJECT

public:
    explicit UndoableRadioButton(QWidget *parent = nullptr);
    explicit UndoableRadioButton(const QString &text, QWidget *parent = nullptr);

    // Unlike setChecked, this can also deselect the only selected button of
    // an exclusive group, which undoing a first selection needs.
    void setValue(bool value);

    void Undo(const std::shared_ptr<UndoableAction> &action) override;
    void FireModifiedEvent(const std::shared_ptr<UndoableAction> &action,
                           const QString &menuText) override;
    void EndCurrentAction() override;
    QString ClassName() const override;

Q_SIGNALS:
    void Action();
    void Modified(const std::shared_ptr<UndoableAction> &action);
    void Open();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void onToggled(bool checked);
    UndoProvider *provider() const;
    QWidget *containingControl() const;

    bool m_opened = false;
};

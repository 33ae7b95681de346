#include "gui/undo/undoableradiobutton.h"

#include "core/undo/changeaction.h"
#include "core/undo/exceptionreporter.h"
#include "core/undo/runtimeexceptionplus.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QMainWindow>
#include <QScopeGuard>

using ExceptionReporter::shield;
using RuntimeExceptionPlus::guard;

UndoableRadioButton::UndoableRadioButton(QWidget *parent)
    : UndoableRadioButton(QString(), parent)
{
}

UndoableRadioButton::UndoableRadioButton(const QString &text, QWidget *parent)
    : QRadioButton(text, parent)
{
    connect(this, &QRadioButton::toggled, this, &UndoableRadioButton::onToggled);
}

void UndoableRadioButton::setValue(bool value)
{
    if (value || !isChecked()) {
        setChecked(value);
        return;
    }
    // Qt refuses to leave an exclusive group without a selection.
    QButtonGroup *buttons = group();
    const bool groupExclusive = buttons && buttons->exclusive();
    const bool wasAutoExclusive = autoExclusive();
    const auto restore = qScopeGuard([&] {
        if (groupExclusive)
            buttons->setExclusive(true);
        setAutoExclusive(wasAutoExclusive);
    });
    if (groupExclusive)
        buttons->setExclusive(false);
    setAutoExclusive(false);
    setChecked(false);
}

void UndoableRadioButton::Undo(const std::shared_ptr<UndoableAction> &action)
{
    guard("UndoableRadioButton.Undo", [&] {
        if (std::dynamic_pointer_cast<ChangeAction>(action))
            setValue(!isChecked());
    });
}

void UndoableRadioButton::FireModifiedEvent(const std::shared_ptr<UndoableAction> &action,
                                            const QString &menuText)
{
    guard("UndoableRadioButton.FireModifiedEvent", [&] {
        action->menuText = menuText;
        Q_EMIT Modified(action);
    });
}

void UndoableRadioButton::EndCurrentAction() { }

QString UndoableRadioButton::ClassName() const
{
    return QStringLiteral("UndoableRadioButton");
}

// Qt has no open event for a control; the first showing stands for it.
void UndoableRadioButton::showEvent(QShowEvent *event)
{
    QRadioButton::showEvent(event);
    if (m_opened)
        return;
    m_opened = true;
    shield("UndoableRadioButton.Open", [&] { Q_EMIT Open(); });
}

// Deselection is the other button's selection, reported by that button.
// Qt raises the toggle, also when an undo selects the button, so a failure
// in reporting it ends here rather than in Qt's frames.
void UndoableRadioButton::onToggled(bool checked)
{
    if (!checked)
        return;
    shield("UndoableRadioButton.Action", [&] {
        if (UndoProvider *owner = provider())
            owner->FireModifiedEvent(std::make_shared<UndoableAction>(this),
                QCoreApplication::translate("UndoStack", "Selection"));
        Q_EMIT Action();
    });
}

UndoProvider *UndoableRadioButton::provider() const
{
    if (!parentWidget())
        return nullptr;
    if (QWidget *container = containingControl())
        return dynamic_cast<UndoProvider *>(container);
    return dynamic_cast<UndoProvider *>(window());
}

// A main window's central widget only lays out the window's controls, so a
// button on it sits directly on the window.
QWidget *UndoableRadioButton::containingControl() const
{
    QWidget *parent = parentWidget();
    if (parent == window())
        return nullptr;
    if (const auto *main = qobject_cast<QMainWindow *>(window()); main && parent == main->centralWidget())
        return nullptr;
    return parent;
}

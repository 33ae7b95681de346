#include "gui/undo/undoablecheckbox.h"

#include "core/undo/changeaction.h"
#include "core/undo/exceptionreporter.h"
#include "core/undo/runtimeexceptionplus.h"

#include <QCoreApplication>

using ExceptionReporter::shield;
using RuntimeExceptionPlus::guard;

UndoableCheckBox::UndoableCheckBox(QWidget *parent)
    : UndoableCheckBox(QString(), parent)
{
}

UndoableCheckBox::UndoableCheckBox(const QString &text, QWidget *parent)
    : QCheckBox(text, parent)
{
    connect(this, &QCheckBox::toggled, this, &UndoableCheckBox::onToggled);
}

// Setting the value back runs onToggled, which reports the inverse.
void UndoableCheckBox::Undo(const std::shared_ptr<UndoableAction> &action)
{
    guard("UndoableCheckBox.Undo", [&] {
        if (const auto change = std::dynamic_pointer_cast<ChangeAction>(action))
            setChecked(change->oldContents.toBoolean());
    });
}

void UndoableCheckBox::FireModifiedEvent(const std::shared_ptr<UndoableAction> &action,
                                         const QString &menuText)
{
    guard("UndoableCheckBox.FireModifiedEvent", [&] {
        action->menuText = menuText;
        Q_EMIT Modified(action);
    });
}

void UndoableCheckBox::EndCurrentAction() { }

QString UndoableCheckBox::ClassName() const
{
    return QStringLiteral("UndoableCheckBox");
}

// Qt raises the toggle, also when Undo sets the value back, so a failure in
// reporting it ends here rather than in Qt's frames.
void UndoableCheckBox::onToggled(bool checked)
{
    shield("UndoableCheckBox.Action", [&] {
        FireModifiedEvent(std::make_shared<ChangeAction>(this, Variant(!checked)),
            QCoreApplication::translate("UndoStack", "Checkbox"));
        Q_EMIT Action();
    });
}

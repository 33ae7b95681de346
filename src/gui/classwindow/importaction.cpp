#include "gui/classwindow/importaction.h"

#include <QCoreApplication>

ImportAction::ImportAction(UndoProvider *sender, bool adds, const QStringList &rows)
    : UndoableAction(sender)
    , adds(adds)
    , rows(rows)
{
    menuText = QCoreApplication::translate("UndoStack", "Import");
}

QString ImportAction::ClassName() const
{
    return QStringLiteral("ImportAction");
}

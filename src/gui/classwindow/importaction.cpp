#include "gui/classwindow/importaction.h"

ImportAction::ImportAction(UndoProvider *sender, bool adds, const QStringList &rows)
    : UndoableAction(sender)
    , adds(adds)
    , rows(rows)
{
    menuText = QStringLiteral("Import");
}

QString ImportAction::ClassName() const
{
    return QStringLiteral("ImportAction");
}

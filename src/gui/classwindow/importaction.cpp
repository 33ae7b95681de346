/*
 * Stores the direction and the pupils of one import for the undo history, with Import as its Undo
 * menu text.
 */
#include "gui/classwindow/importaction.h"

#include <QCoreApplication>

ImportAction::ImportAction(UndoProvider *sender, bool adds, const QList<pupil> &pupils)
    : UndoableAction(sender)
    , adds(adds)
    , pupils(pupils)
{
    menuText = QCoreApplication::translate("UndoStack", "Import");
}

QString ImportAction::ClassName() const
{
    return QStringLiteral("ImportAction");
}

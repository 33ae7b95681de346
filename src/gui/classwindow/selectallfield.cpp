/*
 * Selects the whole text on Select All, leaving the command unhandled.
 */
#include "gui/classwindow/selectallfield.h"

SelectAllField::SelectAllField(QWidget *parent)
    : UndoableEditField(parent)
{
}

bool SelectAllField::EditSelectAll()
{
    select(0, int(text().size()));
    return false;
}

/*
 * Builds frameless edit fields as cell editors, remembering the newest one, and turns a user event
 * that changes a cell's existing check state into checkBoxToggled.
 */
#include "gui/undo/undoablelistboxdelegate.h"

UndoableListboxDelegate::UndoableListboxDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

QWidget *UndoableListboxDelegate::createEditor(
    QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const
{
    auto *editor = new UndoableEditField(parent);
    editor->setFrame(false);
    m_lastEditor = editor;
    return editor;
}

bool UndoableListboxDelegate::editorEvent(QEvent *event, QAbstractItemModel *model,
    const QStyleOptionViewItem &option, const QModelIndex &index)
{
    const QVariant before = index.data(Qt::CheckStateRole);
    const bool used = QStyledItemDelegate::editorEvent(event, model, option, index);
    // A cell that held no check state before the event is never reported, even if the event gives
    // it one.
    if (used && before.isValid() && index.data(Qt::CheckStateRole) != before)
        Q_EMIT checkBoxToggled(index);
    return used;
}

#include "gui/undo/undoablelistboxdelegate.h"

#include <QLineEdit>

UndoableListboxDelegate::UndoableListboxDelegate(QObject *pressWatcher, QObject *parent)
    : QStyledItemDelegate(parent)
    , m_pressWatcher(pressWatcher)
{
}

QWidget *UndoableListboxDelegate::createEditor(
    QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const
{
    auto *editor = new QLineEdit(parent);
    editor->setFrame(false);
    if (m_pressWatcher)
        editor->installEventFilter(m_pressWatcher);
    m_lastEditor = editor;
    return editor;
}

bool UndoableListboxDelegate::editorEvent(QEvent *event, QAbstractItemModel *model,
    const QStyleOptionViewItem &option, const QModelIndex &index)
{
    const QVariant before = index.data(Qt::CheckStateRole);
    const bool used = QStyledItemDelegate::editorEvent(event, model, option, index);
    if (used && before.isValid() && index.data(Qt::CheckStateRole) != before)
        Q_EMIT checkBoxToggled(index);
    return used;
}

#pragma once

#include "gui/undo/undoableeditfield.h"

#include <QPointer>
#include <QStyledItemDelegate>

// Draws and edits the cells of an UndoableListbox. It tells the list when
// the user has toggled a check-box cell, which the view's own signals cannot
// tell apart from the program setting a check state, and it lends the list
// the editor of the cell being edited.
//
// The editor is an undoable edit field, so that its own undo stays out of
// the way of the window's and a drag of its text works as in any field.
// What the field records goes nowhere: the list records the cell's whole
// edit once the cell loses the focus.
class UndoableListboxDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    explicit UndoableListboxDelegate(QObject *parent = nullptr);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
        const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
        const QModelIndex &index) override;

    // The editor made last, until the view destroys it.
    UndoableEditField *lastEditor() const { return m_lastEditor; }

Q_SIGNALS:
    void checkBoxToggled(const QModelIndex &index);

private:
    mutable QPointer<UndoableEditField> m_lastEditor;
};

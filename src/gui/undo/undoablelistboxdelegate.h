#pragma once

#include <QLineEdit>
#include <QPointer>
#include <QStyledItemDelegate>

// Draws and edits the cells of an UndoableListbox. It tells the list when
// the user has toggled a check-box cell, which the view's own signals cannot
// tell apart from the program setting a check state, and it lends the list
// the editor of the cell being edited.
class UndoableListboxDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    // pressWatcher filters the events of every editor made, so that the list
    // sees presses on the editor's text before the editor does.
    UndoableListboxDelegate(QObject *pressWatcher, QObject *parent = nullptr);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
        const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
        const QModelIndex &index) override;

    // The editor made last, until the view destroys it.
    QLineEdit *lastEditor() const { return m_lastEditor; }

Q_SIGNALS:
    void checkBoxToggled(const QModelIndex &index);

private:
    QObject *m_pressWatcher = nullptr;
    mutable QPointer<QLineEdit> m_lastEditor;
};

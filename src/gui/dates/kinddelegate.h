#pragma once

#include <QStyledItemDelegate>

// Edits the kind of a calendar entry with a list of the two kinds, so the
// choice is made from the keyboard (F2, arrows, Return) as well as the mouse.
class KindDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
        const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(
        QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
};

/*
 * Edits the Kind column with a combo box listing the two names from
 * CalendarPreviewModel::kindName. The editor is set from the cell's EditRole text and writes the
 * chosen text back with setData, so the model must accept those same names in EditRole.
 */
#include "gui/dates/kinddelegate.h"

#include "core/dates/calendarpreviewmodel.h"

#include <QComboBox>

QWidget *KindDelegate::createEditor(
    QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const
{
    auto *box = new QComboBox(parent);
    box->setObjectName(QStringLiteral("kindEditor"));
    box->setAccessibleName(tr("Kind"));
    box->addItems({ CalendarPreviewModel::kindName(CalendarEntry::Kind::Holiday),
        CalendarPreviewModel::kindName(CalendarEntry::Kind::Event) });
    return box;
}

void KindDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    auto *box = static_cast<QComboBox *>(editor);
    // A text not among the two names leaves the box at its first item.
    box->setCurrentText(index.data(Qt::EditRole).toString());
}

void KindDelegate::setModelData(
    QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    model->setData(index, static_cast<QComboBox *>(editor)->currentText(), Qt::EditRole);
}

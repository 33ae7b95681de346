#pragma once

#include <QAbstractTableModel>
#include <QList>

class ClassDocument;

// The document's pupils as a table: forenames, surname and form class, one
// row per pupil in the list's order. The model keeps nothing of its own:
// it reads the document and follows its signals, whoever made the change.
//
// Changes made through the model (a cell edited, a row inserted, removed
// or dragged) are the list's own undoable edits, which the list records on
// the document's history; the history, not a mark, counts them.
class PupilListModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { Forenames, Surname, FormClass, ColumnCount };

    explicit PupilListModel(ClassDocument &document, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation,
        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    Qt::DropActions supportedDropActions() const override;

    bool insertRows(int row, int count, const QModelIndex &parent = {}) override;
    bool removeRows(int row, int count, const QModelIndex &parent = {}) override;
    bool moveRows(const QModelIndex &sourceParent, int sourceRow, int count,
        const QModelIndex &destinationParent, int destinationChild) override;

private:
    void follow();
    void orderChanged(const QList<int> &order);

    ClassDocument &m_document;
};

#pragma once

#include <QAbstractTableModel>
#include <QHash>
#include <QList>
#include <QStringList>

// The rows an undoable list shows when no model of the owner's is given:
// plain cells that hold whatever roles are set on them (text, check state,
// the list's own cell type), under headings of their own.
class ListboxRowsModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit ListboxRowsModel(QObject *parent = nullptr);

    void setColumnCount(int columns);
    void setHeaderLabels(const QStringList &labels);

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
    using Cell = QHash<int, QVariant>;
    using Row = QList<Cell>;

    QList<Row> m_rows;
    QStringList m_headings;
    int m_columns = 1;
};

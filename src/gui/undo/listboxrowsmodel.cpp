/*
 * Holds a table of cells, each a hash from role to value. Every row has the same number of cells,
 * and the headings are optional. Rows are inserted, removed and moved between Qt's begin and end
 * notifications so that attached views stay in step. The flags make cells draggable, and only the
 * space outside cells is a drop target, with moves the only drop offered.
 */
#include "gui/undo/listboxrowsmodel.h"

ListboxRowsModel::ListboxRowsModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

void ListboxRowsModel::setColumnCount(int columns)
{
    beginResetModel();
    // A negative count becomes 0. Resizing every row keeps each one at exactly m_columns cells,
    // which data and setData index without further checks.
    m_columns = qMax(0, columns);
    for (Row &row : m_rows)
        row.resize(m_columns);
    endResetModel();
}

void ListboxRowsModel::setHeaderLabels(const QStringList &labels)
{
    // Extra labels widen the table. Fewer labels than columns leave the rest to headerData's
    // numbered headings.
    if (labels.size() > m_columns)
        setColumnCount(int(labels.size()));
    m_headings = labels;
    Q_EMIT headerDataChanged(Qt::Horizontal, 0, m_columns - 1);
}

int ListboxRowsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int ListboxRowsModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_columns;
}

// Display and edit are one text, as in any plain list.
QVariant ListboxRowsModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    if (role == Qt::EditRole)
        role = Qt::DisplayRole;
    return m_rows.at(index.row()).at(index.column()).value(role);
}

bool ListboxRowsModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return false;
    if (role == Qt::EditRole)
        role = Qt::DisplayRole;
    Cell &cell = m_rows[index.row()][index.column()];
    // An invalid value clears the role instead of storing an empty one.
    if (!value.isValid())
        cell.remove(role);
    else
        cell.insert(role, value);
    Q_EMIT dataChanged(index, index, { role });
    return true;
}

QVariant ListboxRowsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return m_headings.value(section, QString::number(section + 1));
    return QAbstractTableModel::headerData(section, orientation, role);
}

// Rows are dragged whole and dropped between rows, never into one.
Qt::ItemFlags ListboxRowsModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::ItemIsDropEnabled;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable | Qt::ItemIsDragEnabled
        | Qt::ItemIsUserCheckable | Qt::ItemNeverHasChildren;
}

Qt::DropActions ListboxRowsModel::supportedDropActions() const
{
    return Qt::MoveAction;
}

bool ListboxRowsModel::insertRows(int row, int count, const QModelIndex &parent)
{
    if (parent.isValid() || row < 0 || row > rowCount() || count <= 0)
        return false;
    beginInsertRows({}, row, row + count - 1);
    // New rows get m_columns empty cells.
    m_rows.insert(row, count, Row(m_columns));
    endInsertRows();
    return true;
}

bool ListboxRowsModel::removeRows(int row, int count, const QModelIndex &parent)
{
    if (parent.isValid() || row < 0 || count <= 0 || row + count > rowCount())
        return false;
    beginRemoveRows({}, row, row + count - 1);
    m_rows.remove(row, count);
    endRemoveRows();
    return true;
}

bool ListboxRowsModel::moveRows(const QModelIndex &sourceParent, int sourceRow, int count,
    const QModelIndex &destinationParent, int destinationChild)
{
    if (sourceParent.isValid() || destinationParent.isValid() || count <= 0 || sourceRow < 0
        || sourceRow + count > rowCount() || destinationChild < 0 || destinationChild > rowCount())
        return false;
    // Qt refuses a destination inside or just after the moved block, since nothing would change,
    // and the move then returns false.
    if (!beginMoveRows({}, sourceRow, sourceRow + count - 1, {}, destinationChild))
        return false;
    const QList<Row> moved = m_rows.mid(sourceRow, count);
    m_rows.remove(sourceRow, count);
    // destinationChild counts rows before removal. For rows A B C D, moving row 0 (count 1) to 3
    // removes A, so A is inserted at 2, giving B C A D.
    const int to = destinationChild > sourceRow ? destinationChild - count : destinationChild;
    for (int i = 0; i < count; ++i)
        m_rows.insert(to + i, moved.at(i));
    endMoveRows();
    return true;
}

/*
 * Shows a ClassDocument's pupils as a flat three-column table without keeping any rows of its own.
 * Counts and cell values are read from the document on each call. follow() turns each of the
 * document's list signals into the matching begin/end notification of Qt's model interface. Edits
 * arriving through the model are handed to the document as history-marked changes, and the views
 * learn of them only when the document's signals come back. The model therefore never announces a
 * change itself, and a view sees an edit, an undo or a command's change in the same way.
 */
#include "core/documents/pupillistmodel.h"

#include "core/documents/classdocument.h"
#include "core/model/pupil.h"

#include <QCoreApplication>

PupilListModel::PupilListModel(ClassDocument &document, QObject *parent)
    : QAbstractTableModel(parent)
    , m_document(document)
{
    // Connecting in the constructor means no document change can slip past before a view is
    // attached.
    follow();
}

// Every change of the list reaches the views from the document's signals,
// so a change made by a command, an undo or this model is shown alike.
void PupilListModel::follow()
{
    ClassDocument *d = &m_document;
    connect(d, &ClassDocument::pupilsAboutToBeInserted, this,
        [this](int first, int last) { beginInsertRows({}, first, last); });
    connect(d, &ClassDocument::pupilsInserted, this, [this] { endInsertRows(); });
    connect(d, &ClassDocument::pupilsAboutToBeRemoved, this,
        [this](int first, int last) { beginRemoveRows({}, first, last); });
    connect(d, &ClassDocument::pupilsRemoved, this, [this] { endRemoveRows(); });
    // Qt names the row before which the moved row lands, counted before
    // the move.
    connect(d, &ClassDocument::pupilAboutToBeMoved, this,
        [this](int from, int to) { beginMoveRows({}, from, from, {}, to > from ? to + 1 : to); });
    connect(d, &ClassDocument::pupilMoved, this, [this] { endMoveRows(); });
    connect(d, &ClassDocument::pupilsEdited, this, [this](int first, int last) {
        // A pupil edit refreshes every column of the rows first to last.
        Q_EMIT dataChanged(index(first, 0), index(last, ColumnCount - 1));
    });
    connect(d, &ClassDocument::pupilOrderAboutToChange, this,
        [this] { Q_EMIT layoutAboutToBeChanged({}, VerticalSortHint); });
    // A reorder is a layout change rather than a reset, so orderChanged can carry the selection
    // and current row to their new places.
    connect(d, &ClassDocument::pupilOrderChanged, this, &PupilListModel::orderChanged);
    connect(d, &ClassDocument::documentAboutToBeReplaced, this, [this] { beginResetModel(); });
    connect(d, &ClassDocument::documentReplaced, this, [this] { endResetModel(); });
}

// The selection and the current row stay with their pupils.
void PupilListModel::orderChanged(const QList<int> &order)
{
    // order[i] is the old row of the pupil now at row i, and newRow inverts that: order {2,0,1}
    // gives newRow {1,2,0}.
    QList<int> newRow(order.size());
    for (int i = 0; i < order.size(); ++i)
        newRow[order.at(i)] = i;
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex &old : before)
        after.append(index(newRow.value(old.row(), old.row()), old.column()));
    changePersistentIndexList(before, after);
    Q_EMIT layoutChanged({}, VerticalSortHint);
}

int PupilListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_document.pupilCount();
}

int PupilListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant PupilListModel::data(const QModelIndex &index, int role) const
{
    // An invalid index, or any role other than display and edit, yields an empty QVariant.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)
        || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    const pupil &p = m_document.pupilAt(index.row());
    switch (index.column()) {
    case Forenames:
        return p.forename();
    case Surname:
        return p.surname();
    // Only FormClass reaches the default, since ColumnCount is never a valid column.
    default:
        return p.regClass();
    }
}

bool PupilListModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid) || role != Qt::EditRole)
        return false;
    // A copy of the pupil is changed in one field and then handed back whole as a single document
    // change.
    pupil p = m_document.pupilAt(index.row());
    const QString text = value.toString();
    switch (index.column()) {
    case Forenames:
        p.setForename(text);
        break;
    case Surname:
        p.setSurname(text);
        break;
    default:
        p.setRegClass(text);
        break;
    }
    // No dataChanged is sent here: the document's pupilsEdited signal brings it back through
    // follow().
    m_document.setPupil(index.row(), p, ClassDocument::Mark::ByHistory);
    return true;
}

// The headings are the class window's own texts.
QVariant PupilListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers and every role except display are left to Qt's default.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case Forenames:
        return QCoreApplication::translate("InputWindow", "Forenames");
    case Surname:
        return QCoreApplication::translate("InputWindow", "Surname");
    case FormClass:
        //: The pupil list's column of form classes (a pupil's registration group).
        return QCoreApplication::translate("InputWindow", "Class", "form class column");
    default:
        return {};
    }
}

// Rows are dragged whole and dropped between rows, never into one.
Qt::ItemFlags PupilListModel::flags(const QModelIndex &index) const
{
    // An invalid index is the space outside any row, so only there can a drop land; no row takes
    // one.
    if (!index.isValid())
        return Qt::ItemIsDropEnabled;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable | Qt::ItemIsDragEnabled
        | Qt::ItemNeverHasChildren;
}

Qt::DropActions PupilListModel::supportedDropActions() const
{
    return Qt::MoveAction;
}

bool PupilListModel::insertRows(int row, int count, const QModelIndex &parent)
{
    // A row equal to rowCount() appends at the end; the new rows are default-made pupils.
    if (parent.isValid() || row < 0 || row > rowCount() || count <= 0)
        return false;
    m_document.insertPupils(row, QList<pupil>(count), ClassDocument::Mark::ByHistory);
    return true;
}

bool PupilListModel::removeRows(int row, int count, const QModelIndex &parent)
{
    // With 10 rows, row 8 with count 2 is accepted, while row 8 with count 3 is refused.
    if (parent.isValid() || row < 0 || count <= 0 || row + count > rowCount())
        return false;
    m_document.removePupils(row, count, ClassDocument::Mark::ByHistory);
    return true;
}

// One row at a time: the list drags a single row.
bool PupilListModel::moveRows(const QModelIndex &sourceParent, int sourceRow, int count,
    const QModelIndex &destinationParent, int destinationChild)
{
    if (sourceParent.isValid() || destinationParent.isValid() || count != 1 || sourceRow < 0
        || sourceRow >= rowCount() || destinationChild < 0 || destinationChild > rowCount())
        return false;
    // Qt counts destinationChild before the row is taken out, while movePupil wants the final
    // index; with 5 rows, moving row 1 to destination 4 gives 3.
    const int to = destinationChild > sourceRow ? destinationChild - 1 : destinationChild;
    // Dropping a row just above or just below itself would leave it in place, so the request is
    // refused instead.
    if (to == sourceRow)
        return false;
    m_document.movePupil(sourceRow, to, ClassDocument::Mark::ByHistory);
    return true;
}

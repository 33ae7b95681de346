#include "gui/undo/undoablelistbox.h"

#include "core/undo/changeaction.h"
#include "core/undo/exceptionreporter.h"
#include "core/undo/insertaction.h"
#include "core/undo/moveaction.h"
#include "core/undo/removeaction.h"
#include "core/undo/runtimeexceptionplus.h"
#include "gui/undo/listboxrowsmodel.h"
#include "gui/undo/undoablelistboxdelegate.h"
#include "gui/undo/undoglobals.h"

#include <QCoreApplication>
#include <QDrag>
#include <QDropEvent>
#include <QMouseEvent>
#include <QScopeGuard>

using ExceptionReporter::contain;
using RuntimeExceptionPlus::guard;

namespace {

// Where a cell keeps its own type, beside its text and check state.
constexpr int CellTypeRole = Qt::UserRole + 1;

const QChar Tab = QLatin1Char('\t');

QString checkText(bool checked)
{
    return checked ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
}

bool isTrueText(const QString &field)
{
    return field.compare(QLatin1String("TRUE"), Qt::CaseInsensitive) == 0;
}

} // namespace

UndoableListbox::UndoableListbox(QWidget *parent)
    : QTreeView(parent)
    , m_rows(new ListboxRowsModel(this))
    , m_delegate(new UndoableListboxDelegate(this))
    , m_drag(*this)
{
    setModel(m_rows);
    setItemDelegate(m_delegate);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setEditTriggers(DoubleClicked | EditKeyPressed);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDragDropMode(InternalMove);
    setDefaultDropAction(Qt::MoveAction);
    setDropIndicatorShown(true);
    connect(m_delegate, &UndoableListboxDelegate::checkBoxToggled, this,
        [this](const QModelIndex &index) {
            contain("UndoableListBox.CellAction",
                [&] { handleCellAction(index.row(), index.column()); });
        });
}

// An editor still open loses its focus while the widgets are torn down;
// by then there is no list left to settle its edit.
UndoableListbox::~UndoableListbox()
{
    m_editingCell = QPersistentModelIndex();
    disconnect(m_delegate, nullptr, this, nullptr);
}

void UndoableListbox::setMouseDownHandler(MouseDownHandler handler)
{
    m_mouseDownHandler = std::move(handler);
}

void UndoableListbox::setDragReorderRowsHandler(DragReorderRowsHandler handler)
{
    m_dragReorderRowsHandler = std::move(handler);
}

void UndoableListbox::setColumnCount(int columns)
{
    m_rows->setColumnCount(columns);
}

void UndoableListbox::setHeaderLabels(const QStringList &labels)
{
    m_rows->setHeaderLabels(labels);
}

int UndoableListbox::columnCount() const
{
    return model()->columnCount();
}

int UndoableListbox::rowCount() const
{
    return model()->rowCount();
}

int UndoableListbox::selectedRow() const
{
    return currentIndex().isValid() ? currentIndex().row() : -1;
}

bool UndoableListbox::isRowSelected(int row) const
{
    return selectionModel()->isRowSelected(row, QModelIndex());
}

QModelIndex UndoableListbox::cellIndex(int row, int column) const
{
    return model()->index(row, column);
}

void UndoableListbox::addRow(const QStringList &cells)
{
    insertRow(rowCount(), cells);
}

void UndoableListbox::insertRow(int row, const QStringList &cells)
{
    if (!model()->insertRows(row, 1))
        return;
    for (int column = 0; column < columnCount(); ++column) {
        applyCellType(row, column);
        if (column < cells.size())
            model()->setData(cellIndex(row, column), cells.at(column));
    }
}

void UndoableListbox::removeRow(int row)
{
    model()->removeRows(row, 1);
}

void UndoableListbox::deleteAllRows()
{
    if (rowCount() > 0)
        model()->removeRows(0, rowCount());
}

QString UndoableListbox::cell(int row, int column) const
{
    return cellIndex(row, column).data(Qt::DisplayRole).toString();
}

void UndoableListbox::setCell(int row, int column, const QString &text)
{
    model()->setData(cellIndex(row, column), text);
}

bool UndoableListbox::cellCheck(int row, int column) const
{
    return cellIndex(row, column).data(Qt::CheckStateRole).toInt() == Qt::Checked;
}

void UndoableListbox::setCellCheck(int row, int column, bool checked)
{
    model()->setData(
        cellIndex(row, column), int(checked ? Qt::Checked : Qt::Unchecked), Qt::CheckStateRole);
}

UndoableListbox::CellType UndoableListbox::columnType(int column) const
{
    const CellType type = m_columnTypes.value(column, CellType::Normal);
    return type == CellType::Default ? CellType::Normal : type;
}

void UndoableListbox::setColumnType(int column, CellType type)
{
    if (m_columnTypes.size() <= column)
        m_columnTypes.resize(column + 1, CellType::Normal);
    m_columnTypes[column] = type;
    applyColumnType(column);
}

UndoableListbox::CellType UndoableListbox::cellType(int row, int column) const
{
    const QVariant type = cellIndex(row, column).data(CellTypeRole);
    return type.isValid() ? CellType(type.toInt()) : CellType::Default;
}

void UndoableListbox::setCellType(int row, int column, CellType type)
{
    model()->setData(cellIndex(row, column), int(type), CellTypeRole);
    applyCellType(row, column);
}

bool UndoableListbox::isCheckBoxCell(int row, int column) const
{
    const CellType own = cellType(row, column);
    const CellType type = own == CellType::Default ? columnType(column) : own;
    return type == CellType::CheckBox;
}

bool UndoableListbox::isEditableCell(int row, int column) const
{
    const CellType own = cellType(row, column);
    const CellType type = own == CellType::Default ? columnType(column) : own;
    return type == CellType::Editable;
}

void UndoableListbox::editCell(int row, int column)
{
    const QModelIndex index = cellIndex(row, column);
    setCurrentIndex(index);
    QAbstractItemView::edit(index);
}

UndoableEditField *UndoableListbox::activeCellEditor() const
{
    return m_editingCell.isValid() ? m_delegate->lastEditor() : nullptr;
}

void UndoableListbox::uAddRow(const QString &rowText)
{
    guard("UndoableListBox.uAddRow", [&] { uInsertRow(rowCount(), rowText); });
}

void UndoableListbox::uInsertRow(int row, const QString &rowText)
{
    guard("UndoableListBox.uInsertRow", [&] {
        insertRow(row);
        fillRow(row, rowText);
        FireModifiedEvent(std::make_shared<InsertAction>(this, row),
            QCoreApplication::translate("UndoStack", "Insert"));
    });
}

// The removal is reported while the row still exists.
void UndoableListbox::uRemoveRow(int row)
{
    guard("UndoableListBox.uRemoveRow", [&] {
        FireModifiedEvent(std::make_shared<RemoveAction>(this, row, Variant(Row2string(row))),
            QCoreApplication::translate("UndoStack", "Delete"));
        removeRow(row);
    });
}

QString UndoableListbox::Row2string(int row) const
{
    return guard("UndoableListBox.Row2String", [&] { return rowText(row); });
}

// Each reversal reports its inverse before it returns, as the undo stack
// expects; inserts and removals do so through the recording operations.
void UndoableListbox::Undo(const std::shared_ptr<UndoableAction> &action)
{
    guard("UndoableListBox.Undo", [&] {
        abandonCellEdit();
        if (!namesRowsThatExist(*action))
            return;
        if (const auto change = std::dynamic_pointer_cast<ChangeAction>(action)) {
            const int row = change->pos;
            const QString before = Row2string(row);
            fillRow(row, change->oldContents.toText());
            FireModifiedEvent(
                std::make_shared<ChangeAction>(this, row, Variant(before), change->oldContents),
                QString());
        } else if (const auto move = std::dynamic_pointer_cast<MoveAction>(action)) {
            FireModifiedEvent(
                std::make_shared<MoveAction>(this, move->newPos, move->oldPos), QString());
            moveRow(move->newPos, move->oldPos);
        } else if (const auto insert = std::dynamic_pointer_cast<InsertAction>(action)) {
            uRemoveRow(insert->pos);
        } else if (const auto remove = std::dynamic_pointer_cast<RemoveAction>(action)) {
            uInsertRow(remove->pos, remove->oldContents.toText());
        }
    });
}

// The owner may remove rows without recording it (the class window does so
// on a double click), which leaves older actions naming rows that are gone.
// Such an action is passed over rather than reaching past the last row.
bool UndoableListbox::namesRowsThatExist(const UndoableAction &action) const
{
    const auto exists = [this](int row) { return row >= 0 && row < rowCount(); };
    if (const auto *change = dynamic_cast<const ChangeAction *>(&action))
        return exists(change->pos);
    if (const auto *move = dynamic_cast<const MoveAction *>(&action))
        return exists(move->oldPos) && exists(move->newPos);
    if (const auto *insert = dynamic_cast<const InsertAction *>(&action))
        return exists(insert->pos);
    if (const auto *remove = dynamic_cast<const RemoveAction *>(&action))
        return remove->pos >= 0 && remove->pos <= rowCount();
    return true;
}

void UndoableListbox::FireModifiedEvent(
    const std::shared_ptr<UndoableAction> &action, const QString &menuText)
{
    guard("UndoableListBox.FireModifiedEvent", [&] {
        action->menuText = menuText;
        Q_EMIT Modified(action);
    });
}

// Every list edit is one action: there is never a run to end.
void UndoableListbox::EndCurrentAction()
{
}

QString UndoableListbox::ClassName() const
{
    return QStringLiteral("UndoableListbox");
}

// A cell edit not yet settled cannot be recorded while the stack is undoing
// (it would take the place of the action being undone), and the row it was
// begun on may be about to change or go; so it is given up.
void UndoableListbox::abandonCellEdit()
{
    if (UndoableEditField *editor = activeCellEditor())
        settleCellEdit(editor, QAbstractItemDelegate::RevertModelCache);
}

// Only cells of the Editable type open their editor on the user's triggers;
// the others still pass clicks and Space on to their check boxes.
bool UndoableListbox::edit(const QModelIndex &index, EditTrigger trigger, QEvent *event)
{
    const bool mayOpen = trigger == AllEditTriggers
        || (index.isValid() && isEditableCell(index.row(), index.column()));
    const bool wasEditing = state() == EditingState;
    const bool used = QTreeView::edit(index, mayOpen ? trigger : NoEditTriggers, event);
    if (used && !wasEditing && state() == EditingState) {
        m_editingCell = index;
        m_editingCellText = index.data(Qt::EditRole).toString();
        watchEditorPresses(m_delegate->lastEditor());
        contain("UndoableListBox.edit", [&] { handleCellGotFocus(index.row(), index.column()); });
    }
    return used;
}

// Qt closes the editor from its own event handling, where a failure in
// settling the edit must end; an undo that gives the edit up settles it
// itself (abandonCellEdit), so that the failure reaches the undo.
void UndoableListbox::closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint)
{
    contain("UndoableListBox.closeEditor", [&] { settleCellEdit(editor, hint); });
}

// The editor's text has been committed by now (or thrown away on Escape).
// The edit is settled before the view moves on, so that a Tab to the next
// cell reports the cell left before the cell entered.
void UndoableListbox::settleCellEdit(QWidget *editor, QAbstractItemDelegate::EndEditHint hint)
{
    const QPersistentModelIndex cell = m_editingCell;
    m_editingCell = QPersistentModelIndex();
    if (cell.isValid()) {
        // A check-box cell's text is no part of its row text.
        if (cell.data(Qt::EditRole).toString() != m_editingCellText
            && !isCheckBoxCell(cell.row(), cell.column()))
            handleCellAction(cell.row(), cell.column());
        handleCellLostFocus(cell.row(), cell.column());
    }
    m_leavingByTab = hint == QAbstractItemDelegate::EditNextItem
        || hint == QAbstractItemDelegate::EditPreviousItem;
    QTreeView::closeEditor(editor, hint);
    m_leavingByTab = false;
}

// Tab and Backtab in a cell editor go on to the next editable cell, row by
// row, rather than to whatever cell is next; with none left, editing ends.
QModelIndex UndoableListbox::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    if (!m_leavingByTab || (action != MoveNext && action != MovePrevious))
        return QTreeView::moveCursor(action, modifiers);
    const int step = action == MoveNext ? 1 : -1;
    const int cells = rowCount() * columnCount();
    const QModelIndex from = currentIndex();
    for (int at = from.row() * columnCount() + from.column() + step; at >= 0 && at < cells;
         at += step) {
        const int row = at / columnCount();
        const int column = at % columnCount();
        if (isEditableCell(row, column))
            return model()->index(row, column);
    }
    return QModelIndex();
}

void UndoableListbox::mousePressEvent(QMouseEvent *event)
{
    m_pressClaimed = pressIsClaimed(*event);
    if (!m_pressClaimed)
        QTreeView::mousePressEvent(event);
}

// The second press of a double click is a press like any other.
void UndoableListbox::mouseDoubleClickEvent(QMouseEvent *event)
{
    m_pressClaimed = pressIsClaimed(*event);
    if (!m_pressClaimed)
        QTreeView::mouseDoubleClickEvent(event);
}

// A press whose handling failed goes on as unclaimed.
bool UndoableListbox::pressIsClaimed(const QMouseEvent &event)
{
    const QPoint at = event.position().toPoint();
    return contain(
        "UndoableListBox.mousePressEvent", [&] { return handleMouseDown(at.x(), at.y()); });
}

void UndoableListbox::mouseMoveEvent(QMouseEvent *event)
{
    if (!(m_pressClaimed && event->buttons() != Qt::NoButton))
        QTreeView::mouseMoveEvent(event);
}

void UndoableListbox::mouseReleaseEvent(QMouseEvent *event)
{
    const bool claimed = m_pressClaimed;
    m_pressClaimed = false;
    if (!claimed)
        QTreeView::mouseReleaseEvent(event);
}

void UndoableListbox::startDrag(Qt::DropActions)
{
    // The drop that ends the drag is recorded while the drag runs.
    contain("UndoableListBox.startDrag",
        [&] { m_drag.run(currentIndex(), [this](QDrag *drag) { runDrag(drag); }); });
}

Qt::DropAction UndoableListbox::runDrag(QDrag *drag)
{
    return drag->exec(Qt::MoveAction);
}

void UndoableListbox::dragEnterEvent(QDragEnterEvent *event)
{
    QTreeView::dragEnterEvent(event);
    m_drag.answer(event);
}

void UndoableListbox::dragMoveEvent(QDragMoveEvent *event)
{
    QTreeView::dragMoveEvent(event);
    m_drag.answer(event);
}

void UndoableListbox::dropEvent(QDropEvent *event)
{
    stopAutoScroll();
    setState(NoState);
    viewport()->update();
    const int newPosition = m_drag.newPosition(event);
    if (newPosition < 0)
        return;
    contain("UndoableListBox.dropEvent", [&] {
        if (!handleDragReorderRows(newPosition))
            moveRow(m_drag.draggedRow(), newPosition);
    });
}

bool UndoableListbox::handleMouseDown(int x, int y)
{
    return guard("UndoableListBox.MouseDown", [&] {
        if (m_mouseDownHandler && m_mouseDownHandler(x, y))
            return true;
        noteDragOnEditor(x, y);
        return false;
    });
}

// The owner is asked before anything is recorded: a move that the owner
// refuses never happens, so it must not reach the undo history.
bool UndoableListbox::handleDragReorderRows(int newPosition)
{
    return guard("UndoableListBox.DragReorderRows", [&] {
        if (m_dragReorderRowsHandler && m_dragReorderRowsHandler(newPosition))
            return true;
        FireModifiedEvent(std::make_shared<MoveAction>(this, m_drag.draggedRow(), newPosition),
            QCoreApplication::translate("UndoStack", "Drag"));
        return false;
    });
}

// Letter case alone does not count as a change.
void UndoableListbox::handleCellLostFocus(int row, int column)
{
    guard("UndoableListBox.CellLostFocus", [&] {
        const QString now = Row2string(row);
        if (now.compare(oldContents, Qt::CaseInsensitive) != 0) {
            FireModifiedEvent(
                std::make_shared<ChangeAction>(this, row, Variant(oldContents), Variant(now)),
                QCoreApplication::translate("UndoStack", "Typing"));
        }
        Q_EMIT CellLostFocus(row, column);
    });
}

void UndoableListbox::handleCellGotFocus(int row, int column)
{
    guard("UndoableListBox.CellGotFocus", [&] {
        oldContents = Row2string(row);
        Q_EMIT CellGotFocus(row, column);
    });
}

// The check box has already been toggled: the row as it stood before is the
// row with that one cell flipped back.
void UndoableListbox::handleCellAction(int row, int column)
{
    guard("UndoableListBox.CellAction", [&] {
        if (isCheckBoxCell(row, column)) {
            oldContents = rowText(row, column);
            FireModifiedEvent(std::make_shared<ChangeAction>(
                                  this, row, Variant(oldContents), Variant(Row2string(row))),
                QCoreApplication::translate("UndoStack", "Checkbox"));
        }
        Q_EMIT CellAction(row, column);
    });
}

// A check box is shown exactly where the cell holds a check state.
void UndoableListbox::applyCellType(int row, int column)
{
    const QModelIndex index = cellIndex(row, column);
    const bool hasCheckBox = index.data(Qt::CheckStateRole).isValid();
    if (isCheckBoxCell(row, column) && !hasCheckBox)
        model()->setData(index, int(Qt::Unchecked), Qt::CheckStateRole);
    else if (!isCheckBoxCell(row, column) && hasCheckBox)
        model()->setData(index, QVariant(), Qt::CheckStateRole);
}

void UndoableListbox::applyColumnType(int column)
{
    for (int row = 0; row < rowCount(); ++row)
        applyCellType(row, column);
}

QString UndoableListbox::cellValue(int row, int column) const
{
    if (isCheckBoxCell(row, column))
        return checkText(cellCheck(row, column));
    return cell(row, column);
}

// flippedCheckBox names a check-box column to read with its state reversed.
QString UndoableListbox::rowText(int row, int flippedCheckBox) const
{
    QStringList fields;
    for (int column = 0; column < columnCount(); ++column) {
        if (column == flippedCheckBox)
            fields.append(checkText(!cellCheck(row, column)));
        else
            fields.append(cellValue(row, column));
    }
    return fields.join(Tab);
}

// Missing fields empty their cells; fields beyond the last column are
// dropped.
void UndoableListbox::fillRow(int row, const QString &rowText)
{
    const QStringList fields = rowText.split(Tab);
    for (int column = 0; column < columnCount(); ++column) {
        const QString field = fields.value(column);
        if (isCheckBoxCell(row, column))
            setCellCheck(row, column, isTrueText(field));
        else
            setCell(row, column, field);
    }
}

// The row itself moves, so it keeps its cell types and check boxes whatever
// its columns say, and its selection and the current cell go with it.
void UndoableListbox::moveRow(int from, int to)
{
    model()->moveRows(QModelIndex(), from, 1, QModelIndex(), to > from ? to + 1 : to);
}

// A press on the editor's selected text may start a drag of that text out
// of the cell; any other press, in the editor or elsewhere in the list,
// ends such a drag. A press in the editor then reaches the editor, which
// notes the same selection again as its own: the editor is the one that
// carries the text away.
void UndoableListbox::noteDragOnEditor(int x, int y)
{
    if (UndoableEditField *editor = activeCellEditor())
        UndoGlobals::notePress(*editor, editor->mapFrom(viewport(), QPoint(x, y)), this);
}

// A press on the cell editor reaches the editor, not the list; the list
// still looks at it first, as at any press on its cells.
void UndoableListbox::watchEditorPresses(UndoableEditField *editor)
{
    if (!editor)
        return;
    editor->setMouseDownHandler([this, editor](int x, int y) {
        const QPoint at = editor->mapTo(viewport(), QPoint(x, y));
        return handleMouseDown(at.x(), at.y());
    });
}

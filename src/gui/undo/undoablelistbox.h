#pragma once

#include "core/undo/undoprovider.h"

#include "gui/undo/listboxrowdrag.h"

#include <QList>
#include <QPersistentModelIndex>
#include <QStringList>
#include <QTreeView>

#include <functional>
#include <memory>

class ListboxRowsModel;
class QDrag;
class UndoableAction;
class UndoableEditField;
class UndoableListboxDelegate;

// A multi-column list whose edits can be undone: cells edited in place,
// check-box cells clicked, rows added, inserted and removed through uAddRow,
// uInsertRow and uRemoveRow, and rows reordered by dragging. Each edit is
// reported through Modified; the owning window records it on its undo stack
// and hands it back to Undo later.
//
// A tree view without branches serves as the list: each row spans all
// columns, so a dragged row moves whole; the header is the heading row.
// The list is a view: its rows are a model's, by default a plain table
// whose cells carry their own check state and cell type (ListboxRowsModel),
// or the owner's model of its document (setModel). Every change the list
// makes goes through the model, and every change of the model shows.
//
// The list keeps no copy of its rows. An action that has to bring a row back
// holds it as its row text (Row2string): the cells joined by tabs, a
// check-box cell written as "TRUE" or "FALSE".
//
// Rows added or removed through the plain operations (addRow, insertRow,
// removeRow, deleteAllRows) and cells set by the program are not recorded.
class UndoableListbox : public QTreeView, public UndoProvider {
    Q_OBJECT

public:
    // Default lets a cell follow its column's type; a column of type Default
    // is Normal. Editable cells open their editor on a double click or the
    // edit key; any cell opens it through editCell.
    enum class CellType { Default, Normal, CheckBox, Editable };

    // Asked before the list acts; true means the owner has dealt with it.
    // A press comes in viewport coordinates, also when it falls on the cell
    // editor; a claimed press goes no further. A claimed row drag leaves the
    // row where it was and records nothing.
    using MouseDownHandler = std::function<bool(int x, int y)>;
    using DragReorderRowsHandler = std::function<bool(int newPosition)>;

    explicit UndoableListbox(QWidget *parent = nullptr);
    ~UndoableListbox() override;

    void setMouseDownHandler(MouseDownHandler handler);
    void setDragReorderRowsHandler(DragReorderRowsHandler handler);

    // The columns and headings of the list's own rows; a model of the
    // owner's has its own.
    void setColumnCount(int columns);
    void setHeaderLabels(const QStringList &labels);
    int columnCount() const;

    int rowCount() const;
    // The current row, -1 when there is none.
    int selectedRow() const;
    bool isRowSelected(int row) const;

    void addRow(const QStringList &cells = {});
    void insertRow(int row, const QStringList &cells = {});
    void removeRow(int row);
    void deleteAllRows();

    QString cell(int row, int column) const;
    void setCell(int row, int column, const QString &text);
    bool cellCheck(int row, int column) const;
    void setCellCheck(int row, int column, bool checked);

    CellType columnType(int column) const;
    void setColumnType(int column, CellType type);
    CellType cellType(int row, int column) const;
    void setCellType(int row, int column, CellType type);
    bool isCheckBoxCell(int row, int column) const;
    bool isEditableCell(int row, int column) const;

    void editCell(int row, int column);
    // The editor of the cell being edited, or none.
    UndoableEditField *activeCellEditor() const;

    void uAddRow(const QString &rowText);
    void uInsertRow(int row, const QString &rowText);
    void uRemoveRow(int row);
    QString Row2string(int row) const;

    // UndoProvider
    void Undo(const std::shared_ptr<UndoableAction> &action) override;
    void FireModifiedEvent(
        const std::shared_ptr<UndoableAction> &action, const QString &menuText) override;
    void EndCurrentAction() override;
    QString ClassName() const override;

Q_SIGNALS:
    void Modified(const std::shared_ptr<UndoableAction> &action);
    void CellGotFocus(int row, int column);
    void CellLostFocus(int row, int column);
    // A check-box cell clicked, or an edited cell left with a new text.
    void CellAction(int row, int column);

protected:
    bool edit(const QModelIndex &index, EditTrigger trigger, QEvent *event) override;
    void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

    // The platform's drag loop: it delivers the drag and drop events to the
    // views under the pointer and returns once the button is released.
    virtual Qt::DropAction runDrag(QDrag *drag);

    QModelIndex cellIndex(int row, int column) const;

private:
    // Handlers of the list's own events; each raises the event of the same
    // name to the owner.
    bool pressIsClaimed(const QMouseEvent &event);
    bool handleMouseDown(int x, int y);
    bool handleDragReorderRows(int newPosition);
    void handleCellLostFocus(int row, int column);
    void handleCellGotFocus(int row, int column);
    void handleCellAction(int row, int column);

    void applyCellType(int row, int column);
    void applyColumnType(int column);
    QString cellValue(int row, int column) const;
    QString rowText(int row, int flippedCheckBox = -1) const;
    void fillRow(int row, const QString &rowText);
    void moveRow(int from, int to);
    void noteDragOnEditor(int x, int y);
    void abandonCellEdit();
    void settleCellEdit(QWidget *editor, QAbstractItemDelegate::EndEditHint hint);
    bool namesRowsThatExist(const UndoableAction &action) const;
    void watchEditorPresses(UndoableEditField *editor);

    // The row text of the row whose cell last got the focus for editing, or
    // whose check box was last clicked.
    QString oldContents;

    ListboxRowsModel *m_rows = nullptr;
    UndoableListboxDelegate *m_delegate = nullptr;
    ListboxRowDrag m_drag;
    MouseDownHandler m_mouseDownHandler;
    DragReorderRowsHandler m_dragReorderRowsHandler;
    QList<CellType> m_columnTypes;
    // The cell whose editor is open, and its text when it opened.
    QPersistentModelIndex m_editingCell;
    QString m_editingCellText;
    // The editor is being left with Tab or Backtab.
    bool m_leavingByTab = false;
    // The owner took the last press, so the rest of that click is its own.
    bool m_pressClaimed = false;
};

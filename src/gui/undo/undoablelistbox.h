#pragma once

#include "core/undo/undoprovider.h"

#include <QList>
#include <QPersistentModelIndex>
#include <QStringList>
#include <QTreeWidget>

#include <functional>
#include <memory>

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
// A tree widget without branches serves as the list: each row is one item
// spanning all columns, so a dragged row moves whole; the header is the
// heading row; every cell carries its own check state and edit role.
//
// The list keeps no copy of its rows. An action that has to bring a row back
// holds it as its row text (Row2string): the cells joined by tabs, a
// check-box cell written as "TRUE" or "FALSE".
//
// Rows added or removed through the plain operations (addRow, insertRow,
// removeRow, deleteAllRows) and cells set by the program are not recorded.
class UndoableListbox : public QTreeWidget, public UndoProvider {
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

    int rowCount() const;
    // The current row, -1 when there is none.
    int selectedRow() const;

    void addRow(const QStringList &cells = {});
    void insertRow(int row, const QStringList &cells = {});
    void removeRow(int row);
    void deleteAllRows();
    // Replaces every row at once, unrecorded; far quicker than adding rows
    // one by one when a list of thousands is shown.
    void replaceAllRows(const QList<QStringList> &rows);
    // Puts the rows in the given order, unrecorded: row i becomes the row
    // that was at order[i]. The rows themselves are kept, so no cell is
    // written again.
    void reorderRows(const QList<int> &order);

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

private:
    // Handlers of the list's own events; each raises the event of the same
    // name to the owner.
    bool pressIsClaimed(const QMouseEvent &event);
    bool handleMouseDown(int x, int y);
    bool handleDragReorderRows(int newPosition);
    void handleCellLostFocus(int row, int column);
    void handleCellGotFocus(int row, int column);
    void handleCellAction(int row, int column);

    QTreeWidgetItem *newRowItem();
    void applyCellType(QTreeWidgetItem *item, int column);
    void applyColumnType(int column);
    bool isCheckBoxCell(const QTreeWidgetItem *item, int column) const;
    QString cellValue(const QTreeWidgetItem *item, int column) const;
    QString rowText(const QTreeWidgetItem *item, int flippedCheckBox = -1) const;
    void fillRow(int row, const QString &rowText);
    void moveRow(int from, int to);
    int dropRow(const QPoint &pos) const;
    void noteDragOnEditor(int x, int y);
    void abandonCellEdit();
    void settleCellEdit(QWidget *editor, QAbstractItemDelegate::EndEditHint hint);
    void dragPressedRow();
    bool namesRowsThatExist(const UndoableAction &action) const;
    void watchEditorPresses(UndoableEditField *editor);

    // The row text of the row whose cell last got the focus for editing, or
    // whose check box was last clicked.
    QString oldContents;

    UndoableListboxDelegate *m_delegate = nullptr;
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
    // The row being dragged while this list's own drag runs, else -1.
    int m_dragRow = -1;
};

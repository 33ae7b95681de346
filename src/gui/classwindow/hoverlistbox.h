#pragma once

#include "gui/undo/undoablelistbox.h"

// The pupil list: an undoable list that knows which row the pointer is
// over, highlights that row across all columns, and can show grid lines.
// Its rows are not dragged: the list keeps surname order.
class HoverListbox : public UndoableListbox {
    Q_OBJECT

public:
    explicit HoverListbox(QWidget *parent = nullptr);

    // The row under the pointer, -1 when there is none.
    int HoverRow() const { return mHoverRow; }

    // Thin solid lines between rows and dotted ones between columns.
    void setGridLinesVisible(bool visible);
    bool gridLinesVisible() const { return m_grid; }

Q_SIGNALS:
    void MouseMove(int x, int y);
    void MouseExit();

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void drawRow(QPainter *painter, const QStyleOptionViewItem &option,
        const QModelIndex &index) const override;

private:
    void trackHover(int row);
    void redrawRow(int row);
    void drawGrid(QPainter *painter, const QRect &rowRect) const;

    int mLastHoverRow = -1;
    int mHoverRow = -1;
    bool m_grid = false;
};

/*
 * Follows the row under the pointer from mouse moves and the leave event. Only the strips of the
 * row left and the row entered are repainted. drawRow paints the hover tint and the optional grid
 * lines. Each handler runs in contain, forwards to UndoableListbox, then emits its own signal.
 */
#include "gui/classwindow/hoverlistbox.h"

#include "core/undo/exceptionreporter.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>

using ExceptionReporter::contain;

HoverListbox::HoverListbox(QWidget *parent)
    : UndoableListbox(parent)
{
    setMouseTracking(true);
    setDragEnabled(false);
    setAcceptDrops(false);
    setDragDropMode(NoDragDrop);
}

void HoverListbox::setGridLinesVisible(bool visible)
{
    m_grid = visible;
    viewport()->update();
}

void HoverListbox::mouseMoveEvent(QMouseEvent *event)
{
    contain("HoverListbox.MouseMove", [&] {
        const QPoint pos = event->position().toPoint();
        const QModelIndex index = indexAt(pos);
        trackHover(index.isValid() ? index.row() : -1);
        UndoableListbox::mouseMoveEvent(event);
        Q_EMIT MouseMove(pos.x(), pos.y());
    });
}

void HoverListbox::leaveEvent(QEvent *event)
{
    contain("HoverListbox.MouseExit", [&] {
        trackHover(-1);
        UndoableListbox::leaveEvent(event);
        Q_EMIT MouseExit();
    });
}

void HoverListbox::trackHover(int row)
{
    // The previous row is kept so it can be repainted without its tint; an unchanged row repaints
    // nothing.
    mLastHoverRow = mHoverRow;
    mHoverRow = row;
    if (mLastHoverRow == mHoverRow)
        return;
    redrawRow(mLastHoverRow);
    redrawRow(mHoverRow);
}

void HoverListbox::redrawRow(int row)
{
    // -1 and rows out of range have nothing to repaint.
    if (row < 0 || row >= rowCount())
        return;
    const QRect rect = visualRect(model()->index(row, 0));
    // The full viewport width is used, so every column of the row repaints.
    viewport()->update(QRect(0, rect.top(), viewport()->width(), rect.height()));
}

// The hovered row is filled with the highlight colour across every column
// before its cells are drawn as usual.
void HoverListbox::drawRow(
    QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // Selected rows keep the selection colour; an alpha of 60 out of 255 lets the row's own
    // colours show through.
    if (index.row() == mHoverRow && !selectionModel()->isRowSelected(index.row(), QModelIndex())) {
        QColor hover = palette().color(QPalette::Highlight);
        hover.setAlpha(60);
        painter->fillRect(
            QRect(0, option.rect.top(), viewport()->width(), option.rect.height()), hover);
    }
    UndoableListbox::drawRow(painter, option, index);
    if (m_grid)
        drawGrid(painter, option.rect);
}

void HoverListbox::drawGrid(QPainter *painter, const QRect &rowRect) const
{
    painter->save();
    const QColor line = palette().color(QPalette::Mid);
    // Width 0 is a cosmetic pen, one pixel wide at any scale.
    painter->setPen(QPen(line, 0, Qt::SolidLine));
    painter->drawLine(0, rowRect.bottom(), viewport()->width(), rowRect.bottom());
    painter->setPen(QPen(line, 0, Qt::DotLine));
    // Starts at 1: each dotted line marks the left edge of a later column, so none is drawn at the
    // left of column 0.
    for (int column = 1; column < columnCount(); ++column) {
        const int x = header()->sectionViewportPosition(column);
        painter->drawLine(x, rowRect.top(), x, rowRect.bottom());
    }
    painter->restore();
}

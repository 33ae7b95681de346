#include "gui/undo/listboxrowdrag.h"

#include <QAbstractItemView>
#include <QCursor>
#include <QDrag>
#include <QDropEvent>
#include <QScopeGuard>

ListboxRowDrag::ListboxRowDrag(QAbstractItemView &view)
    : m_view(view)
{
}

void ListboxRowDrag::run(const QModelIndex &pressed, const DragLoop &loop)
{
    if (!pressed.isValid())
        return;
    QAbstractItemModel *model = m_view.model();
    QModelIndexList cells;
    for (int column = 0; column < model->columnCount(); ++column)
        cells.append(pressed.siblingAtColumn(column));
    auto *drag = new QDrag(&m_view);
    drag->setMimeData(model->mimeData(cells));
    QWidget *viewport = m_view.viewport();
    QRect rowRect = m_view.visualRect(pressed);
    rowRect.setLeft(0);
    rowRect.setRight(viewport->width());
    drag->setPixmap(viewport->grab(rowRect));
    drag->setHotSpot(viewport->mapFromGlobal(QCursor::pos()) - rowRect.topLeft());
    m_row = pressed.row();
    const auto dragEnded = qScopeGuard([this] { m_row = -1; });
    loop(drag);
}

void ListboxRowDrag::answer(QDropEvent *event) const
{
    if (m_row < 0) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

int ListboxRowDrag::newPosition(QDropEvent *event) const
{
    answer(event);
    if (m_row < 0)
        return -1;
    const int target = rowBefore(event->position().toPoint());
    const int position = target > m_row ? target - 1 : target;
    return position == m_row ? -1 : position;
}

// The row before which a row dropped at pos goes: the upper half of a row
// takes the drop above it, the lower half below it, the empty space below
// the last row after it.
int ListboxRowDrag::rowBefore(const QPoint &pos) const
{
    const QModelIndex over = m_view.indexAt(pos);
    if (!over.isValid())
        return m_view.model()->rowCount();
    const int row = over.row();
    return pos.y() < m_view.visualRect(over).center().y() ? row : row + 1;
}

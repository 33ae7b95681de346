#pragma once

#include <QPoint>

#include <functional>

class QAbstractItemView;
class QDrag;
class QDropEvent;
class QModelIndex;

// Dragging one row of a list to another place in the same list. One row is
// dragged, the one pressed, however many are selected; the list records the
// drop as the move of that single row.
//
// Only the list's own row drags are taken, and they are told apart by the
// drag in progress rather than by the event's source, which not every
// platform reports.
class ListboxRowDrag {
public:
    using DragLoop = std::function<void(QDrag *)>;

    explicit ListboxRowDrag(QAbstractItemView &view);

    // Runs the drag of the pressed row through the platform's drag loop,
    // which returns once the button is released; the drop that ends it is
    // handled while it runs.
    void run(const QModelIndex &pressed, const DragLoop &loop);

    // Accepts a drag entering or moving over the list when it is this
    // list's own, and refuses any other.
    void answer(QDropEvent *event) const;

    // The dragged row's position once it is dropped at pos, or -1 when the
    // drop is not this list's own or leaves the row where it was.
    int newPosition(QDropEvent *event) const;
    int draggedRow() const { return m_row; }

private:
    int rowBefore(const QPoint &pos) const;

    QAbstractItemView &m_view;
    // The row being dragged while this list's own drag runs, else -1.
    int m_row = -1;
};

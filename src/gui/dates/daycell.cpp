/*
 * A bold, centred label for one day of the calendar grid. Its background follows the highlighted
 * flag and its text colour follows the weekend flag, and applyColours reapplies both after every
 * setter. Presses are swallowed, and a left-button release inside the cell emits released with its
 * position.
 */
#include "gui/dates/daycell.h"

#include "core/undo/exceptionreporter.h"

#include <QMouseEvent>

DayCell::DayCell(QWidget *parent)
    : QLabel(parent)
{
    setAlignment(Qt::AlignCenter);
    // Without auto-fill, the Window colour that applyColours sets would not be painted behind the
    // number.
    setAutoFillBackground(true);
    setCursor(Qt::ArrowCursor);
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
    // Room for "88" with a little air, at any font size.
    setMinimumSize(
        fontMetrics().horizontalAdvance(QStringLiteral("888")), fontMetrics().height() + 2);
    applyColours();
}

void DayCell::setWeekend(bool weekend)
{
    m_weekend = weekend;
    applyColours();
}

void DayCell::setHighlighted(bool on)
{
    m_highlighted = on;
    applyColours();
}

void DayCell::applyColours()
{
    QPalette p = palette();
    p.setColor(QPalette::Window, m_highlighted ? QColor(0x00, 0xff, 0xff) : QColor(Qt::white));
    p.setColor(QPalette::WindowText, m_weekend ? QColor(0xff, 0x00, 0x00) : QColor(Qt::black));
    setPalette(p);
}

// Taken, so that nothing beneath starts a drag or a selection.
void DayCell::mousePressEvent(QMouseEvent *event)
{
    event->accept();
}

void DayCell::mouseReleaseEvent(QMouseEvent *event)
{
    ExceptionReporter::contain("DayCell.MouseUp", [&] {
        event->accept();
        // A release that ends outside the cell, after a press dragged away, emits nothing.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            Q_EMIT released(event->position().toPoint());
    });
}

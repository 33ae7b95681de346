/*
 * A right-aligned, focusable plain-text label for a name. Presses and double-click presses are
 * swallowed, a left release emits released with its position, and Space or F2 emits
 * renameRequested. Focus switches a box frame on and off. The size hints cap the width at about
 * thirty average characters, and paintEvent draws the text elided to fit.
 */
#include "gui/dates/namelabel.h"

#include "core/undo/exceptionreporter.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

NameLabel::NameLabel(QWidget *parent)
    : QLabel(parent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Plain text, so a name with angle brackets shows as typed.
    setTextFormat(Qt::PlainText);
    setFocusPolicy(Qt::StrongFocus);
    setFrameShape(QFrame::NoFrame);
    // The one-pixel line is what the Box frame draws while focused.
    setLineWidth(1);
}

void NameLabel::mousePressEvent(QMouseEvent *event)
{
    event->accept();
}

// The second press of a quick pair arrives as a double click; its release
// is what the window judges, so the press itself is only taken.
void NameLabel::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
}

void NameLabel::mouseReleaseEvent(QMouseEvent *event)
{
    ExceptionReporter::contain("NameLabel.MouseUp", [&] {
        event->accept();
        if (event->button() == Qt::LeftButton)
            Q_EMIT released(event->position().toPoint());
    });
}

void NameLabel::keyPressEvent(QKeyEvent *event)
{
    // Only Space and F2 count as handled; other keys, Return among them, go to QLabel and so on to
    // the window.
    const bool handled = ExceptionReporter::contain("NameLabel.KeyDown", [&] {
        switch (event->key()) {
        case Qt::Key_Space:
        case Qt::Key_F2:
            Q_EMIT renameRequested();
            return true;
        default:
            return false;
        }
    });
    if (handled)
        event->accept();
    else
        QLabel::keyPressEvent(event);
}

// A label draws no focus of its own; a frame shows where the keys go.
void NameLabel::focusInEvent(QFocusEvent *event)
{
    setFrameShape(QFrame::Box);
    QLabel::focusInEvent(event);
}

void NameLabel::focusOutEvent(QFocusEvent *event)
{
    setFrameShape(QFrame::NoFrame);
    QLabel::focusOutEvent(event);
}

int NameLabel::widest() const
{
    const QMargins m = contentsMargins();
    // Thirty average characters plus the side margins: with an average width of 7 pixels and no
    // margins, that is 210.
    return fontMetrics().averageCharWidth() * 30 + m.left() + m.right();
}

QSize NameLabel::sizeHint() const
{
    const QSize full = QLabel::sizeHint();
    // Only the width is capped, so a short name keeps its own narrower width.
    return { qMin(full.width(), widest()), full.height() };
}

QSize NameLabel::minimumSizeHint() const
{
    const QSize full = QLabel::minimumSizeHint();
    return { qMin(full.width(), widest()), full.height() };
}

void NameLabel::paintEvent(QPaintEvent *event)
{
    // Only QFrame draws here, for the frame; QLabel's painting is skipped so the full text is
    // never drawn past the ellipsis.
    QFrame::paintEvent(event);
    QPainter painter(this);
    const QRect room = contentsRect();
    const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, room.width());
    style()->drawItemText(
        &painter, room, int(alignment()), palette(), isEnabled(), shown, foregroundRole());
}

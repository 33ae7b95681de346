/*
 * Makes a read-only line edit that shows a date in the locale's long form and turns a left click
 * inside it, Space or Alt+Down into calendarRequested instead of editing. Presses and double
 * clicks are taken so no cursor or selection appears, and all other keys go on to QLineEdit.
 */
#include "gui/dates/datefield.h"

#include "core/undo/exceptionreporter.h"

#include <QDate>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>

DateField::DateField(QWidget *parent)
    : QLineEdit(parent)
{
    setReadOnly(true);
    setAcceptDrops(false);
    setContextMenuPolicy(Qt::NoContextMenu);
    setCursor(Qt::PointingHandCursor);
    // Wide enough for the longest long date of the locale.
    setMinimumWidth(
        fontMetrics().horizontalAdvance(QLocale().toString(QDate(2000, 9, 27), QLocale::LongFormat))
        + fontMetrics().averageCharWidth() * 4);
}

void DateField::showDate(QDate date)
{
    clear();
    setText(QLocale().toString(date, QLocale::LongFormat));
    // Cursor at 0 keeps the start of the date in view when the field is narrower than the text.
    setCursorPosition(0);
}

// Taken, so that no text cursor or selection is placed.
void DateField::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    setFocus(Qt::MouseFocusReason);
}

void DateField::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
}

void DateField::mouseReleaseEvent(QMouseEvent *event)
{
    ExceptionReporter::contain("DateField.MouseUp", [&] {
        event->accept();
        // The signal comes only on a left release inside the field, so pressing and then dragging
        // off cancels, as on a button.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            Q_EMIT calendarRequested();
    });
}

bool DateField::opensCalendar(const QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Space:
        return true;
    case Qt::Key_Down:
        // Down without Alt returns false and goes on to the line edit.
        return event->modifiers() & Qt::AltModifier;
    default:
        return false;
    }
}

void DateField::keyPressEvent(QKeyEvent *event)
{
    const bool handled = ExceptionReporter::contain("DateField.KeyDown", [&] {
        if (opensCalendar(event)) {
            Q_EMIT calendarRequested();
            return true;
        }
        return false;
    });
    // Keys not handled pass to QLineEdit, which, being read only, changes no text but still
    // handles keys such as Tab.
    if (handled)
        event->accept();
    else
        QLineEdit::keyPressEvent(event);
}

#pragma once

#include <QLineEdit>

// Shows a date in the locale's long form. The text is display only: a
// click, or Space or Alt+Down while it has the focus, asks for the calendar
// instead, and the Help key asks for the field's help page. Return is left
// to the window, whose default button closes it.
class DateField : public QLineEdit {
    Q_OBJECT

public:
    explicit DateField(QWidget *parent = nullptr);

    void showDate(QDate date);

Q_SIGNALS:
    void calendarRequested();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    static bool opensCalendar(const QKeyEvent *event);
};

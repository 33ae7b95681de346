#pragma once

#include <QLabel>

// A holiday's or an event's name. A release is reported with its position
// in the label, for the window's hand-made double-click test; the label
// also takes the focus, and Space or F2 there asks for the rename straight
// away, so renaming needs no mouse. Return is left to the window, whose
// default button closes it.
class NameLabel : public QLabel {
    Q_OBJECT

public:
    explicit NameLabel(QWidget *parent = nullptr);

    // No wider than a usual name, whatever the name: a long one is shown
    // cut short with an ellipsis rather than widening the window past the
    // screen.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void released(const QPoint &positionInLabel);
    void renameRequested();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    int widest() const;
};

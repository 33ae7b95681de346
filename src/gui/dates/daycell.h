#pragma once

#include <QLabel>

// One day number of the calendar's grid. It takes no text cursor and no
// focus; a release inside it is reported with the position in the cell,
// which the calendar's hand-made double-click test compares.
class DayCell : public QLabel {
    Q_OBJECT

public:
    explicit DayCell(QWidget *parent = nullptr);

    void setWeekend(bool weekend);
    void setHighlighted(bool on);
    bool isHighlighted() const { return m_highlighted; }
    // 0 while the cell is hidden.
    int day() const { return isHidden() ? 0 : text().toInt(); }

Q_SIGNALS:
    void released(const QPoint &positionInCell);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void applyColours();

    bool m_weekend = false;
    bool m_highlighted = false;
};

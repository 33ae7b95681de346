#pragma once

#include <QDate>
#include <QDialog>

#include <array>
#include <optional>

class DayCell;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

// The pop-up month calendar every date field opens. It shows the date it
// is given and answers with the chosen day when the teacher confirms, with
// nothing when the teacher cancels. Without a mouse: the arrow keys
// move the highlighted day, Page Up and Page Down the month, Return confirms
// and Escape or Control-period cancels.
class calendarPU : public QDialog {
    Q_OBJECT

public:
    static constexpr int CellCount = 37;

    // An invalid date opens on today.
    explicit calendarPU(QDate date, QWidget *parent = nullptr);

    // Shows the calendar and waits for the answer.
    std::optional<QDate> ask();
    // The confirmed day; nothing before confirmation, or after a cancel.
    std::optional<QDate> chosenDate() const { return m_chosen; }

    // Places the top-left corner at topLeft (screen coordinates), moved only
    // as far as needed to keep the whole calendar on that screen.
    void placeAt(const QPoint &topLeft);

    QDate whichDate() const { return m_whichDate; }
    int daySelected() const { return m_daySelected; }
    // The highlighted day as a date, as the label shows it.
    QDate shownDate() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    void buildLayout();
    void connectControls();
    void load();

    void update();
    void setSelected();
    void showDate();
    void showMonth(int year, int month);

    void PopupMonth_Change(int index);
    void yearField_TextChange(const QString &text);
    void yearField_LostFocus();
    void moveBy(int years, int months);
    void todayButton_Action();
    void dayField_MouseUp(int cell, const QPoint &position);
    void moveSelection(int days);
    void confirm();

    QDate m_given;
    std::optional<QDate> m_chosen;
    QDate m_whichDate;
    int m_daySelected = 1;
    int m_lastClickTicks = 0;
    int m_lastClickX = 0;
    int m_lastClickY = 0;

    QToolButton *m_decYear = nullptr;
    QLineEdit *m_yearField = nullptr;
    QToolButton *m_incYear = nullptr;
    QToolButton *m_decMonth = nullptr;
    QComboBox *m_popupMonth = nullptr;
    QToolButton *m_incMonth = nullptr;
    QWidget *m_grid = nullptr;
    std::array<QLabel *, 7> m_dayNames {};
    std::array<DayCell *, CellCount> m_dayField {};
    QLabel *m_label = nullptr;
    QPushButton *m_cancel = nullptr;
    QPushButton *m_today = nullptr;
    QPushButton *m_ok = nullptr;
};

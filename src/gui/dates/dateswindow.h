#pragma once

#include "core/model/aclass.h"

#include <QDate>
#include <QDialog>
#include <QPoint>

#include <array>
#include <functional>

class ClassDocument;
class Preferences;
class DateField;
class NameLabel;
class QCheckBox;
class QLabel;
class QPushButton;
class QTabWidget;

// The session, holiday and event dates of the open document. Every change
// goes into the document at once, which marks it; Reset returns a tab to
// the snapshot taken when the window opened.
//
// Indexed controls carry their name and row as objectName, "HolStopDate0"
// to "HolStopDate9", with the row also in the property "controlIndex".
class DatesWindow : public QDialog {
    Q_OBJECT

public:
    static constexpr int Rows = 10;
    enum Tab { SessionTab = 0, HolidayTab = 1, EventTab = 2 };

    // Set as default changes and saves preferences.
    DatesWindow(ClassDocument &document, Preferences &preferences, QWidget *parent = nullptr);

    void sortHolidays();
    void sortEvents();

Q_SIGNALS:
    // Every change of the class record.
    void documentModified();

private:
    struct HolidayRow {
        NameLabel *name = nullptr;
        DateField *stop = nullptr;
        DateField *start = nullptr;
        QCheckBox *enabled = nullptr;
    };
    struct EventRow {
        NameLabel *name = nullptr;
        DateField *date = nullptr;
        QCheckBox *enabled = nullptr;
    };
    // Where a field's date lives in the document.
    struct DatePlace {
        std::function<QDate()> get;
        std::function<void(QDate)> set;
    };

    void buildTabs();
    QWidget *buildSessionTab();
    QWidget *buildHolidayTab();
    QWidget *buildEventTab();
    void buildButtons();
    void buildLayout();
    void connectControls();
    void connectDateField(DateField *field, DatePlace place, QPoint offset, const QString &help);

    void Open();
    void showRows();
    void showSession();
    void takeSnapshot();
    void setToolTips();
    void setRowFlag(QCheckBox *box, bool on);
    void enableHolidayRow(int i, bool on);
    void enableEventRow(int i, bool on);

    void TabPanel1_Change(int tab);
    void holidayDateEnabled_Action(int i, bool on);
    void eventActive_Action(int i, bool on);
    void allFlags(bool on);
    void Sort_Action();
    void name_MouseUp(NameLabel *label, bool holiday, int i, const QPoint &at);
    void rename(NameLabel *label, bool holiday, int i);
    void chooseDate(DateField *field, const DatePlace &place, QPoint offset);
    void makeDefaults_Action();
    void ResetButton_Action();
    void resetSession();
    void resetHolidays();
    void resetEvents();
    void closeDatesWindow_Action();

    void markModified();
    QString helpPageOfTab() const;

    ClassDocument &m_document;
    Preferences &m_preferences;
    // The last mouse-up on a name, for telling a double click.
    int m_lastClickTicks = 0;
    QPoint m_lastClick;
    // The dates as they were when the window opened, for Reset.
    aClass m_backUp;
    QTabWidget *m_tabs = nullptr;
    DateField *m_sessionStart = nullptr;
    DateField *m_sessionStop = nullptr;
    std::array<HolidayRow, Rows> m_holidays {};
    std::array<EventRow, Rows> m_events {};
    QPushButton *m_makeDefaults = nullptr;
    QPushButton *m_reset = nullptr;
    QPushButton *m_sort = nullptr;
    QPushButton *m_allOn = nullptr;
    QPushButton *m_allOff = nullptr;
    QPushButton *m_close = nullptr;
};

#pragma once

#include "core/dates/calendarentry.h"

#include <QDate>
#include <QDialog>
#include <QList>

class CalendarPreviewModel;
class QLabel;
class QPushButton;
class QTableView;

// Lists what a calendar file would bring into the class before anything
// changes: each entry with a box to include it, its kind (changeable), its
// first and last day and its name. OK imports the ticked entries; Cancel
// leaves the class as it was.
class ICalendarPreview : public QDialog {
    Q_OBJECT

public:
    static inline const QString helpPage = QStringLiteral("school_calendar.htm");

    ICalendarPreview(const QList<CalendarEntry> &entries, const QString &fileName,
        QDate sessionStart, QDate sessionStop, QWidget *parent = nullptr);

    CalendarPreviewModel *model() const { return m_model; }
    QTableView *table() const { return m_table; }
    // The ticked entries in date order.
    QList<CalendarEntry> chosen() const;

private:
    QLabel *makeIntro(const QString &fileName, QDate sessionStart, QDate sessionStop);
    void makeTable();
    void showLimit(CalendarEntry::Kind kind);
    void showCapacity();
    void updateOk();

    CalendarPreviewModel *m_model;
    QTableView *m_table = nullptr;
    QLabel *m_note = nullptr;
    QPushButton *m_ok = nullptr;
};

#pragma once

#include "core/dates/calendarentry.h"

#include <QAbstractTableModel>
#include <QList>

// The entries of a calendar file as the preview lists them: whether each is
// to be imported, its kind (changeable) and its days and name. A class holds
// ten holidays and ten events, so no more than ten of a kind are ever
// included: the first ten of each kind in date order start included, and
// including an eleventh is refused.
class CalendarPreviewModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { Include, Kind, FirstDay, LastDay, Name, ColumnCount };
    static constexpr int Limit = 10;

    explicit CalendarPreviewModel(const QList<CalendarEntry> &entries, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    CalendarEntry entry(int row) const { return m_entries.at(row); }
    bool isIncluded(int row) const { return m_included.at(row); }
    int includedCount(CalendarEntry::Kind kind) const;
    // More entries of some kind than a class can hold.
    bool overLimit() const;

    // The included entries in date order, as the class takes them.
    QList<CalendarEntry> chosen() const;

    static QString kindName(CalendarEntry::Kind kind);

Q_SIGNALS:
    // Including an entry, or changing its kind, was refused or undone
    // because ten of that kind are already included.
    void limitReached(CalendarEntry::Kind kind);
    void includedChanged();

private:
    bool setIncluded(int row, bool on);
    bool setKind(int row, CalendarEntry::Kind kind);

    QList<CalendarEntry> m_entries;
    QList<bool> m_included;
    // Names that were only the kind's word, because the summary was empty.
    QList<bool> m_unnamed;
};

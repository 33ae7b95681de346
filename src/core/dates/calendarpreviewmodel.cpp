/*
 * A table model over a copy of the read entries, with two flag lists that run parallel to its
 * rows: whether each row is included, and whether its name was only the kind's default word. Views
 * edit it through setData, which passes check-box clicks to setIncluded and kind choices to
 * setKind. Both keep at most Limit entries of a kind included and report refusals through
 * limitReached. chosen hands the included entries to the import in row order.
 */
#include "core/dates/calendarpreviewmodel.h"

#include "core/dates/icalendarreader.h"

#include <QLocale>

namespace {

QString dayText(QDate d)
{
    return QLocale().toString(d, QLocale::LongFormat);
}

} // namespace

CalendarPreviewModel::CalendarPreviewModel(const QList<CalendarEntry> &entries, QObject *parent)
    : QAbstractTableModel(parent)
    , m_entries(entries)
{
    int holidays = 0;
    int events = 0;
    m_included.reserve(entries.size());
    m_unnamed.reserve(entries.size());
    for (const CalendarEntry &e : entries) {
        // count refers to the counter for the entry's kind, so the first ten holidays and the
        // first ten events in the given order start included, however they are mixed.
        int &count = e.kind == CalendarEntry::Kind::Holiday ? holidays : events;
        m_included.append(count++ < Limit);
        // Compares with the word nameFrom gives for an empty summary, so a summary that was itself
        // that word is marked too.
        m_unnamed.append(e.name == ICalendarReader::nameFrom(QString(), e.kind));
    }
}

int CalendarPreviewModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_entries.size());
}

int CalendarPreviewModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QString CalendarPreviewModel::kindName(CalendarEntry::Kind kind)
{
    //: The kind of a calendar entry: a holiday (days off school) or an event (one day).
    return kind == CalendarEntry::Kind::Holiday ? tr("Holiday") : tr("Event");
}

QVariant CalendarPreviewModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const CalendarEntry &e = m_entries.at(index.row());
    const bool included = m_included.at(index.row());
    // The check-box column has no display text, only its state and a text for screen readers and
    // tooltips.
    if (index.column() == Include) {
        if (role == Qt::CheckStateRole)
            return included ? Qt::Checked : Qt::Unchecked;
        // What a screen reader says for the box.
        if (role == Qt::AccessibleTextRole || role == Qt::ToolTipRole)
            return included ? tr("Imported") : tr("Not imported");
        return {};
    }
    // EditRole returns the translated kind word, the same text setData compares when the kind is
    // edited.
    if (role != Qt::DisplayRole && role != Qt::EditRole && role != Qt::AccessibleTextRole)
        return {};
    switch (index.column()) {
    case Kind:
        return kindName(e.kind);
    case FirstDay:
        return dayText(e.firstDay);
    case LastDay:
        return dayText(e.lastDay);
    case Name:
        return e.name;
    default:
        return {};
    }
}

bool CalendarPreviewModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || index.row() >= rowCount())
        return false;
    if (index.column() == Include && role == Qt::CheckStateRole)
        return setIncluded(index.row(), value.toInt() == Qt::Checked);
    if (index.column() == Kind && role == Qt::EditRole) {
        const QString text = value.toString();
        // Any text other than the two kind words is rejected.
        if (text == kindName(CalendarEntry::Kind::Holiday))
            return setKind(index.row(), CalendarEntry::Kind::Holiday);
        if (text == kindName(CalendarEntry::Kind::Event))
            return setKind(index.row(), CalendarEntry::Kind::Event);
    }
    return false;
}

Qt::ItemFlags CalendarPreviewModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (index.column() == Include)
        f |= Qt::ItemIsUserCheckable;
    if (index.column() == Kind)
        f |= Qt::ItemIsEditable;
    return f;
}

QVariant CalendarPreviewModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case Include:
        return tr("Import");
    case Kind:
        return tr("Kind");
    case FirstDay:
        return tr("First day");
    case LastDay:
        return tr("Last day");
    case Name:
        return tr("Name");
    default:
        return {};
    }
}

int CalendarPreviewModel::includedCount(CalendarEntry::Kind kind) const
{
    int count = 0;
    for (int row = 0; row < rowCount(); ++row)
        count += m_included.at(row) && m_entries.at(row).kind == kind;
    return count;
}

bool CalendarPreviewModel::overLimit() const
{
    int holidays = 0;
    for (const CalendarEntry &e : m_entries)
        holidays += e.kind == CalendarEntry::Kind::Holiday;
    // Counts every entry, included or not: 12 holidays and 3 events are over the limit even when
    // only ten holidays are included.
    return holidays > Limit || m_entries.size() - holidays > Limit;
}

QList<CalendarEntry> CalendarPreviewModel::chosen() const
{
    QList<CalendarEntry> result;
    for (int row = 0; row < rowCount(); ++row) {
        if (m_included.at(row))
            result.append(m_entries.at(row));
    }
    return result;
}

bool CalendarPreviewModel::setIncluded(int row, bool on)
{
    // Setting a row to the state it already has succeeds without any signal.
    if (m_included.at(row) == on)
        return true;
    const CalendarEntry::Kind kind = m_entries.at(row).kind;
    // Switching a row off is never refused; switching it on is refused once ten of its kind are
    // included.
    if (on && includedCount(kind) >= Limit) {
        Q_EMIT limitReached(kind);
        return false;
    }
    m_included[row] = on;
    const QModelIndex changed = index(row, Include);
    Q_EMIT dataChanged(changed, changed, { Qt::CheckStateRole, Qt::AccessibleTextRole });
    Q_EMIT includedChanged();
    return true;
}

bool CalendarPreviewModel::setKind(int row, CalendarEntry::Kind kind)
{
    CalendarEntry &e = m_entries[row];
    if (e.kind == kind)
        return true;
    e.kind = kind;
    // Only default names follow the kind: a row that read Holiday because its summary was empty
    // becomes Event. m_unnamed stays set, so the name switches back with the kind.
    if (m_unnamed.at(row))
        e.name = ICalendarReader::nameFrom(QString(), kind);
    // The range from Kind to Name also covers both day columns, which are unchanged.
    Q_EMIT dataChanged(index(row, Kind), index(row, Name));
    // The entry moves to a kind that may be full: it is left out rather
    // than pushing the class past ten.
    if (m_included.at(row) && includedCount(kind) > Limit) {
        m_included[row] = false;
        Q_EMIT dataChanged(index(row, Include), index(row, Include));
        Q_EMIT limitReached(kind);
        Q_EMIT includedChanged();
    }
    return true;
}

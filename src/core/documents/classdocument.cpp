/*
 * Carries out every change to the open register. Each operation edits m_class, then either marks
 * the DocumentState or leaves the count to the caller's history, and emits signals that let views
 * follow. A pupil edit emits an about-to signal before the change and a done signal after it, then
 * pupilsChanged. Date edits go through changeDates, so one mark and one datesChanged cover any
 * number of field changes. New and Open replace the whole record, empty the cleared-pupil store
 * and emit every change signal. setCurrentFile then moves the path and the saved point together.
 */
#include "core/documents/classdocument.h"

#include "core/dates/datesort.h"
#include "core/model/pupil.h"
#include "core/names/namerules.h"

#include <QFileInfo>

#include <algorithm>
#include <numeric>

ClassDocument::ClassDocument(QObject *parent)
    : QObject(parent)
{
}

QString ClassDocument::title() const
{
    return m_fileName.isEmpty() ? tr("Untitled") : m_fileName;
}

// As a saved file is the document, the saved point goes with the path: a
// title that names a file never shows a document that differs from it
// without the mark.
void ClassDocument::setCurrentFile(const QString &path)
{
    // No path means a new, never-saved document.
    if (path.isEmpty()) {
        m_file.clear();
        m_fileName.clear();
        m_state.markNew();
    } else {
        const QFileInfo info(path);
        m_file = info.absoluteFilePath();
        m_fileName = info.fileName();
        m_state.markWritten();
    }
    Q_EMIT fileChanged();
}

void ClassDocument::newDocument(const aClass &defaults, int last)
{
    // A default-constructed class receives the dates of defaults through entry last and then
    // replaces the current record.
    aClass fresh;
    fresh.copyDatesFrom(defaults, last);
    replace(fresh);
    // The file is reset after replace, so fileChanged follows documentReplaced, and
    // newDocumentStarted comes last.
    setCurrentFile(QString());
    Q_EMIT newDocumentStarted();
}

void ClassDocument::open(const aClass &record, const QString &path)
{
    replace(record);
    // The previous document's edits cannot be undone in this one.
    m_state.markRead();
    // The file is set last, so the saved point is set after the history has been emptied.
    setCurrentFile(path);
}

void ClassDocument::takeStartingDates(const aClass &defaults)
{
    // This bypasses changeDates, so the document is not marked and only datesChanged is emitted.
    m_class.copyDatesFrom(defaults);
    Q_EMIT datesChanged();
}

// The cleared pupils belong to the document they were cleared from.
void ClassDocument::replace(const aClass &record)
{
    // This is emitted before the assignment, so listeners can still read the old record.
    Q_EMIT documentAboutToBeReplaced();
    m_class = record;
    m_cleared.clear();
    Q_EMIT documentReplaced();
    Q_EMIT classNameChanged();
    Q_EMIT daysChanged();
    Q_EMIT pupilsChanged();
    Q_EMIT datesChanged();
}

void ClassDocument::mark(Mark mark)
{
    // ByHistory leaves the state untouched, because the history that recorded the edit counts it.
    if (mark == Mark::Modified)
        m_state.markModified();
}

void ClassDocument::markModified()
{
    m_state.markModified();
}

void ClassDocument::setClassName(const QString &name, Mark how)
{
    // An unchanged name gives no mark and no signal.
    if (name == m_class.className())
        return;
    m_class.setClassName(name);
    mark(how);
    Q_EMIT classNameChanged();
}

void ClassDocument::addPupil(const pupil &p)
{
    insertPupils(m_class.pupilCount(), { p });
}

void ClassDocument::insertPupils(int row, const QList<pupil> &pupils, Mark how)
{
    if (pupils.isEmpty())
        return;
    // Rows row to last, inclusive: three pupils inserted at row 5 give 5 to 7.
    const int last = row + int(pupils.size()) - 1;
    Q_EMIT pupilsAboutToBeInserted(row, last);
    m_class.insertPupils(row, pupils);
    mark(how);
    Q_EMIT pupilsInserted(row, last);
    Q_EMIT pupilsChanged();
}

void ClassDocument::removePupils(int row, int count, Mark how)
{
    if (count <= 0)
        return;
    const int last = row + count - 1;
    Q_EMIT pupilsAboutToBeRemoved(row, last);
    m_class.removePupils(row, count);
    mark(how);
    Q_EMIT pupilsRemoved(row, last);
    Q_EMIT pupilsChanged();
}

void ClassDocument::movePupil(int from, int to, Mark how)
{
    if (from == to)
        return;
    Q_EMIT pupilAboutToBeMoved(from, to);
    m_class.movePupil(from, to);
    mark(how);
    Q_EMIT pupilMoved(from, to);
    Q_EMIT pupilsChanged();
}

void ClassDocument::setPupil(int row, const pupil &p, Mark how)
{
    // This reference into m_class is read before anything is changed.
    const pupil &old = m_class.pupils().at(row);
    pupil changed = p;
    if (p.forename() != old.forename() || p.surname() != old.surname())
        changed.setFullname(NameRules::fullName(p.forename(), p.surname()));
    // Comparing the rebuilt pupil, full name included, means an edit that alters nothing sends no
    // signal and makes no mark.
    if (changed == old)
        return;
    m_class.setThePupil(row, changed);
    mark(how);
    Q_EMIT pupilsEdited(row, row);
    Q_EMIT pupilsChanged();
}

void ClassDocument::setFormClass(int row, const QString &form, Mark how)
{
    pupil p = m_class.thePupil(row);
    p.setRegClass(form);
    // This goes through setPupil, so setting the same form class again does nothing.
    setPupil(row, p, how);
}

bool ClassDocument::sortPupils(Mark how)
{
    const QList<pupil> &pupils = m_class.pupils();
    // order lists the old row indices in their new order. If the names sort as C, A, B, order is
    // [1, 2, 0], meaning new row 0 was row 1.
    QList<int> order(pupils.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&pupils](int a, int b) {
        const pupil &x = pupils.at(a);
        const pupil &y = pupils.at(b);
        return NameRules::sortsBefore(x.forename(), x.surname(), y.forename(), y.surname());
    });
    // If order is still 0, 1, 2, the pupils are already sorted, so nothing is marked or emitted.
    if (std::is_sorted(order.begin(), order.end()))
        return false;
    Q_EMIT pupilOrderAboutToChange();
    QList<pupil> sorted;
    sorted.reserve(pupils.size());
    for (int from : order)
        sorted.append(pupils.at(from));
    m_class.setPupils(sorted);
    mark(how);
    Q_EMIT pupilOrderChanged(order);
    Q_EMIT pupilsChanged();
    return true;
}

void ClassDocument::removeEqualPupils(const QList<pupil> &pupils, Mark how)
{
    const auto same = [](const pupil &a, const pupil &b) {
        return a.forename() == b.forename() && a.surname() == b.surname()
            && a.regClass() == b.regClass();
    };
    for (const pupil &p : pupils) {
        // The list is read afresh for each pupil because every removal shifts the rows. If a pupil
        // appears twice in pupils, two matching rows are removed.
        const QList<pupil> &listed = m_class.pupils();
        const auto found = std::find_if(
            listed.begin(), listed.end(), [&](const pupil &q) { return same(p, q); });
        if (found != listed.end())
            removePupils(int(found - listed.begin()), 1, how);
    }
}

void ClassDocument::clearPupils()
{
    // The pupils are kept before they are removed, and the kept list replaces any earlier one.
    keepPupilsForRestore();
    // With no pupils the count is 0, so removePupils returns without marking or signalling.
    removePupils(0, m_class.pupilCount());
}

void ClassDocument::restoreClearedPupils()
{
    // The kept pupils are appended after any current rows rather than put back at their old
    // positions.
    insertPupils(m_class.pupilCount(), m_cleared);
}

void ClassDocument::keepPupilsForRestore()
{
    m_cleared = m_class.pupils();
}

void ClassDocument::setDaySeen(int day, bool seen)
{
    m_class.setDaysClassIsSeen(day, seen);
    // This marks the document directly and offers no ByHistory choice.
    m_state.markModified();
    Q_EMIT daysChanged();
}

void ClassDocument::setSessionStartDate(QDate date)
{
    changeDates([&](aClass &c) { c.setSessionStartDate(date); });
}

void ClassDocument::setSessionStopDate(QDate date)
{
    changeDates([&](aClass &c) { c.setSessionStopDate(date); });
}

void ClassDocument::setHolidayStopDate(int i, QDate date)
{
    changeDates([&](aClass &c) { c.setHolidayStopDate(i, date); });
}

void ClassDocument::setHolidayStartDate(int i, QDate date)
{
    changeDates([&](aClass &c) { c.setHolidayStartDate(i, date); });
}

void ClassDocument::setHolidayName(int i, const QString &name)
{
    changeDates([&](aClass &c) { c.setHolidayName(i, name); });
}

void ClassDocument::setHolidayEnabled(int i, bool enabled)
{
    changeDates([&](aClass &c) { c.setHolidayDateEnabled(i, enabled); });
}

void ClassDocument::setEventDate(int i, QDate date)
{
    changeDates([&](aClass &c) { c.setEventDate(i, date); });
}

void ClassDocument::setEventName(int i, const QString &name)
{
    changeDates([&](aClass &c) { c.setEventName(i, name); });
}

void ClassDocument::setEventEnabled(int i, bool enabled)
{
    changeDates([&](aClass &c) { c.setEventDateEnabled(i, enabled); });
}

void ClassDocument::sortHolidays()
{
    changeDates([](aClass &c) { DateSort::sortHolidays(c); });
}

void ClassDocument::sortEvents()
{
    changeDates([](aClass &c) { DateSort::sortEvents(c); });
}

// The mark comes first, so that a listener to datesChanged finds the
// document already modified.
void ClassDocument::changeDates(const std::function<void(aClass &)> &change)
{
    // change may edit any number of fields, and a single mark and a single signal cover them all.
    change(m_class);
    m_state.markModified();
    Q_EMIT datesChanged();
}

// The class name stays this document's: the class window shows it and is
// what a save writes.
void ClassDocument::takeDatesOf(const aClass &other)
{
    changeDates([&](aClass &c) { c.copyDatesFrom(other); });
}

void ClassDocument::restoreSession(const aClass &snapshot)
{
    m_class.setSessionStartDate(snapshot.sessionStartDate());
    m_class.setSessionStopDate(snapshot.sessionStopDate());
    Q_EMIT datesChanged();
}

void ClassDocument::restoreHolidays(const aClass &snapshot, int last)
{
    // Rows after last keep their current values, and a last beyond the table stops at TableSize -
    // 1.
    for (int i = 0; i <= last && i < aClass::TableSize; ++i) {
        m_class.setHolidayStopDate(i, snapshot.HolidayStopDate(i));
        m_class.setHolidayStartDate(i, snapshot.HolidayStartDate(i));
        m_class.setHolidayName(i, snapshot.holidayName(i));
        m_class.setHolidayDateEnabled(i, snapshot.holidayDateEnabled(i));
    }
    Q_EMIT datesChanged();
}

void ClassDocument::restoreEvents(const aClass &snapshot, int last)
{
    for (int i = 0; i <= last && i < aClass::TableSize; ++i) {
        m_class.setEventDate(i, snapshot.eventDate(i));
        m_class.setEventName(i, snapshot.eventName(i));
        m_class.setEventDateEnabled(i, snapshot.eventDateEnabled(i));
    }
    Q_EMIT datesChanged();
}

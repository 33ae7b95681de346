#include "core/documents/classdocument.h"

#include "core/dates/datesort.h"
#include "core/model/pupil.h"

#include <QFileInfo>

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
    aClass fresh;
    fresh.copyDatesFrom(defaults, last);
    replace(fresh);
    setCurrentFile(QString());
}

void ClassDocument::open(const aClass &record, const QString &path)
{
    replace(record);
    // The previous document's edits cannot be undone in this one.
    m_state.markRead();
    setCurrentFile(path);
}

void ClassDocument::takeStartingDates(const aClass &defaults)
{
    m_class.copyDatesFrom(defaults);
    Q_EMIT datesChanged();
}

void ClassDocument::replace(const aClass &record)
{
    m_class = record;
    Q_EMIT documentReplaced();
    Q_EMIT classNameChanged();
    Q_EMIT daysChanged();
    Q_EMIT pupilsChanged();
    Q_EMIT datesChanged();
}

void ClassDocument::copyFromWindow(const QList<pupil> &pupils, const QString &className)
{
    bool samePupils = pupils.size() == m_class.pupilCount();
    for (int i = 0; samePupils && i < pupils.size(); ++i)
        samePupils = pupils.at(i) == m_class.thePupil(i);
    if (!samePupils) {
        m_class.redimPupils(int(pupils.size()));
        for (int i = 0; i < pupils.size(); ++i)
            m_class.setThePupil(i, pupils.at(i));
        Q_EMIT pupilsChanged();
    }
    if (className != m_class.className()) {
        m_class.setClassName(className);
        Q_EMIT classNameChanged();
    }
}

void ClassDocument::markModified()
{
    m_state.markModified();
}

void ClassDocument::setDaySeen(int day, bool seen)
{
    m_class.setDaysClassIsSeen(day, seen);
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
    change(m_class);
    m_state.markModified();
    Q_EMIT datesChanged();
}

void ClassDocument::takeDatesOf(const aClass &other)
{
    changeDates([&](aClass &c) { c.copyDatesFrom(other); });
    if (other.className() != m_class.className()) {
        m_class.setClassName(other.className());
        Q_EMIT classNameChanged();
    }
}

void ClassDocument::restoreSession(const aClass &snapshot)
{
    m_class.setSessionStartDate(snapshot.sessionStartDate());
    m_class.setSessionStopDate(snapshot.sessionStopDate());
    Q_EMIT datesChanged();
}

void ClassDocument::restoreHolidays(const aClass &snapshot, int last)
{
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

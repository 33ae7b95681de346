#pragma once

#include "core/documents/documentstate.h"
#include "core/model/aclass.h"

#include <QDate>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class pupil;

// The open register document: the class record, the file it came from and
// whether it has changed since. There is one in a run, owned by the
// application and handed to every window and command that reads or
// changes the document.
//
// A change made through a setter marks the document modified in the same
// call, so no edit path can forget to. The class window is the exception
// it has to be: its pupil list and class name field are the working copy,
// their edits are counted by the undo stack, and copyFromWindow brings the
// record up to date without marking it again.
class ClassDocument : public QObject {
    Q_OBJECT

public:
    explicit ClassDocument(QObject *parent = nullptr);

    const aClass &theClass() const { return m_class; }
    DocumentState &state() { return m_state; }
    const DocumentState &state() const { return m_state; }
    bool isModified() const { return m_state.isModified(); }

    // The document's file: its absolute path, and its name as the title
    // shows it; both empty while the document has no file.
    QString file() const { return m_file; }
    QString fileName() const { return m_fileName; }
    // The window title: the file's name, or "Untitled".
    QString title() const;

    // The file now holds this document: the path, the title and the saved
    // point move together. An empty path is a document without a file.
    void setCurrentFile(const QString &path);

    // A new document: an empty class that takes the holidays, events and
    // session dates of defaults for entries 0 to last, with no file.
    void newDocument(const aClass &defaults, int last);
    // The record just read from path, with an emptied history.
    void open(const aClass &record, const QString &path);
    // The stored defaults given to the document the run starts with, which
    // stays unchanged.
    void takeStartingDates(const aClass &defaults);

    // The class window's list and class name field, as they stand.
    void copyFromWindow(const QList<pupil> &pupils, const QString &className);

    // A change that only the caller can see, such as a new order of the
    // window's rows.
    void markModified();

    void setDaySeen(int day, bool seen);
    void setSessionStartDate(QDate date);
    void setSessionStopDate(QDate date);
    void setHolidayStopDate(int i, QDate date);
    void setHolidayStartDate(int i, QDate date);
    void setHolidayName(int i, const QString &name);
    void setHolidayEnabled(int i, bool enabled);
    void setEventDate(int i, QDate date);
    void setEventName(int i, const QString &name);
    void setEventEnabled(int i, bool enabled);
    void sortHolidays();
    void sortEvents();
    // Several date changes as one, such as a calendar's import.
    void changeDates(const std::function<void(aClass &)> &change);
    // Another document's dates and class name, as Import dates takes them.
    // The class window keeps showing its own class name, which the record
    // takes again whenever the window's contents are copied into it.
    void takeDatesOf(const aClass &other);

    // Reset in the dates window: back to the dates the document held when
    // the window opened (entries 0 to last of the tables). Not a change of
    // its own, so the mark stays as it is: every change since the snapshot
    // was marked when it was made.
    void restoreSession(const aClass &snapshot);
    void restoreHolidays(const aClass &snapshot, int last);
    void restoreEvents(const aClass &snapshot, int last);

Q_SIGNALS:
    void classNameChanged();
    void daysChanged();
    void pupilsChanged();
    void datesChanged();
    void fileChanged();
    // The whole record was replaced: New and Open.
    void documentReplaced();

private:
    void replace(const aClass &record);
    void datesChangedAndMarked();

    aClass m_class;
    DocumentState m_state;
    QString m_file;
    QString m_fileName;
};

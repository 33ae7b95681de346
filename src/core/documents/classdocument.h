#pragma once

#include "core/documents/documentstate.h"
#include "core/model/aclass.h"
#include "core/model/pupil.h"

#include <QDate>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>


// The open register document: the class record, the file it came from and
// whether it has changed since. There is one in a run, owned by the
// application and handed to every window and command that reads or
// changes the document.
//
// Every change goes through an operation here, which makes it, marks the
// document modified and signals exactly what changed, so no edit path can
// forget to mark and every view can follow. Windows show the document and
// write through these operations; nothing else holds a working copy.
//
// An edit that its caller records as an undoable action on the document's
// history is counted by that history instead of being marked (Mark::
// ByHistory): undoing it back to the saved point leaves the document
// unmodified again.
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

    enum class Mark { Modified, ByHistory };

    void setClassName(const QString &name, Mark mark = Mark::Modified);

    // The pupils, row by row.
    int pupilCount() const { return m_class.pupilCount(); }
    const pupil &pupilAt(int row) const { return m_class.pupils().at(row); }
    void addPupil(const pupil &p);
    void insertPupils(int row, const QList<pupil> &pupils, Mark mark = Mark::Modified);
    void removePupils(int row, int count, Mark mark = Mark::Modified);
    // The pupil at from ends up at to.
    void movePupil(int from, int to, Mark mark = Mark::Modified);
    // A changed name part or form class. A changed forename or surname
    // gives the pupil its full name again; one read from a file is kept
    // until then.
    void setPupil(int row, const pupil &p, Mark mark = Mark::Modified);
    void setFormClass(int row, const QString &form, Mark mark = Mark::Modified);
    // Surname order, then forenames, without regard to case; pupils equal
    // in both keep their order. True when the order changed.
    bool sortPupils(Mark mark = Mark::Modified);

    // Removes, for each pupil given, the first pupil of the list equal to it
    // in forenames, surname and form class; pupils not found are passed by.
    void removeEqualPupils(const QList<pupil> &pupils, Mark mark = Mark::Modified);

    // Clear List keeps the pupils it removes, and Undo Clear brings them
    // back; a deletion from the list keeps the list as it stood before.
    void clearPupils();
    void restoreClearedPupils();
    void keepPupilsForRestore();
    const QList<pupil> &clearedPupils() const { return m_cleared; }

    // A change that no operation here describes.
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
    // Another document's dates, as Import dates takes them.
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
    // Rows first to last, before and after they come or go; a move of one
    // row; rows whose contents changed; a new order of every row, where
    // order[i] is the row that row i was before.
    void pupilsAboutToBeInserted(int first, int last);
    void pupilsInserted(int first, int last);
    void pupilsAboutToBeRemoved(int first, int last);
    void pupilsRemoved(int first, int last);
    void pupilAboutToBeMoved(int from, int to);
    void pupilMoved(int from, int to);
    void pupilsEdited(int first, int last);
    void pupilOrderAboutToChange();
    void pupilOrderChanged(const QList<int> &order);
    // After any of those, and when the whole record is replaced.
    void pupilsChanged();
    void datesChanged();
    void fileChanged();
    // The whole record is about to be, and was, replaced: New and Open.
    void documentAboutToBeReplaced();
    void documentReplaced();
    // After documentReplaced, when the record is a new, empty class.
    void newDocumentStarted();

private:
    void replace(const aClass &record);
    void mark(Mark mark);

    aClass m_class;
    QList<pupil> m_cleared;
    DocumentState m_state;
    QString m_file;
    QString m_fileName;
};

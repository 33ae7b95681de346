#pragma once

class ClassDocument;
class QString;
class QWidget;

// File > Import dates: takes the dates of another register document, or
// the holidays and events of a school's calendar file, into the open
// document, which marks itself changed. A file that cannot be read leaves
// the document exactly as it was.
class DateImport {
public:
    enum class Result {
        // Cancelled or refused: nothing changed.
        Nothing,
        // Holidays, events, session dates and class name of another
        // document.
        Document,
        // Holidays and events from a calendar: the document has changed.
        Calendar,
    };

    static Result importDates(QWidget *parent, ClassDocument &document);
    // The same for a file already chosen, as one dropped on the class
    // window: a calendar goes through its preview first.
    static Result importFile(QWidget *parent, ClassDocument &document, const QString &path);

    // Calendars are known by their contents, and by ".ics" when the
    // contents are no register document either.
    static bool isCalendarFile(const QString &path);

private:
    static Result importDocument(QWidget *parent, ClassDocument &document, const QString &path);
    static Result importCalendar(QWidget *parent, ClassDocument &document, const QString &path);
};

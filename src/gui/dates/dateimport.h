#pragma once

class QString;
class QWidget;

// File > Import dates: takes the dates of another register document, or
// the holidays and events of a school's calendar file, into the current
// class. A file that cannot be read leaves the class exactly as it was. The caller
// marks the document changed when dates were taken.
class DateImport {
public:
    enum class Result {
        // Cancelled or refused: nothing changed.
        Nothing,
        // Holidays, events, session dates and class name of another
        // document; the modified mark is not touched.
        Document,
        // Holidays and events from a calendar: the document has changed.
        Calendar,
    };

    static Result importDates(QWidget *parent);

    // Calendars are known by their contents, and by ".ics" when the
    // contents are no register document either.
    static bool isCalendarFile(const QString &path);

private:
    static Result importDocument(QWidget *parent, const QString &path);
    static Result importCalendar(QWidget *parent, const QString &path);
};

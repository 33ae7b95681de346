#pragma once

#include <QString>

class ClassDocument;
class QWidget;

// File > Export dates as iCalendar: the class's enabled holidays and events
// as a calendar file, for the school's calendar program or another class.
class DatesExport {
public:
    // Always true: nothing else handles the command.
    static bool FileExportDatesIcs_Action(QWidget *parent, const ClassDocument &document);

    // "Term dates" beside the document's file, or in the home folder for a
    // document never saved.
    static QString suggestedPath(const ClassDocument &document);

    static QString withCalendarExtension(const QString &path);

private:
    static QString choosePath(QWidget *parent, const ClassDocument &document);
    static void write(QWidget *parent, const ClassDocument &document, const QString &path);
};

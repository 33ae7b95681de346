#pragma once

class ClassDocument;
class QWidget;

// File > Export dates as iCalendar: the class's enabled holidays and events
// as a calendar file, for the school's calendar program or another class.
class DatesExport {
public:
    // Always true: nothing else handles the command.
    static bool FileExportDatesIcs_Action(QWidget *parent, const ClassDocument &document);
};

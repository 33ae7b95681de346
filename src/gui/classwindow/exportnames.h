#pragma once

#include <QObject>
#include <QString>

class ClassDocument;
class QWidget;

// File > Export Names: the chosen fields of every pupil of the class to a
// text file a spreadsheet can read. The caller has copied the class
// window's list into the document.
class ExportNames : public QObject {
    Q_OBJECT

public:
    // Carries the options window's Help key to whoever shows help pages.
    static ExportNames *instance();

    // Always false, as the command has always answered.
    static bool FileExportNames_Action(QWidget *parent, const ClassDocument &document);

    // The path the save dialog proposes: "Exported names" beside the
    // document's file, or in the home folder for a document never saved.
    static QString suggestedPath(const ClassDocument &document);

Q_SIGNALS:
    void helpRequested(const QString &page);

private:
    ExportNames() = default;
    static bool chooseFields(QWidget *parent);
    static QString choosePath(QWidget *parent, const ClassDocument &document);
    static void write(QWidget *parent, const ClassDocument &document, const QString &path);
};

#pragma once

#include <QDate>
#include <QString>

class ClassDocument;
class Preferences;
class PrintSetup;
class QPageLayout;
class QPagedPaintDevice;
class QPrinter;
class QWidget;
class aClass;
struct SheetInputs;

// File > Page Setup, Print, Print Preview and Export as PDF. All four work
// on the one page setup of the run (PrintSetup) and draw through the same
// print run, so the printer, the preview and the PDF show the same pages.
// The callers have copied the class window's list into the document.
class PrintCommands {
public:
    // Dialogs and messages show over parent.
    PrintCommands(const ClassDocument &document, const Preferences &preferences, PrintSetup &setup,
        QWidget *parent);

    // Always false: the page setup is no part of the document.
    bool FilePageSetup_Action();
    // True when a refusal was shown, false otherwise.
    bool FilePrint_Action();
    // True: the command was handled, refused or not.
    bool printPreview();
    bool exportPdf();
    // File > Print Sign-in Sheet: the day from the calendar (today at
    // first), then the sheet's preview, whose Print button opens the print
    // dialog, which also prints to a PDF file.
    bool printSignInSheet();

    // The sheet's inputs for the class on paper laid out as given: every
    // date page, one copy.
    SheetInputs sheetInputs(const aClass &theClass, const QPageLayout &layout) const;
    // Draws the print run onto the device; false when the device refused
    // to be painted on or failed to finish.
    static bool printOn(QPagedPaintDevice *device, const SheetInputs &inputs, const aClass &theClass);
    // Writes the class's sheets on the page setup's paper to a PDF, whole or
    // not at all. On failure error says why.
    bool writePdf(const QString &path, const aClass &theClass, QString *error);

    // The name the PDF save dialog proposes for a class.
    static QString suggestedPdfName(const QString &className);

private:
    bool refuses() const;
    // A sheet with no page, said in a message over parent: done is what
    // did not happen ("There is no register sheet to print"). True when
    // there was one to say.
    static bool explainsEmptySheet(QWidget *parent, const SheetInputs &inputs, const QString &done);
    void printTheJob();
    static void tellNotPrinted(QWidget *parent, const QPrinter &printer);
    QString choosePdfPath() const;

    const ClassDocument &m_document;
    const Preferences &m_preferences;
    PrintSetup &m_setup;
    QWidget *m_parent;
    // Set while the sign-in sheet of that day is printed.
    QDate m_signInDate;
};

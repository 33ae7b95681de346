#pragma once

#include <QString>

class QPageLayout;
class QPagedPaintDevice;
class QPrinter;
class QWidget;
class aClass;
struct SheetInputs;

// File > Page Setup, Print, Print Preview and Export as PDF. All four work
// on the one page setup of the run (PrintSetup) and draw through the same
// print run, so the printer, the preview and the PDF show the same pages.
// The callers have copied the class window's list into Globals::theClass.
class PrintCommands {
public:
    // Always false: the page setup is no part of the document.
    static bool FilePageSetup_Action(QWidget *parent);
    // True when a refusal was shown, false otherwise.
    static bool FilePrint_Action(QWidget *parent);
    // True: the command was handled, refused or not.
    static bool printPreview(QWidget *parent);
    static bool exportPdf(QWidget *parent);

    // The sheet's inputs for the class on paper laid out as given: every
    // date page, one copy.
    static SheetInputs sheetInputs(const aClass &theClass, const QPageLayout &layout);
    // Draws the print run onto the device; false when the device refused
    // to be painted on or failed to finish.
    static bool printOn(QPagedPaintDevice *device, const SheetInputs &inputs, aClass &theClass);
    // Writes the class's sheets on the page setup's paper to a PDF, whole or
    // not at all. On failure error says why.
    static bool writePdf(const QString &path, aClass &theClass, QString *error);

    // The name the PDF save dialog proposes for a class.
    static QString suggestedPdfName(const QString &className);

private:
    static bool refuses(QWidget *parent);
    static bool hasPages(const SheetInputs &inputs);
    static bool explainsEmptySheet(QWidget *parent, const SheetInputs &inputs);
    static QString nothingToPrintReason(const SheetInputs &inputs);
    static void printTheJob(QWidget *parent);
    static void tellNotPrinted(QWidget *parent, const QPrinter &printer);
    static QString choosePdfPath(QWidget *parent);
};

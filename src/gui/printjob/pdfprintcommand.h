#pragma once

#include "core/documents/preferences.h"
#include "core/model/appsettings.h"
#include "gui/printjob/sheetoutput.h"

#include <QDate>
#include <QPageLayout>
#include <QPageSize>
#include <QString>
#include <QStringList>

#include <optional>

class QCommandLineParser;
class QTextStream;
class aClass;
struct SheetInputs;

// quillory --print-pdf OUT.pdf DOCUMENT.qld: prints a register document's
// sheets to a PDF as File > Print would, with the same refusals, but with
// no window. quillory --print-pdf FOLDER A.qld B.qld …: one PDF for each
// document, named after it, in the folder. The page setup is the
// preferences' default one when the user stored one, else the locale's
// paper; options override either.
class PdfPrintCommand {
public:
    enum ExitCode { Printed = 0, Failed = 1, BadCommandLine = 2 };

    struct Options {
        QString outputPath;
        QString documentPath;
        // When not empty, outputPath is a folder that receives one PDF for
        // each of these documents, and documentPath is unused.
        QStringList batchDocuments;
        std::optional<QPageSize::PageSizeId> paper;
        std::optional<QPageLayout::Orientation> orientation;
        // Counted in date pages, from 1.
        int firstPage = 1;
        int lastPage = SheetOutput::allPages;
        int copies = 1;
        bool rightWorkingArea = false;
        bool bottomWorkingArea = false;
        // Override the preferences' blank rows and row numbers.
        std::optional<int> blankRows;
        bool numberRows = false;
        // The day of a sign-in sheet to print instead of the register.
        QDate signInDate;
        // Let fontconfig see the sheet's fonts only, when they can print
        // the document: for a program that prints one document and ends.
        bool onlySheetFonts = false;
    };

    static void addOptions(QCommandLineParser &parser);
    // True when the command line uses any option of this command.
    static bool isRequested(const QCommandLineParser &parser);
    // The options of a parsed command line, or nothing with the reason in
    // error.
    static std::optional<Options> readOptions(const QCommandLineParser &parser, QString *error);

    // The paper to print on before any option: the default page setup of
    // the preferences when one is stored, else the locale's paper, portrait.
    QPageLayout defaultPageLayout() const;

    PdfPrintCommand(const Options &options, AppSettings &settings, QTextStream &errors);

    // Needs a QGuiApplication for the fonts. Writes the PDF only when the
    // whole job succeeded; on failure no PDF is left and errors says why.
    // A batch prints every document it can and fails when one could not be
    // printed.
    int run();

    // The PDF that a batch writes for document into folder.
    static QString batchOutputPath(const QString &folder, const QString &document);

private:
    int runOne();
    int runBatch();
    static bool readBatch(const QStringList &documents, Options &options, QString *error);
    bool readDocument(aClass &theClass);
    bool refuses(const aClass &theClass);
    bool outputIsTheDocument();
    QPageLayout pageLayout() const;
    SheetInputs sheetInputs(const aClass &theClass, const QPageLayout &layout) const;
    bool checkHasPages(const SheetInputs &inputs);
    bool writePdf(const aClass &theClass, const SheetInputs &inputs, const QPageLayout &layout);
    bool cannotWrite(const QString &why);
    void loadPreferences();
    void report(const QString &text);

    Options m_options;
    Preferences m_preferences;
    QTextStream &m_errors;
};

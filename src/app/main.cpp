#include "app/commandline.h"
#include "app/newfromcommand.h"
#include "app/windowentry.h"
#include "core/isolation/childprocessworkbookreader.h"
#include "core/isolation/readermode.h"
#include "core/l10n/translations.h"
#include "core/model/appsettings.h"
#include "gui/printjob/pdfprintcommand.h"
#include "gui/printjob/workbookexportcommand.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLibrary>
#include <QTextStream>

#include <optional>

namespace {

int badCommandLine(const QString &error)
{
    QTextStream(stderr) << QStringLiteral("quillory: ") << error << Qt::endl
                        << QCoreApplication::translate("Main", "Try “quillory --help”.")
                        << Qt::endl;
    return PdfPrintCommand::BadCommandLine;
}

// The window's module: beside the program in the build tree, in the
// library folder once installed.
QString windowModulePath()
{
    const QDir bin(QCoreApplication::applicationDirPath());
    const QString besideTheProgram = bin.filePath(QLatin1String(WindowEntry::moduleFileName));
    if (QFileInfo::exists(besideTheProgram))
        return besideTheProgram;
    return QDir::cleanPath(bin.filePath(QStringLiteral(QUILLORY_WINDOW_MODULE_DIR "/")
        + QLatin1String(WindowEntry::moduleFileName)));
}

// Printing to a PDF needs fonts but no window: the offscreen platform gives
// the fonts without a display, and the program that ends after one
// document looks for the sheet's fonts only.
int printToPdf(int &argc, char *argv[], PdfPrintCommand::Options options)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    CommandLine::describeApplication();
    AppSettings settings;
    Translations::installChosen(&app, settings);
    QTextStream errors(stderr);
    options.onlySheetFonts = true;
    return PdfPrintCommand(options, settings, errors).run();
}

// The class list is read in a child process, as the window reads it, so
// that a file that crashes the reader is told as a list that cannot be read.
int makeDocuments(const NewFromCommand::Options &options, AppSettings &settings)
{
    QTextStream out(stdout);
    QTextStream errors(stderr);
    const ChildProcessWorkbookReader reader;
    return NewFromCommand(options, settings, reader, out, errors).run();
}

int runWindow(int &argc, char *argv[], const QString &modulePath)
{
    QLibrary module(modulePath);
    const auto run = reinterpret_cast<WindowEntry::Function>(
        module.resolve(WindowEntry::functionName));
    if (!run) {
        QTextStream(stderr) << QCoreApplication::translate(
            "Main", "quillory: cannot open the class window: ")
                            << module.errorString() << Qt::endl;
        return PdfPrintCommand::Failed;
    }
    return run(&argc, argv);
}

} // namespace

int main(int argc, char *argv[])
{
    // The command line is read before any window system is touched, so that
    // --help, --version and --print-pdf work without a display, and only
    // the class window loads the widgets. The reader modes and --new-from
    // need no more than Qt Core.
    std::optional<PdfPrintCommand::Options> printJob;
    QString modulePath;
    {
        QCoreApplication parsing(argc, argv);
        CommandLine::describeApplication();
        AppSettings settings;
        Translations::installChosen(&parsing, settings);
        QCommandLineParser parser;
        CommandLine::define(parser);
        // Every mistake, an unknown option too, exits with the same code.
        if (!parser.parse(QCoreApplication::arguments()))
            return badCommandLine(parser.errorText());
        parser.process(parsing);
        if (const auto reader = ReaderMode::requested(parser))
            return ReaderMode::run(*reader);
        if (NewFromCommand::isRequested(parser)) {
            if (PdfPrintCommand::isRequested(parser))
                return badCommandLine(QCoreApplication::translate(
                    "Main", "--new-from and --print-pdf cannot go together."));
            QString error;
            const auto options = NewFromCommand::readOptions(parser, &error);
            if (!options)
                return badCommandLine(error);
            return makeDocuments(*options, settings);
        }
        // A workbook needs neither fonts nor a window.
        if (WorkbookExportCommand::isRequested(parser)) {
            QString error;
            const auto options = WorkbookExportCommand::readOptions(parser, &error);
            if (!options)
                return badCommandLine(error);
            QTextStream errors(stderr);
            return WorkbookExportCommand(*options, errors).run();
        }
        if (PdfPrintCommand::isRequested(parser)) {
            QString error;
            printJob = PdfPrintCommand::readOptions(parser, &error);
            if (!printJob)
                return badCommandLine(error);
        } else {
            modulePath = windowModulePath();
        }
    }
    if (printJob)
        return printToPdf(argc, argv, *printJob);
    return runWindow(argc, argv, modulePath);
}

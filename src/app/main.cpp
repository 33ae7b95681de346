#include "gui/classwindow/inputwindow.h"
#include "gui/shell/app.h"
#include "gui/shell/pdfprintcommand.h"
#include "gui/shell/quilloryapplication.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTextStream>
#include <QTimer>

#include <cstdio>
#include <optional>

namespace {

void describeApplication()
{
    // No organisation name: the preferences live in ~/.config/Quillory.
    QCoreApplication::setApplicationName(QStringLiteral("Quillory"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUILLORY_VERSION));
}

void defineOptions(QCommandLineParser &parser)
{
    parser.setApplicationDescription(QStringLiteral("Register sheets for school teachers."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("document"),
        QStringLiteral("A register document (.qld) to open, or to "
                       "print with --print-pdf."),
        QStringLiteral("[document]"));
    PdfPrintCommand::addOptions(parser);
}

// Printing to a PDF needs fonts but no window: the offscreen platform gives
// the fonts without a display.
int printToPdf(int &argc, char *argv[], const PdfPrintCommand::Options &options)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    describeApplication();
    QTextStream errors(stderr);
    return PdfPrintCommand(options, errors).run();
}

// The class window opens first; a document named on the command line then
// opens in it as any document the desktop hands over does.
int runApplication(int &argc, char *argv[])
{
    QuilloryApplication application(argc, argv);
    describeApplication();
    QCommandLineParser parser;
    defineOptions(parser);
    parser.process(application);
    const QStringList documents = parser.positionalArguments();

    App app;
    app.startUp();
    app.inputWindow()->show();
    QTimer::singleShot(0, &app, [&app, documents] {
        app.reportStartUpProblems();
        if (!documents.isEmpty())
            app.OpenDocument(QFileInfo(documents.first()).absoluteFilePath());
    });
    return application.exec();
}

} // namespace

int main(int argc, char *argv[])
{
    // The command line is read before any window system is touched, so that
    // --help, --version and --print-pdf work without a display.
    std::optional<PdfPrintCommand::Options> printJob;
    {
        QCoreApplication parsing(argc, argv);
        describeApplication();
        QCommandLineParser parser;
        defineOptions(parser);
        parser.process(parsing);
        if (PdfPrintCommand::isRequested(parser)) {
            QString error;
            printJob = PdfPrintCommand::readOptions(parser, &error);
            if (!printJob) {
                QTextStream(stderr) << QStringLiteral("quillory: ") << error << Qt::endl
                                    << QStringLiteral("Try “quillory --help”.") << Qt::endl;
                return PdfPrintCommand::BadCommandLine;
            }
        }
    }
    if (printJob)
        return printToPdf(argc, argv, *printJob);
    return runApplication(argc, argv);
}

#include "core/undo/exceptionreporter.h"
#include "gui/classwindow/inputwindow.h"
#include "gui/shell/app.h"
#include "gui/shell/pdfprintcommand.h"
#include "gui/shell/quilloryapplication.h"
#include "gui/shell/singleinstance.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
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

// A document named while Quillory already runs goes to that instance, which
// opens it in its own window; this process then ends.
std::optional<int> handOverToRunningInstance(const QString &document)
{
    switch (SingleInstance::handOver(document)) {
    case SingleInstance::HandOver::Taken:
        return 0;
    case SingleInstance::HandOver::Refused:
        QTextStream(stderr)
            << QStringLiteral("quillory: the running Quillory did not open “%1”.").arg(document)
            << Qt::endl;
        return 1;
    case SingleInstance::HandOver::NoInstance:
        break;
    }
    return std::nullopt;
}

// The class window opens first; a document named on the command line then
// opens in it as any document the desktop hands over does.
int runApplication(int &argc, char *argv[])
{
    QuilloryApplication application(argc, argv);
    describeApplication();
    QGuiApplication::setDesktopFileName(QStringLiteral("quillory"));
    QGuiApplication::setWindowIcon(QIcon::fromTheme(
        QStringLiteral("quillory"), QIcon(QStringLiteral(":/images/QuilLogo2.png"))));
    QCommandLineParser parser;
    defineOptions(parser);
    parser.process(application);
    const QStringList documents = parser.positionalArguments();
    const QString document
        = documents.isEmpty() ? QString() : QFileInfo(documents.first()).absoluteFilePath();
    if (const std::optional<int> handedOver = handOverToRunningInstance(document))
        return *handedOver;

    App app;
    app.startUp();
    SingleInstance instance;
    instance.listen();
    QObject::connect(&instance, &SingleInstance::openRequested, &app,
        [&app](const QString &path) { app.OpenDocument(path); });
    app.inputWindow()->show();
    QTimer::singleShot(0, &app, [&app, document] {
        ExceptionReporter::contain(
            "App.ReportStartUpProblems", [&] { app.reportStartUpProblems(); });
        if (!document.isEmpty())
            app.OpenDocument(document);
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

#include "gui/shell/pdfprintcommand.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QGuiApplication>
#include <QMainWindow>
#include <QTextStream>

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

    QApplication app(argc, argv);
    describeApplication();

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Untitled[*]"));
    window.resize(640, 480);
    window.show();
    return app.exec();
}

#include "app/commandline.h"

#include "app/newfromcommand.h"
#include "core/isolation/readermode.h"
#include "gui/printjob/pdfprintcommand.h"
#include "gui/printjob/workbookexportcommand.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace CommandLine {

void describeApplication()
{
    // No organisation name: the preferences live in ~/.config/Quillory.
    QCoreApplication::setApplicationName(QStringLiteral("Quillory"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUILLORY_VERSION));
}

void define(QCommandLineParser &parser)
{
    parser.setApplicationDescription(
        QCoreApplication::translate("CommandLine", "Register sheets for school teachers."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("document"),
        QCoreApplication::translate("CommandLine",
            "A register document (.qld) to open, to print with --print-pdf, to "
            "export with --export-xlsx, or to make with --new-from."),
        QStringLiteral("[document]"));
    PdfPrintCommand::addOptions(parser);
    WorkbookExportCommand::addOptions(parser);
    NewFromCommand::addOptions(parser);
    ReaderMode::addOptions(parser);
}

} // namespace CommandLine

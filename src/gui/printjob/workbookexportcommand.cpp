#include "gui/printjob/workbookexportcommand.h"

#include "core/documents/readresult.h"
#include "core/documents/registerdocument.h"
#include "core/model/aclass.h"
#include "core/model/filetypes.h"
#include "core/printing/registerworkbook.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>

namespace {

const QString exportOption = QStringLiteral("export-xlsx");

} // namespace

void WorkbookExportCommand::addOptions(QCommandLineParser &parser)
{
    parser.addOption({ exportOption,
        QCoreApplication::translate("WorkbookExportCommand",
            "Write the register of <document> as a spreadsheet workbook (.xlsx) to "
            "<file>, as Export Register as Spreadsheet would, without opening a "
            "window. With several documents, or a folder as <file>, writes one "
            "workbook for each document into that folder, named after the document. "
            "Exits with 0 when every workbook was written, 1 when one could not be, "
            "2 for a mistake on the command line."),
        QStringLiteral("file") });
}

bool WorkbookExportCommand::isRequested(const QCommandLineParser &parser)
{
    return parser.isSet(exportOption);
}

std::optional<WorkbookExportCommand::Options> WorkbookExportCommand::readOptions(
    const QCommandLineParser &parser, QString *error)
{
    Options options;
    options.outputPath = parser.value(exportOption);
    options.documents = parser.positionalArguments();
    if (parser.isSet(QStringLiteral("print-pdf"))) {
        *error = QCoreApplication::translate(
            "WorkbookExportCommand", "--export-xlsx and --print-pdf cannot be used together.");
        return std::nullopt;
    }
    if (options.documents.isEmpty()) {
        *error = QCoreApplication::translate(
            "WorkbookExportCommand", "--export-xlsx needs a register document to export.");
        return std::nullopt;
    }
    options.batch = options.documents.size() > 1 || QFileInfo(options.outputPath).isDir();
    if (!options.batch)
        return options;
    if (!QFileInfo(options.outputPath).isDir()) {
        *error = QCoreApplication::translate("WorkbookExportCommand",
            "--export-xlsx writes one register document into a workbook; to export "
            "several, name an existing folder for the workbooks instead of “%1”.")
                     .arg(options.outputPath);
        return std::nullopt;
    }
    QStringList outputs;
    for (const QString &document : options.documents) {
        const QString output = batchOutputPath(options.outputPath, document);
        if (outputs.contains(output)) {
            *error = QCoreApplication::translate("WorkbookExportCommand",
                "Two documents would both be written to “%1”; export them into "
                "different folders.")
                         .arg(output);
            return std::nullopt;
        }
        outputs << output;
    }
    return options;
}

QString WorkbookExportCommand::batchOutputPath(const QString &folder, const QString &document)
{
    return QDir(folder).filePath(
        QFileInfo(document).completeBaseName() + FileTypes::pSpreadsheetWorkbook().extension);
}

WorkbookExportCommand::WorkbookExportCommand(const Options &options, QTextStream &errors)
    : m_options(options)
    , m_errors(errors)
{
}

int WorkbookExportCommand::run()
{
    QStringList notWritten;
    for (const QString &document : m_options.documents) {
        const QString output = m_options.batch ? batchOutputPath(m_options.outputPath, document)
                                               : m_options.outputPath;
        if (!exportOne(document, output))
            notWritten << document;
    }
    if (notWritten.isEmpty())
        return Written;
    if (m_options.batch) {
        for (const QString &document : notWritten)
            m_errors << QStringLiteral("quillory: ")
                     << QCoreApplication::translate(
                            "WorkbookExportCommand", "“%1” was not exported.")
                            .arg(document)
                     << Qt::endl;
    }
    return Failed;
}

bool WorkbookExportCommand::exportOne(const QString &document, const QString &output)
{
    const auto fail = [this](const QString &why) {
        m_errors << QStringLiteral("quillory: ") << why << Qt::endl;
        return false;
    };
    if (QFileInfo(output).absoluteFilePath() == QFileInfo(document).absoluteFilePath())
        return fail(QCoreApplication::translate("WorkbookExportCommand",
            "“%1” is the document itself; name another file for the workbook.")
                        .arg(output));
    aClass theClass;
    const ReadResult read = RegisterDocument::readFile(document, theClass);
    if (!read.ok)
        return fail(read.error);
    QString error;
    if (!RegisterWorkbook::save(theClass, QFileInfo(document).fileName(), output, &error))
        return fail(
            QCoreApplication::translate("WorkbookExportCommand", "“%1” could not be written: %2.")
                .arg(QDir::toNativeSeparators(output), error));
    return true;
}

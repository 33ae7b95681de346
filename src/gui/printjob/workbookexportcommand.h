#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class QCommandLineParser;
class QTextStream;

// quillory --export-xlsx OUT.xlsx DOCUMENT.qld: the register of a document
// as a spreadsheet workbook, as File > Export Register as Spreadsheet
// writes it, with no window. quillory --export-xlsx FOLDER A.qld B.qld …:
// one workbook for each document, named after it, in the folder. Exit
// codes as --print-pdf has them.
class WorkbookExportCommand {
public:
    enum ExitCode { Written = 0, Failed = 1, BadCommandLine = 2 };

    struct Options {
        QString outputPath;
        // One document, or several into the folder outputPath.
        QStringList documents;
        bool batch = false;
    };

    static void addOptions(QCommandLineParser &parser);
    static bool isRequested(const QCommandLineParser &parser);
    // The options of a parsed command line, or nothing with the reason in
    // error.
    static std::optional<Options> readOptions(const QCommandLineParser &parser, QString *error);
    // The workbook that a batch writes for document into folder.
    static QString batchOutputPath(const QString &folder, const QString &document);

    WorkbookExportCommand(const Options &options, QTextStream &errors);
    int run();

private:
    bool exportOne(const QString &document, const QString &output);

    Options m_options;
    QTextStream &m_errors;
};

#pragma once

#include "core/documents/preferences.h"
#include "core/model/appsettings.h"

#include <QCoreApplication>
#include <QSet>
#include <QString>

#include <optional>

class ClassListFile;
class ClassListPreviewModel;
class QCommandLineParser;
class QTextStream;
class WorkbookReader;

// quillory --new-from LIST DOCUMENT.qld: a register document made from a
// class list (CSV or other text, .xlsx, .ods, .xls) with the choices the
// import's preview makes by itself: the sheet, the row of headings and
// what each column holds. --sheet and --headings-row override the first
// two. quillory --new-from WORKBOOK --each-sheet FOLDER: one document for
// each sheet the workbook shows (not hidden, not a chart), named after the
// sheet (SheetFileName) and holding its name as the class name.
//
// A document takes the default dates of the preferences, as File > New
// does, and the pupils in the list's order, as Import adds them. Rows the
// preview would not import are listed on standard error with its words;
// blank rows are passed over. A document is never written over: an
// existing one is named and left as it is. Documents are written safely
// (SafeSave).
class NewFromCommand {
    Q_DECLARE_TR_FUNCTIONS(NewFromCommand)

public:
    enum ExitCode { Made = 0, Failed = 1, BadCommandLine = 2 };

    struct Options {
        QString listPath;
        // One document, or, when folder is set, one for each sheet.
        QString documentPath;
        QString folder;
        // A sheet's name or its number from 1; empty for the preview's.
        QString sheet;
        // 0 for none; unset for the preview's own choice.
        std::optional<int> headingsRow;
    };

    static void addOptions(QCommandLineParser &parser);
    // True when the command line uses any option of this command.
    static bool isRequested(const QCommandLineParser &parser);
    static std::optional<Options> readOptions(const QCommandLineParser &parser, QString *error);

    // The document a name means: ".qld" is added when it is missing.
    static QString documentPathFor(const QString &name);

    // reader reads workbooks; the program gives one that reads in a child.
    NewFromCommand(const Options &options, AppSettings &settings, const WorkbookReader &reader,
        QTextStream &out, QTextStream &errors);

    int run();

private:
    enum class Outcome { Written, NoPupils, Failed };

    int makeOne(const ClassListFile &file);
    int makeEach(const ClassListFile &file);
    std::optional<int> sheetNamed(const ClassListFile &file);
    bool takeHeadingsRow(ClassListPreviewModel &model, const QString &where);
    Outcome write(const ClassListPreviewModel &model, const QString &path, const QString &className,
        const QString &where);
    void listRefusals(const ClassListPreviewModel &model, const QString &where);
    QString freePathFor(const QString &baseName);
    void loadPreferences();
    void report(const QString &text);

    Options m_options;
    const WorkbookReader &m_reader;
    QTextStream &m_out;
    QTextStream &m_errors;
    // The command is a run of its own, with its own settings.
    Preferences m_preferences;
    // The documents of this run, in lower case: two sheets whose names
    // differ only in case would meet on a Windows drive.
    QSet<QString> m_taken;
};

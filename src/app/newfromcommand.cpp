#include "app/newfromcommand.h"

#include "app/sheetfilename.h"
#include "core/documents/registerdocument.h"
#include "core/documents/safesave.h"
#include "core/model/aclass.h"
#include "core/names/classlistfile.h"
#include "core/names/classlistpreviewmodel.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>

namespace {

const QString newFromOption = QStringLiteral("new-from");
const QString eachSheetOption = QStringLiteral("each-sheet");
const QString sheetOption = QStringLiteral("sheet");
const QString headingsRowOption = QStringLiteral("headings-row");

// File > New fills the rows the windows show, 0 to 9.
constexpr int LastDefaultRow = 9;

std::optional<int> rowNumber(const QString &text)
{
    bool ok = false;
    const int number = text.trimmed().toInt(&ok);
    return ok && number >= 0 ? std::optional<int>(number) : std::nullopt;
}

// A refused row's cells as the preview shows them, without the empty ones
// at its end.
QString rowCells(const ClassListPreviewModel &model, int row)
{
    QStringList cells;
    for (int column = 0; column < model.fieldCount(); ++column)
        cells.append(model.data(model.index(row, column)).toString().simplified());
    while (!cells.isEmpty() && cells.last().isEmpty())
        cells.removeLast();
    return cells.join(QStringLiteral(", "));
}

} // namespace

void NewFromCommand::addOptions(QCommandLineParser &parser)
{
    parser.addOptions({
        { newFromOption,
            tr("Make the register document <document> from a class list (a CSV or "
               "text file, .xlsx, .ods or .xls workbook) without opening a window, "
               "with the choices the import's preview makes: the sheet, the row of "
               "headings and what each column holds. The document takes the default "
               "dates of the preferences, as File > New does. Rows that are not "
               "imported are listed on standard error. An existing document is never "
               "written over. Exits with 0 when the document was written, 1 when it "
               "could not be made, 2 for a mistake on the command line."),
            QStringLiteral("list") },
        { eachSheetOption,
            tr("With --new-from and a workbook: make one document for each sheet that "
               "the workbook shows (not hidden sheets nor charts) in <folder>, named "
               "after the sheet and with its name as the class name. Sheets that hold "
               "no pupils are passed over. Exits with 0 when every document was "
               "written."),
            QStringLiteral("folder") },
        { sheetOption,
            tr("With --new-from: read this sheet of the workbook, by its name or its "
               "number from 1, instead of the one the preview opens on."),
            QStringLiteral("sheet") },
        { headingsRowOption,
            tr("With --new-from: the row (or line) that holds the headings, 0 for "
               "none, instead of the one the preview finds."),
            QStringLiteral("n") },
    });
}

bool NewFromCommand::isRequested(const QCommandLineParser &parser)
{
    for (const QString &name : { newFromOption, eachSheetOption, sheetOption, headingsRowOption }) {
        if (parser.isSet(name))
            return true;
    }
    return false;
}

std::optional<NewFromCommand::Options> NewFromCommand::readOptions(
    const QCommandLineParser &parser, QString *error)
{
    if (!parser.isSet(newFromOption)) {
        *error = tr("--each-sheet, --sheet and --headings-row go with --new-from.");
        return std::nullopt;
    }
    Options options;
    options.listPath = parser.value(newFromOption);
    if (options.listPath.isEmpty()) {
        *error = tr("--new-from needs the class list to read.");
        return std::nullopt;
    }
    const QStringList documents = parser.positionalArguments();
    if (parser.isSet(eachSheetOption)) {
        options.folder = parser.value(eachSheetOption);
        if (options.folder.isEmpty() || !documents.isEmpty() || parser.isSet(sheetOption)) {
            *error = tr("--each-sheet takes the folder for the documents, and goes with "
                        "no document and no --sheet.");
            return std::nullopt;
        }
    } else if (documents.size() != 1) {
        *error = tr("--new-from makes one register document: name it after the options, "
                    "or name a folder with --each-sheet for one document per sheet.");
        return std::nullopt;
    } else {
        options.documentPath = documentPathFor(documents.first());
    }
    options.sheet = parser.value(sheetOption);
    if (parser.isSet(sheetOption) && options.sheet.trimmed().isEmpty()) {
        *error = tr("--sheet takes a sheet's name or its number.");
        return std::nullopt;
    }
    if (parser.isSet(headingsRowOption)) {
        options.headingsRow = rowNumber(parser.value(headingsRowOption));
        if (!options.headingsRow) {
            *error = tr("--headings-row takes a row number, or 0 for none, not “%1”.")
                         .arg(parser.value(headingsRowOption));
            return std::nullopt;
        }
    }
    return options;
}

QString NewFromCommand::documentPathFor(const QString &name)
{
    return name.endsWith(QLatin1String(".qld"), Qt::CaseInsensitive)
        ? name
        : name + QStringLiteral(".qld");
}

NewFromCommand::NewFromCommand(const Options &options, AppSettings &settings,
    const WorkbookReader &reader, QTextStream &out, QTextStream &errors)
    : m_options(options)
    , m_reader(reader)
    , m_out(out)
    , m_errors(errors)
    , m_preferences(settings)
{
}

int NewFromCommand::run()
{
    loadPreferences();
    const ClassListFile file = ClassListFile::load(m_options.listPath, m_reader);
    if (!file.ok()) {
        report(tr("“%1”: %2").arg(m_options.listPath, file.error()));
        return Failed;
    }
    return m_options.folder.isEmpty() ? makeOne(file) : makeEach(file);
}

void NewFromCommand::report(const QString &text)
{
    m_errors << QStringLiteral("quillory: ") << text << Qt::endl;
}

void NewFromCommand::loadPreferences()
{
    const PrefsStore::LoadResult loaded = m_preferences.load();
    if (loaded.outcome == PrefsStore::LoadOutcome::Damaged)
        report(tr("warning: %1 The default dates of a new document are used instead.")
                   .arg(loaded.message));
}

int NewFromCommand::makeOne(const ClassListFile &file)
{
    ClassListPreviewModel model(file, {}, false);
    QString where = tr("“%1”").arg(file.fileName());
    if (!m_options.sheet.isEmpty()) {
        const std::optional<int> sheet = sheetNamed(file);
        if (!sheet)
            return Failed;
        model.setSheet(*sheet);
    }
    if (model.isWorkbook())
        where = tr("“%1”, sheet “%2”").arg(file.fileName(), file.sheetNames().at(model.sheet()));
    if (!takeHeadingsRow(model, where))
        return Failed;
    const QString path = m_options.documentPath;
    m_taken.insert(QFileInfo(path).absoluteFilePath().toLower());
    const Outcome outcome = write(model, path, QFileInfo(path).completeBaseName(), where);
    if (outcome == Outcome::NoPupils)
        report(tr("%1 holds no pupil that can be imported; no document was made.").arg(where));
    return outcome == Outcome::Written ? Made : Failed;
}

// A class list file leaves chart sheets out; hidden sheets are named and
// passed over.
int NewFromCommand::makeEach(const ClassListFile &file)
{
    if (file.kind() != ClassListFile::Kind::Workbook) {
        report(tr("“%1” is a text file, which holds one list: name the document to make "
                  "instead of --each-sheet.")
                   .arg(file.fileName()));
        return Failed;
    }
    if (!QDir().mkpath(m_options.folder)) {
        report(tr("The folder “%1” could not be made.").arg(m_options.folder));
        return Failed;
    }
    ClassListPreviewModel model(file, {}, false);
    const QStringList sheets = file.sheetNames();
    int written = 0;
    bool failed = false;
    for (int i = 0; i < sheets.size(); ++i) {
        const QString where = tr("“%1”, sheet “%2”").arg(file.fileName(), sheets.at(i));
        if (file.sheetHidden(i)) {
            m_out << tr("%1 is hidden: passed over.").arg(where) << Qt::endl;
            continue;
        }
        model.setSheet(i);
        if (!takeHeadingsRow(model, where)) {
            failed = true;
            continue;
        }
        const QString path = freePathFor(SheetFileName::baseName(sheets.at(i), i + 1));
        switch (write(model, path, sheets.at(i), where)) {
        case Outcome::Written:
            ++written;
            break;
        case Outcome::NoPupils:
            m_out << tr("%1 holds no pupils: passed over.").arg(where) << Qt::endl;
            break;
        case Outcome::Failed:
            failed = true;
            break;
        }
    }
    if (written == 0 && !failed)
        report(tr("No sheet of “%1” holds pupils that can be imported; no document was made.")
                   .arg(file.fileName()));
    return written > 0 && !failed ? Made : Failed;
}

// By its name first (a sheet may be called "2"), then without regard to
// case, then by its number.
std::optional<int> NewFromCommand::sheetNamed(const ClassListFile &file)
{
    if (file.kind() != ClassListFile::Kind::Workbook) {
        report(tr("“%1” is a text file, which has no sheets: leave out --sheet.")
                   .arg(file.fileName()));
        return std::nullopt;
    }
    const QStringList sheets = file.sheetNames();
    const QString wanted = m_options.sheet;
    for (const Qt::CaseSensitivity cs : { Qt::CaseSensitive, Qt::CaseInsensitive }) {
        for (int i = 0; i < sheets.size(); ++i) {
            if (sheets.at(i).compare(wanted, cs) == 0)
                return i;
        }
    }
    bool isNumber = false;
    const int number = wanted.toInt(&isNumber);
    if (isNumber && number >= 1 && number <= sheets.size())
        return number - 1;
    report(tr("“%1” has no sheet “%2”; its sheets are: %3.")
               .arg(file.fileName(), wanted, sheets.join(QStringLiteral(", "))));
    return std::nullopt;
}

bool NewFromCommand::takeHeadingsRow(ClassListPreviewModel &model, const QString &where)
{
    if (!m_options.headingsRow)
        return true;
    const int number = *m_options.headingsRow;
    if (number != 0 && !model.rowNumbers().contains(number)) {
        report(tr("%1 has no row %2 for the headings.").arg(where, QString::number(number)));
        return false;
    }
    model.setHeadingRow(number);
    return true;
}

NewFromCommand::Outcome NewFromCommand::write(const ClassListPreviewModel &model,
    const QString &path, const QString &className, const QString &where)
{
    listRefusals(model, where);
    const QList<pupil> pupils = model.chosen();
    if (pupils.isEmpty())
        return Outcome::NoPupils;
    if (QFileInfo::exists(path)) {
        report(tr("“%1” already exists and was left as it is: Quillory does not write over a "
                  "document. Remove it, or name another.")
                   .arg(path));
        return Outcome::Failed;
    }
    aClass theClass;
    theClass.copyDatesFrom(m_preferences.defaultClass(), LastDefaultRow);
    theClass.setClassName(className);
    for (const pupil &p : pupils)
        theClass.appendPupil(p);
    QString error;
    const bool saved = SafeSave::save(
        path, [&theClass](QIODevice *device) { return RegisterDocument::write(theClass, device); },
        &error);
    if (!saved) {
        report(error);
        return Outcome::Failed;
    }
    m_out << (pupils.size() == 1
            ? tr("“%1”: 1 pupil from %2.").arg(path, where)
            : tr("“%1”: %2 pupils from %3.").arg(path, QString::number(pupils.size()), where))
          << Qt::endl;
    return Outcome::Written;
}

// As the preview lists them: the row's number, its cells and why it is not
// imported. A blank row is nothing a teacher would miss.
void NewFromCommand::listRefusals(const ClassListPreviewModel &model, const QString &where)
{
    const QString rowWord = model.isWorkbook() ? tr("row") : tr("line");
    for (int row = 0; row < model.rowCount(); ++row) {
        if (model.refusal(row).isEmpty())
            continue;
        const QString cells = rowCells(model, row);
        if (cells.isEmpty())
            continue;
        const int number = model.headerData(row, Qt::Vertical, Qt::DisplayRole).toInt();
        const QString outcome = model.data(model.index(row, model.fieldCount())).toString();
        report(
            tr("%1, %2 %3 (%4): %5").arg(where, rowWord, QString::number(number), cells, outcome));
    }
}

// The sheet's name, or with " (2)" and on when two sheets' names make the
// same file.
QString NewFromCommand::freePathFor(const QString &baseName)
{
    const QDir folder(m_options.folder);
    QString path = folder.filePath(baseName + QStringLiteral(".qld"));
    for (int n = 2; m_taken.contains(QFileInfo(path).absoluteFilePath().toLower()); ++n)
        path = folder.filePath(QStringLiteral("%1 (%2).qld").arg(baseName, QString::number(n)));
    m_taken.insert(QFileInfo(path).absoluteFilePath().toLower());
    return path;
}

#include "gui/printjob/pdfprintcommand.h"

#include "core/documents/prefsstore.h"
#include "core/documents/registerdocument.h"
#include "core/model/aclass.h"
#include "core/model/linebreaks.h"
#include "core/printing/printcheck.h"
#include "gui/printjob/pagesetuptext.h"
#include "gui/printjob/sheetfonts.h"
#include "gui/printjob/sheetoutput.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QTextStream>

#include <array>
#include <utility>

namespace {

const QString printPdfOption = QStringLiteral("print-pdf");
const QString paperOption = QStringLiteral("paper");
const QString landscapeOption = QStringLiteral("landscape");
const QString portraitOption = QStringLiteral("portrait");
const QString pagesOption = QStringLiteral("pages");
const QString copiesOption = QStringLiteral("copies");
const QString rightAreaOption = QStringLiteral("right-working-area");
const QString bottomAreaOption = QStringLiteral("bottom-working-area");
const QString blankRowsOption = QStringLiteral("blank-rows");
const QString numberRowsOption = QStringLiteral("number-rows");
const QString signInOption = QStringLiteral("sign-in");

// Print dialogs stop at 999 copies too; more would only fill the disc.
constexpr int mostCopies = 999;

constexpr std::array<std::pair<const char *, QPageSize::PageSizeId>, 5> papers { {
    { "A4", QPageSize::A4 },
    { "Letter", QPageSize::Letter },
    { "Legal", QPageSize::Legal },
    { "A3", QPageSize::A3 },
    { "A5", QPageSize::A5 },
} };

std::optional<QPageSize::PageSizeId> paperNamed(const QString &name)
{
    for (const auto &[paperName, id] : papers) {
        if (name.compare(QLatin1String(paperName), Qt::CaseInsensitive) == 0)
            return id;
    }
    return std::nullopt;
}

bool readPages(const QString &text, int *first, int *last)
{
    static const QRegularExpression range(
        QStringLiteral("^\\s*(\\d{1,9})\\s*(?:-\\s*(\\d{1,9})\\s*)?$"));
    const QRegularExpressionMatch match = range.match(text);
    if (!match.hasMatch())
        return false;
    *first = match.captured(1).toInt();
    *last = match.captured(2).isEmpty() ? *first : match.captured(2).toInt();
    return *first >= 1 && *last >= *first;
}

bool readCopies(const QString &text, int *copies)
{
    bool ok = false;
    *copies = text.trimmed().toInt(&ok);
    return ok && *copies >= 1 && *copies <= mostCopies;
}

} // namespace

void PdfPrintCommand::addOptions(QCommandLineParser &parser)
{
    parser.addOptions({
        { printPdfOption,
            QCoreApplication::translate("PdfPrintCommand",
                "Print the register sheets of <document> to the PDF <file>, as Print "
                "would, without opening a window. With several documents, or a "
                "folder as <file>, writes one PDF for each document into that "
                "folder, named after the document. Exits with 0 when every PDF was "
                "written, 1 when a document cannot be printed (no PDF is written for "
                "it), 2 for a mistake on the command line."),
            QStringLiteral("file") },
        { paperOption,
            QCoreApplication::translate("PdfPrintCommand",
                "With --print-pdf: the paper, A4, Letter, Legal, A3 or A5. The default "
                "is the default page setup of the preferences, if one was stored, "
                "else the paper of the locale (Letter in the US, A4 elsewhere)."),
            QStringLiteral("size") },
        { landscapeOption,
            QCoreApplication::translate(
                "PdfPrintCommand", "With --print-pdf: turn the paper to landscape.") },
        { portraitOption,
            QCoreApplication::translate("PdfPrintCommand",
                "With --print-pdf: portrait, even if the default page setup is "
                "landscape.") },
        { pagesOption,
            QCoreApplication::translate("PdfPrintCommand",
                "With --print-pdf: print only these pages, such as 2 or 2-3. Pages "
                "count date pages, as in the print dialog; every name page of a date "
                "page comes with it."),
            QCoreApplication::translate("PdfPrintCommand", "from-to") },
        { copiesOption,
            QCoreApplication::translate("PdfPrintCommand",
                "With --print-pdf: how many copies of the pages to print, 1 to 999."),
            QStringLiteral("n") },
        { rightAreaOption,
            QCoreApplication::translate("PdfPrintCommand",
                "With --print-pdf: leave a working area at the right of the grid, "
                "whatever the preferences say.") },
        { bottomAreaOption,
            QCoreApplication::translate("PdfPrintCommand",
                "With --print-pdf: leave a working area at the bottom of the grid, "
                "whatever the preferences say.") },
        { blankRowsOption,
            QCoreApplication::translate("PdfPrintCommand",
                "With --print-pdf: rule this many blank rows, 0 to 20, under the pupils "
                "for pupils who join later, whatever the preferences say."),
            QStringLiteral("n") },
        { numberRowsOption,
            QCoreApplication::translate("PdfPrintCommand",
                "With --print-pdf: number the rows, whatever the preferences say.") },
        { signInOption,
            QCoreApplication::translate("PdfPrintCommand",
                "With --print-pdf: print the sign-in sheet for the day <date> (such as "
                "2026-09-14, or today) instead of the register: a row for each pupil "
                "with a column to sign in."),
            QStringLiteral("date") },
    });
}

bool PdfPrintCommand::isRequested(const QCommandLineParser &parser)
{
    for (const QString &name : { printPdfOption, paperOption, landscapeOption, portraitOption,
             pagesOption, copiesOption, rightAreaOption, bottomAreaOption, blankRowsOption,
             numberRowsOption, signInOption }) {
        if (parser.isSet(name))
            return true;
    }
    return false;
}

std::optional<PdfPrintCommand::Options> PdfPrintCommand::readOptions(
    const QCommandLineParser &parser, QString *error)
{
    if (!parser.isSet(printPdfOption)) {
        *error = QCoreApplication::translate("PdfPrintCommand",
            "--paper, --landscape, --portrait, --pages, --copies, the "
            "working-area options, --blank-rows and --number-rows go with --print-pdf.");
        return std::nullopt;
    }
    Options options;
    options.outputPath = parser.value(printPdfOption);
    if (options.outputPath.isEmpty()) {
        *error = QCoreApplication::translate(
            "PdfPrintCommand", "--print-pdf needs the name of the PDF file to write.");
        return std::nullopt;
    }
    const QStringList documents = parser.positionalArguments();
    if (documents.isEmpty()) {
        *error = QCoreApplication::translate("PdfPrintCommand",
            "--print-pdf needs one register document to print, or several: "
            "name them after the options.");
        return std::nullopt;
    }
    const bool toFolder = QFileInfo(options.outputPath).isDir();
    if (documents.size() > 1 || toFolder) {
        if (!readBatch(documents, options, error))
            return std::nullopt;
    } else {
        options.documentPath = documents.first();
    }

    if (parser.isSet(paperOption)) {
        options.paper = paperNamed(parser.value(paperOption));
        if (!options.paper) {
            *error = QCoreApplication::translate(
                "PdfPrintCommand", "Unknown paper “%1”: use A4, Letter, Legal, A3 or A5.")
                         .arg(parser.value(paperOption));
            return std::nullopt;
        }
    }
    if (parser.isSet(landscapeOption) && parser.isSet(portraitOption)) {
        *error = QCoreApplication::translate(
            "PdfPrintCommand", "Choose either --landscape or --portrait.");
        return std::nullopt;
    }
    if (parser.isSet(landscapeOption))
        options.orientation = QPageLayout::Landscape;
    else if (parser.isSet(portraitOption))
        options.orientation = QPageLayout::Portrait;

    if (parser.isSet(pagesOption)
        && !readPages(parser.value(pagesOption), &options.firstPage, &options.lastPage)) {
        *error = QCoreApplication::translate("PdfPrintCommand",
            "--pages takes a page or a range such as 2-3, counted from 1, "
            "not “%1”.")
                     .arg(parser.value(pagesOption));
        return std::nullopt;
    }
    if (parser.isSet(copiesOption) && !readCopies(parser.value(copiesOption), &options.copies)) {
        *error = QCoreApplication::translate(
            "PdfPrintCommand", "--copies takes a whole number from 1 to %1, not “%2”.")
                     .arg(mostCopies)
                     .arg(parser.value(copiesOption));
        return std::nullopt;
    }
    options.rightWorkingArea = parser.isSet(rightAreaOption);
    options.bottomWorkingArea = parser.isSet(bottomAreaOption);
    if (parser.isSet(blankRowsOption)) {
        bool ok = false;
        const int rows = parser.value(blankRowsOption).trimmed().toInt(&ok);
        if (!ok || rows < 0 || rows > prefs::MaxBlankRows) {
            *error = QCoreApplication::translate(
                "PdfPrintCommand", "--blank-rows takes a whole number from 0 to %1, not “%2”.")
                         .arg(prefs::MaxBlankRows)
                         .arg(parser.value(blankRowsOption));
            return std::nullopt;
        }
        options.blankRows = rows;
    }
    options.numberRows = parser.isSet(numberRowsOption);
    if (parser.isSet(signInOption)) {
        const QString day = parser.value(signInOption).trimmed();
        options.signInDate = day.compare(QLatin1String("today"), Qt::CaseInsensitive) == 0
            ? QDate::currentDate()
            : QDate::fromString(day, Qt::ISODate);
        if (!options.signInDate.isValid()) {
            *error = QCoreApplication::translate("PdfPrintCommand",
                "--sign-in takes a day written as 2026-09-14, or today, not “%1”.")
                         .arg(parser.value(signInOption));
            return std::nullopt;
        }
    }
    return options;
}

QPageLayout PdfPrintCommand::defaultPageLayout() const
{
    const prefs &p = m_preferences.record();
    if (p.pDefaultOrientationSet) {
        if (const auto stored = PageSetupText::fromText(p.pPrintSettings))
            return *stored;
    }
    // Only the US customary system means Letter: British locales report an
    // imperial system of their own but print on A4.
    const bool us = QLocale::system().measurementSystem() == QLocale::ImperialUSSystem;
    // A PDF has no unprintable edge; the sheet keeps its own margins.
    return QPageLayout(
        QPageSize(us ? QPageSize::Letter : QPageSize::A4), QPageLayout::Portrait, QMarginsF());
}

PdfPrintCommand::PdfPrintCommand(
    const Options &options, AppSettings &settings, QTextStream &errors)
    : m_options(options)
    , m_preferences(settings)
    , m_errors(errors)
{
}

bool PdfPrintCommand::readBatch(const QStringList &documents, Options &options, QString *error)
{
    if (!QFileInfo(options.outputPath).isDir()) {
        *error = QCoreApplication::translate("PdfPrintCommand",
            "--print-pdf prints one register document into a PDF file; to "
            "print several, name an existing folder for the PDFs instead "
            "of “%1”.")
                     .arg(options.outputPath);
        return false;
    }
    // Two documents of one name would write the same PDF, the second over
    // the first.
    QStringList outputs;
    for (const QString &document : documents) {
        const QString output = batchOutputPath(options.outputPath, document);
        if (outputs.contains(output)) {
            *error = QCoreApplication::translate("PdfPrintCommand",
                "Two documents would both be printed to “%1”; print them "
                "into different folders.")
                         .arg(output);
            return false;
        }
        outputs << output;
    }
    options.batchDocuments = documents;
    return true;
}

QString PdfPrintCommand::batchOutputPath(const QString &folder, const QString &document)
{
    return QDir(folder).filePath(QFileInfo(document).completeBaseName() + QStringLiteral(".pdf"));
}

int PdfPrintCommand::run()
{
    return m_options.batchDocuments.isEmpty() ? runOne() : runBatch();
}

int PdfPrintCommand::runBatch()
{
    const Options batch = m_options;
    QStringList notPrinted;
    for (const QString &document : batch.batchDocuments) {
        m_options = batch;
        m_options.batchDocuments.clear();
        // The fonts are found once for every document of the batch.
        m_options.onlySheetFonts = false;
        m_options.documentPath = document;
        m_options.outputPath = batchOutputPath(batch.outputPath, document);
        if (runOne() != Printed)
            notPrinted << document;
    }
    m_options = batch;
    if (notPrinted.isEmpty())
        return Printed;
    for (const QString &document : notPrinted)
        report(
            QCoreApplication::translate("PdfPrintCommand", "“%1” was not printed.").arg(document));
    return Failed;
}

int PdfPrintCommand::runOne()
{
    loadPreferences();
    aClass theClass;
    if (!readDocument(theClass) || refuses(theClass) || outputIsTheDocument())
        return Failed;

    if (m_options.onlySheetFonts)
        SheetFonts::useOnlySheetFonts(theClass);
    const QPageLayout layout = pageLayout();
    const SheetInputs inputs = sheetInputs(theClass, layout);
    if (!checkHasPages(inputs))
        return Failed;
    return writePdf(theClass, inputs, layout) ? Printed : Failed;
}

void PdfPrintCommand::report(const QString &text)
{
    m_errors << QStringLiteral("quillory: ") << text << Qt::endl;
}

void PdfPrintCommand::loadPreferences()
{
    const PrefsStore::LoadResult loaded = m_preferences.load();
    if (loaded.outcome == PrefsStore::LoadOutcome::Damaged)
        report(QCoreApplication::translate(
            "PdfPrintCommand", "warning: %1 The defaults are used instead.")
                   .arg(loaded.message));
    const prefs &p = m_preferences.record();
    if (p.pDefaultOrientationSet && !PageSetupText::fromText(p.pPrintSettings)) {
        report(QCoreApplication::translate("PdfPrintCommand",
            "warning: the default page setup of the preferences cannot be "
            "read; the locale's paper is used instead."));
    }
}

bool PdfPrintCommand::readDocument(aClass &theClass)
{
    const ReadResult read = RegisterDocument::readFile(m_options.documentPath, theClass);
    if (!read.ok) {
        report(read.error);
        return false;
    }
    if (!read.dateNotices.isEmpty()) {
        report(QCoreApplication::translate("PdfPrintCommand", "warning: “%1”: %2")
                   .arg(m_options.documentPath, read.dateNotices.join(QLatin1Char(' '))));
    }
    return true;
}

bool PdfPrintCommand::refuses(const aClass &theClass)
{
    const auto refusal = PrintCheck::refusalFor(theClass);
    if (!refusal)
        return false;
    m_errors << refusal->title << QChar(u'\n') << refusal->message << QChar(u'\n')
             << LineBreaks::shown(refusal->explanation) << Qt::endl;
    return true;
}

// Writing the PDF over the document would lose the class for good.
bool PdfPrintCommand::outputIsTheDocument()
{
    const QString output = QFileInfo(m_options.outputPath).canonicalFilePath();
    if (output.isEmpty() || output != QFileInfo(m_options.documentPath).canonicalFilePath())
        return false;
    report(QCoreApplication::translate(
        "PdfPrintCommand", "“%1” is the document itself; name another file for the PDF.")
               .arg(m_options.outputPath));
    return true;
}

QPageLayout PdfPrintCommand::pageLayout() const
{
    QPageLayout layout = defaultPageLayout();
    if (m_options.paper)
        layout.setPageSize(QPageSize(*m_options.paper));
    if (m_options.orientation)
        layout.setOrientation(*m_options.orientation);
    return layout;
}

SheetInputs PdfPrintCommand::sheetInputs(const aClass &theClass, const QPageLayout &layout) const
{
    SheetInputs in = SheetOutput::inputsFor(theClass, m_preferences.record(), layout);
    in.firstPage = m_options.firstPage;
    in.lastPage = m_options.lastPage;
    in.copies = m_options.copies;
    in.freeWorkingAreaAtLeft = in.freeWorkingAreaAtLeft || m_options.rightWorkingArea;
    in.freeWorkingAreaAtBottom = in.freeWorkingAreaAtBottom || m_options.bottomWorkingArea;
    if (m_options.blankRows)
        in.blankRows = *m_options.blankRows;
    in.numberRows = in.numberRows || m_options.numberRows;
    in.signInDate = m_options.signInDate;
    return in;
}

// A printer given nothing to print prints nothing; a PDF with no page, or
// a blank one, would look like success, so the command says why instead.
bool PdfPrintCommand::checkHasPages(const SheetInputs &inputs)
{
    const auto empty = PrintCheck::emptySheet(inputs);
    if (!empty)
        return true;
    report(PrintCheck::named(m_options.documentPath, empty->message));
    return false;
}

bool PdfPrintCommand::writePdf(
    const aClass &theClass, const SheetInputs &inputs, const QPageLayout &layout)
{
    QString error;
    if (SheetOutput::writePdf(m_options.outputPath, layout, inputs, theClass, &error))
        return true;
    return cannotWrite(error);
}

bool PdfPrintCommand::cannotWrite(const QString &why)
{
    report(QCoreApplication::translate("PdfPrintCommand", "Cannot write “%1”: %2.")
               .arg(m_options.outputPath, why));
    return false;
}

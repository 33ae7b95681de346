/*
 * Prints or exports the register sheets of a list of documents in two passes. layOut reads and
 * checks every document once, keeping one reason per list entry and the places of those that
 * print. drawOn, writePdf and writePdfs then go through forEachSheet, which rereads each printing
 * document with readSheet and hands it to a drawing callback, so only one class is in memory at a
 * time. layOut must run before any drawing: it sets the page layout, the copies and the printed
 * places that the drawing walks. The kept reasons become messages through problems() and
 * problemList().
 */
#include "gui/shell/classesprintrun.h"

#include "core/documents/readresult.h"
#include "core/documents/registerdocument.h"
#include "core/model/aclass.h"
#include "core/model/globals.h"
#include "core/printing/printcheck.h"
#include "gui/printjob/sheetoutput.h"
#include "gui/printjob/sheetrun.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPagedPaintDevice>
#include <QPrinter>

// Only the list and the preferences are kept here; nothing is read until layOut.
ClassesPrintRun::ClassesPrintRun(const QStringList &documents, const prefs &preferences)
    : m_documents(documents)
    , m_preferences(preferences)
{
}

// The Print command's own refusals, in its order.
QString ClassesPrintRun::refusalOf(const QString &document, const aClass &theClass)
{
    // An absent refusal means the class may print and gives an empty string; a present one gets a
    // full stop and is wrapped by PrintCheck::named so the sentence names the document.
    const auto refusal = PrintCheck::refusalFor(theClass);
    return refusal ? PrintCheck::named(document, refusal->message + QLatin1Char('.')) : QString();
}

void ClassesPrintRun::layOut(const QPageLayout &layout, int copies)
{
    m_layout = layout;
    // Copies are clamped to at least one, so 0 or -3 become 1.
    m_copies = qMax(1, copies);
    // One empty reason per document keeps m_reasons index-aligned with m_documents, and a second
    // layOut starts from nothing.
    m_reasons = QStringList(m_documents.size(), QString());
    m_printedPlaces.clear();
    m_printed.clear();
    for (int i = 0; i < m_documents.size(); ++i) {
        aClass theClass;
        SheetInputs inputs;
        // The class and inputs read here are dropped at once; only whether the document prints is
        // kept.
        if (!readSheet(i, theClass, inputs))
            continue;
        m_printedPlaces << i;
        m_printed << m_documents.at(i);
    }
}

bool ClassesPrintRun::readSheet(int index, aClass &theClass, SheetInputs &inputs)
{
    const QString &document = m_documents.at(index);
    const ReadResult result = RegisterDocument::readFile(document, theClass);
    // A reference into m_reasons, so every read overwrites that document's entry; a reread during
    // drawing records a new failure, or clears an old one.
    QString &reason = m_reasons[index];
    // A read error wins; the refusal check runs only on a class that was read.
    reason = result.ok ? refusalOf(document, theClass) : result.error;
    if (!reason.isEmpty())
        return false;
    // Every date page, as Print prints the open class.
    inputs = SheetOutput::inputsFor(theClass, m_preferences, m_layout);
    // Whatever range the inputs came with, the whole sheet is printed, with the run's copies.
    inputs.firstPage = 1;
    inputs.lastPage = SheetOutput::allPages;
    inputs.copies = m_copies;
    // A class that passes the refusals can still give no pages on this layout; that too is kept as
    // its reason.
    if (const auto empty = PrintCheck::emptySheet(inputs)) {
        reason = PrintCheck::named(document, empty->message);
        return false;
    }
    return true;
}

QList<ClassesPrintRun::Problem> ClassesPrintRun::problems() const
{
    QList<Problem> all;
    for (int i = 0; i < m_reasons.size(); ++i) {
        if (!m_reasons.at(i).isEmpty())
            all << Problem { m_documents.at(i), m_reasons.at(i) };
    }
    return all;
}

// A document changed on disc since the layout (now unreadable, or emptied)
// is left out with its new reason; the others still print.
bool ClassesPrintRun::forEachSheet(
    const std::function<void(int, const SheetInputs &, const aClass &)> &draw)
{
    m_cancelled = false;
    // The total counts only printing documents: with 8 listed and 5 printing, progress runs 0 of 5
    // up to 5 of 5.
    const int total = int(m_printedPlaces.size());
    for (int n = 0; n < total; ++n) {
        // Progress is asked before each class is read, so a false stops the run before the n-th
        // document is touched.
        if (m_progress && !m_progress(n, total)) {
            m_cancelled = true;
            return false;
        }
        aClass theClass;
        SheetInputs inputs;
        // A document that now fails is skipped but n still advances, so the index handed to draw
        // stays the place in printedDocuments().
        if (readSheet(m_printedPlaces.at(n), theClass, inputs))
            draw(n, inputs, theClass);
    }
    // The closing call only reports completion; its answer is ignored.
    if (m_progress)
        m_progress(total, total);
    return true;
}

bool ClassesPrintRun::drawOn(QPagedPaintDevice *device)
{
    // A run that is not active could not start painting on the device, so nothing is drawn.
    SheetRun run(device);
    if (!run.isActive())
        return false;
    // The lambda feeds every sheet into the one SheetRun, so all documents share a single job.
    const bool whole = forEachSheet([&run](int, const SheetInputs &inputs, const aClass &theClass) {
        run.add(inputs, theClass);
    });
    // A printer's job is thrown away rather than sent half done.
    if (!whole) {
        // Only a QPrinter is aborted; other paged devices are left to the caller.
        if (auto *printer = dynamic_cast<QPrinter *>(device))
            printer->abort();
    }
    // run.end() is called even after a cancel so the job is closed; success needs both.
    return run.end() && whole;
}

bool ClassesPrintRun::writePdf(const QString &path, QString *error)
{
    // SheetOutput::writePdf is given drawOn as its painting callback, so the PDF's content comes
    // from the same pass as printing.
    return SheetOutput::writePdf(
        path, m_layout, QCoreApplication::translate("ClassesPrintRun", "Register sheets"),
        [this](QPagedPaintDevice *device) { return drawOn(device); }, error);
}

QList<ClassesPrintRun::Unwritten> ClassesPrintRun::writePdfs(
    const QString &folder, const QStringList &names)
{
    QList<Unwritten> notWritten;
    // Each sheet is written to its own file; a failed write is noted and the loop goes on to the
    // next.
    forEachSheet([&](int n, const SheetInputs &inputs, const aClass &theClass) {
        QString error;
        // names is indexed by n, the place among printed documents, so it needs an entry for each
        // of printedDocuments().
        if (!SheetOutput::writePdf(
                QDir(folder).filePath(names.at(n)), m_layout, inputs, theClass, &error))
            notWritten << Unwritten { names.at(n), error };
    });
    return notWritten;
}

QString ClassesPrintRun::problemList(const QList<Problem> &problems)
{
    QStringList lines;
    for (const Problem &problem : problems)
        lines << problem.reason;
    return lines.join(Globals::CR());
}

// Names come from the documents' file names, which hold no folder
// separator; two documents of one name in different folders must not
// write the same PDF, the second over the first.
QStringList ClassesPrintRun::pdfFileNames(const QStringList &documents)
{
    QStringList names;
    for (const QString &document : documents) {
        // completeBaseName drops only the last suffix: "/a/7b.reg" gives "7b".
        QString base = QFileInfo(document).completeBaseName();
        // A file name with nothing before its suffix, such as ".reg", gives an empty base and
        // takes the translated default.
        if (base.isEmpty())
            base = QCoreApplication::translate("ClassesPrintRun", "Register sheets");
        QString name = base + QStringLiteral(".pdf");
        // The comparison ignores case: "7B.pdf" then "7b.pdf" gives "7b (2).pdf", and a third
        // gives "7b (3).pdf".
        for (int n = 2; names.contains(name, Qt::CaseInsensitive); ++n)
            name = QStringLiteral("%1 (%2).pdf").arg(base).arg(n);
        names << name;
    }
    return names;
}

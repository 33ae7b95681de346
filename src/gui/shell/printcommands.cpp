#include "gui/shell/printcommands.h"

#include "core/documents/classdocument.h"
#include "core/documents/preferences.h"
#include "core/model/aclass.h"
#include "core/model/filetypes.h"
#include "core/printing/printcheck.h"
#include "core/printing/sheetgeometry.h"
#include "core/printing/signinsheet.h"
#include "core/undo/exceptionreporter.h"
#include "gui/dates/calendarpu.h"
#include "gui/platform/dialogservice.h"
#include "gui/platform/printdialogs.h"
#include "gui/platform/printsetup.h"
#include "gui/printjob/sheetoutput.h"
#include "gui/windowkit/fileexport.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QScopeGuard>

namespace {

// The save dialog confirmed replacing the name the user typed, not the one
// with the extension added, so a file of that name is not replaced unasked.
bool mayReplace(QWidget *parent, const QString &chosen, const QString &path)
{
    return chosen == path || !QFileInfo::exists(path)
        || DialogService::confirmReplace(
            parent, path, QCoreApplication::translate("PrintCommands", "the register sheets"));
}

SheetInputs withPrinterRange(SheetInputs inputs, const QPrinter &printer)
{
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        // Several ranges, such as 1-2,5, print everything from the first
        // page to the last: the sheet is drawn as one run.
        inputs.firstPage = printer.fromPage();
        inputs.lastPage = qMax(printer.fromPage(), printer.toPage());
    }
    // Copies the print system makes itself must not be made twice.
    inputs.copies = printer.supportsMultipleCopies() ? 1 : qMax(1, printer.copyCount());
    return inputs;
}

QString noSheetToPrint()
{
    return QCoreApplication::translate("PrintCommands", "There is no register sheet to print");
}

} // namespace

PrintCommands::PrintCommands(const ClassDocument &document, const Preferences &preferences,
    PrintSetup &setup, QWidget *parent)
    : m_document(document)
    , m_preferences(preferences)
    , m_setup(setup)
    , m_parent(parent)
{
}

bool PrintCommands::FilePageSetup_Action()
{
    m_setup.pageSetupDialog(m_parent);
    return false;
}

bool PrintCommands::FilePrint_Action()
{
    if (refuses())
        return true;
    printTheJob();
    return false;
}

void PrintCommands::printTheJob()
{
    QWidget *parent = m_parent;
    // The dialog's paper and orientation are for this job alone.
    const PrintSetup::Job job(m_setup);
    QPrinter *printer = job.printer();
    const aClass &theClass = m_document.theClass();
    const SheetInputs all = sheetInputs(theClass, printer->pageLayout());
    if (explainsEmptySheet(parent, all, noSheetToPrint()))
        return;
    printer->setPrintRange(QPrinter::AllPages);
    printer->setFromTo(0, 0);
    const int pages = all.signInDate.isValid() ? SignInSheet::pageCount(all)
                                               : Printing::calcSizes(all).pagesPerSheet;
    if (!PrintDialogs::print(parent, printer, pages))
        return;

    // The dialog may have changed the paper; the sheet follows what it chose.
    const SheetInputs inputs
        = withPrinterRange(sheetInputs(theClass, printer->pageLayout()), *printer);
    if (!PrintCheck::hasPages(inputs))
        return;
    if (!printOn(printer, inputs, theClass))
        tellNotPrinted(parent, *printer);
}

void PrintCommands::tellNotPrinted(QWidget *parent, const QPrinter &printer)
{
    const QString where = printer.outputFileName().isEmpty()
        ? QCoreApplication::translate("PrintCommands", "the printer “%1”")
              .arg(printer.printerName())
        : QStringLiteral("“%1”").arg(QDir::toNativeSeparators(printer.outputFileName()));
    DialogService::tell(parent, DialogService::Icon::Note,
        QCoreApplication::translate("PrintCommands", "Print", "title of a message"),
        QCoreApplication::translate("PrintCommands", "The register sheets were not printed"),
        QCoreApplication::translate(
            "PrintCommands", "The print system did not accept the job for %1.")
            .arg(where));
}

bool PrintCommands::printPreview()
{
    QWidget *parent = m_parent;
    if (refuses())
        return true;
    // The preview shows the whole sheet once; its own Print button asks for
    // a range and copies again, which the same drawing then honours. Paper
    // and orientation changed in the preview are for its pages alone.
    const PrintSetup::Job job(m_setup);
    QPrinter *printer = job.printer();
    if (explainsEmptySheet(
            parent, sheetInputs(m_document.theClass(), printer->pageLayout()), noSheetToPrint()))
        return true;
    printer->setPrintRange(QPrinter::AllPages);
    printer->setFromTo(0, 0);
    printer->setCopyCount(1);
    // The same call paints the preview's pages and, from its Print button,
    // the printer: a job the print system refuses there is told as Print
    // tells it, over the preview that is still open.
    PrintDialogs::preview(parent, printer, [this, parent](QPrinter *device) {
        ExceptionReporter::contain("PrintCommands.printPreview", [&] {
            const aClass &theClass = m_document.theClass();
            if (!printOn(device,
                    withPrinterRange(sheetInputs(theClass, device->pageLayout()), *device),
                    theClass)) {
                QWidget *over = QApplication::activeModalWidget();
                tellNotPrinted(over ? over : parent, *device);
            }
        });
    });
    return true;
}

bool PrintCommands::exportPdf()
{
    QWidget *parent = m_parent;
    if (refuses())
        return true;
    const aClass &theClass = m_document.theClass();
    if (explainsEmptySheet(parent, sheetInputs(theClass, m_setup.pageLayout()),
            QCoreApplication::translate("PrintCommands", "There is no register sheet to export")))
        return true;
    const QString path = choosePdfPath();
    if (path.isEmpty())
        return true;
    QString error;
    if (!writePdf(path, theClass, &error)) {
        DialogService::tell(parent, DialogService::Icon::Note,
            QCoreApplication::translate("PrintCommands", "Export as PDF"),
            QCoreApplication::translate("PrintCommands", "“%1” could not be written")
                .arg(QFileInfo(path).fileName()),
            QCoreApplication::translate("PrintCommands", "%1: %2. Nothing was written.")
                .arg(QDir::toNativeSeparators(path), error));
    }
    return true;
}

QString PrintCommands::choosePdfPath() const
{
    const QString file = m_document.file();
    const QString folder = file.isEmpty() ? QDir::homePath() : QFileInfo(file).absolutePath();
    const QString suggested
        = QDir(folder).filePath(suggestedPdfName(m_document.theClass().className()));
    const QString chosen = DialogService::getSaveFileName(m_parent,
        QCoreApplication::translate("PrintCommands", "Export as PDF"), suggested,
        FileTypes::pPdfDocument());
    if (chosen.isEmpty())
        return QString();
    const QString path = FileTypes::withExtension(chosen, FileTypes::pPdfDocument());
    return mayReplace(m_parent, chosen, path) ? path : QString();
}

QString PrintCommands::suggestedPdfName(const QString &className)
{
    return FileExport::nameForClass(className,
        QCoreApplication::translate("PrintCommands", "Register sheets"),
        FileTypes::pPdfDocument());
}

bool PrintCommands::refuses() const
{
    const auto refusal = PrintCheck::refusalFor(m_document.theClass());
    if (!refusal)
        return false;
    DialogService::tell(m_parent, DialogService::Icon::Note, refusal->title, refusal->message,
        refusal->explanation);
    return true;
}

SheetInputs PrintCommands::sheetInputs(const aClass &theClass, const QPageLayout &layout) const
{
    SheetInputs in = SheetOutput::inputsFor(theClass, m_preferences.record(), layout);
    in.firstPage = 1;
    in.lastPage = SheetOutput::allPages;
    in.copies = 1;
    in.signInDate = m_signInDate;
    return in;
}

// A sheet with no page at all (a session that ends before it starts, paper
// too small) is explained before any dialog, rather than printing nothing
// without a word.
bool PrintCommands::explainsEmptySheet(
    QWidget *parent, const SheetInputs &inputs, const QString &done)
{
    const auto empty = PrintCheck::emptySheet(inputs);
    if (!empty)
        return false;
    DialogService::tell(parent, DialogService::Icon::Note,
        QCoreApplication::translate("PrintCommands", "Nothing to print"), done, empty->message);
    return true;
}

bool PrintCommands::printSignInSheet()
{
    if (refuses())
        return true;
    calendarPU calendar(QDate(), m_parent);
    const std::optional<QDate> day = calendar.ask();
    if (!day)
        return true;
    m_signInDate = *day;
    const auto back = qScopeGuard([this] { m_signInDate = QDate(); });
    printPreview();
    return true;
}

bool PrintCommands::printOn(QPagedPaintDevice *device, const SheetInputs &inputs, const aClass &theClass)
{
    return SheetOutput::draw(device, inputs, theClass);
}

bool PrintCommands::writePdf(const QString &path, const aClass &theClass, QString *error)
{
    const QPageLayout layout = m_setup.pageLayout();
    return SheetOutput::writePdf(path, layout, sheetInputs(theClass, layout), theClass, error);
}

/*
 * Wraps page setup, print and print preview so tests can answer them from a process-wide
 * PrintScript instead of showing Qt dialogs. While scripted, each call records its dialog's name
 * in shown and takes the next queued answer, which sets paper, orientation, range and copies on
 * the printer; an empty queue counts as a cancel. The scripted preview still renders through a
 * QPrintPreviewWidget so the page count and layout can be read back. A queued preview print then
 * consumes a print answer and paints onto the printer.
 */
#include "gui/platform/printdialogs.h"

#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QQueue>

namespace {

// previewPrints counts the pending prints asked from a preview; previewPages and previewLayout
// hold the last preview's results.
struct PrintScript {
    bool on = false;
    QQueue<PrintDialogs::PageSetupAnswer> pageSetups;
    QQueue<PrintDialogs::PrintAnswer> prints;
    QStringList shown;
    int previewPages = 0;
    QPageLayout previewLayout;
    int previewPrints = 0;
};

PrintScript &printScript()
{
    static PrintScript s;
    return s;
}

bool answerPageSetup(QPrinter *printer)
{
    PrintScript &s = printScript();
    s.shown << QStringLiteral("Page Setup");
    // The name is recorded even when no answer is queued, so tests can see that a cancelled dialog
    // was shown.
    if (s.pageSetups.isEmpty())
        return false;
    const PrintDialogs::PageSetupAnswer answer = s.pageSetups.dequeue();
    if (!answer.confirm)
        return false;
    // Only what the answer sets is changed; an empty optional keeps the printer's value.
    if (answer.paper)
        printer->setPageSize(*answer.paper);
    if (answer.orientation)
        printer->setPageOrientation(*answer.orientation);
    return true;
}

bool answerPrint(QPrinter *printer)
{
    PrintScript &s = printScript();
    s.shown << QStringLiteral("Print");
    if (s.prints.isEmpty())
        return false;
    const PrintDialogs::PrintAnswer answer = s.prints.dequeue();
    if (!answer.confirm)
        return false;
    // A fromPage of 0 or less means every page: fromPage 2 with toPage 3 prints pages 2 to 3,
    // while fromPage 0 prints all and resets the range to 0, 0.
    if (answer.fromPage > 0) {
        printer->setPrintRange(QPrinter::PageRange);
        printer->setFromTo(answer.fromPage, answer.toPage);
    } else {
        printer->setPrintRange(QPrinter::AllPages);
        printer->setFromTo(0, 0);
    }
    printer->setCopyCount(answer.copies);
    if (answer.paper)
        printer->setPageSize(*answer.paper);
    if (answer.orientation)
        printer->setPageOrientation(*answer.orientation);
    return true;
}

void scriptedPreview(QPrinter *printer, const PrintDialogs::Paint &paint)
{
    PrintScript &s = printScript();
    s.shown << QStringLiteral("Print Preview");
    QPrintPreviewWidget preview(printer);
    QObject::connect(&preview, &QPrintPreviewWidget::paintRequested, paint);
    // The preview is rendered through paint before the page count is read.
    preview.updatePreview();
    s.previewPages = preview.pageCount();
    // The layout is read after painting and kept for previewPageLayout.
    s.previewLayout = printer->pageLayout();
    // Each pending preview print is used up by one preview, even when the print answer then
    // cancels.
    if (s.previewPrints > 0) {
        --s.previewPrints;
        if (answerPrint(printer))
            paint(printer);
    }
}

} // namespace

bool PrintDialogs::pageSetup(QWidget *parent, QPrinter *printer)
{
    if (printScript().on)
        return answerPageSetup(printer);
    QPageSetupDialog dialog(printer, parent);
    dialog.setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
    return dialog.exec() == QDialog::Accepted;
}

bool PrintDialogs::print(QWidget *parent, QPrinter *printer, int pages)
{
    if (printScript().on)
        return answerPrint(printer);
    // A dialog of its own, not a sheet: the job it starts holds up the whole
    // application, not only the class window.
    QPrintDialog dialog(printer, parent);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    // The page range option is offered only for a known page count: pages 5 allows 1 to 5, and 0
    // or less hides the option.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, pages > 0);
    if (pages > 0)
        dialog.setMinMax(1, pages);
    // Neither path paints here; a true result only reports that printing was confirmed.
    return dialog.exec() == QDialog::Accepted;
}

void PrintDialogs::preview(QWidget *parent, QPrinter *printer, const Paint &paint)
{
    if (printScript().on) {
        scriptedPreview(printer, paint);
        return;
    }
    QPrintPreviewDialog dialog(printer, parent);
    dialog.setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
    // paint is connected, so the dialog renders its pages through it whenever it asks.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, paint);
    dialog.exec();
}

void PrintDialogs::setScripted(bool on)
{
    printScript().on = on;
}

bool PrintDialogs::isScripted()
{
    return printScript().on;
}

void PrintDialogs::queuePageSetup(const PageSetupAnswer &answer)
{
    printScript().pageSetups.enqueue(answer);
}

void PrintDialogs::queuePrint(const PrintAnswer &answer)
{
    printScript().prints.enqueue(answer);
}

void PrintDialogs::queuePreviewPrint()
{
    // A count, not a queue: each call allows one more preview print, and each of those takes its
    // own print answer.
    ++printScript().previewPrints;
}

QStringList PrintDialogs::shown()
{
    return printScript().shown;
}

int PrintDialogs::previewPageCount()
{
    return printScript().previewPages;
}

QPageLayout PrintDialogs::previewPageLayout()
{
    return printScript().previewLayout;
}

void PrintDialogs::clearScript()
{
    PrintScript &s = printScript();
    s.pageSetups.clear();
    s.prints.clear();
    s.shown.clear();
    s.previewPages = 0;
    s.previewLayout = QPageLayout();
    // The on switch keeps its state.
    s.previewPrints = 0;
}

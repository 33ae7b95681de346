#pragma once

#include <QPageLayout>
#include <QPageSize>
#include <QStringList>

#include <functional>
#include <optional>

class QPrinter;
class QWidget;

// The print system's dialogs: page setup, print and print preview. Tests
// script them as DialogService scripts the message and file dialogs: a
// scripted dialog is recorded and answered from a queue, and one with no
// queued answer is cancelled, so that a test never blocks on a real one.
class PrintDialogs {
public:
    using Paint = std::function<void(QPrinter *)>;

    struct PageSetupAnswer {
        bool confirm = true;
        std::optional<QPageSize> paper;
        std::optional<QPageLayout::Orientation> orientation;
    };

    struct PrintAnswer {
        bool confirm = true;
        // Date pages from 1; 0 for all pages.
        int fromPage = 0;
        int toPage = 0;
        int copies = 1;
        // What the dialog's paper and orientation choices (its Properties)
        // change for this job.
        std::optional<QPageSize> paper = std::nullopt;
        std::optional<QPageLayout::Orientation> orientation = std::nullopt;
    };

    // True when the user confirmed; the printer then holds the new setup.
    static bool pageSetup(QWidget *parent, QPrinter *printer);
    // Offers date pages 1 to pages in the range. True when the user
    // confirmed; the printer then holds the range and the copies.
    static bool print(QWidget *parent, QPrinter *printer, int pages);
    // Shows the preview, which calls paint for the pages to show. Scripted,
    // the pages are painted into a hidden preview and counted.
    static void preview(QWidget *parent, QPrinter *printer, const Paint &paint);

    static void setScripted(bool on);
    static bool isScripted();
    static void queuePageSetup(const PageSetupAnswer &answer);
    static void queuePrint(const PrintAnswer &answer);
    // The next scripted preview has its Print button pressed: its print
    // dialog is answered from the print queue and, when confirmed, the
    // pages are painted on the printer itself, as the real preview does.
    static void queuePreviewPrint();
    // "Page Setup", "Print" and "Print Preview" in the order shown.
    static QStringList shown();
    // The pages of the last scripted preview, and the paper it showed them on.
    static int previewPageCount();
    static QPageLayout previewPageLayout();
    static void clearScript();
};

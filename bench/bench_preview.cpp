// File > Print Preview for a typical class: thirty pupils over one school
// year, on A4 landscape. Measured from the command until the preview window
// has drawn itself, with every page of the sheet laid out in it: what the
// teacher waits for. Run by hand:
//
//     build/bench/bench_preview [runs]

#include "benchclass.h"
#include "core/documents/classdocument.h"
#include "core/documents/preferences.h"
#include "core/model/appsettings.h"
#include "gui/platform/printsetup.h"
#include "gui/printjob/pagesetuptext.h"
#include "gui/shell/printcommands.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPrintPreviewWidget>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

namespace {

struct Opening {
    double seconds = 0;
    int pages = 0;
};

// The preview runs modally; a zero timer fires once its window is up and
// closes it again after one full repaint.
Opening openPreview(const ClassDocument &document, PrintSetup &setup)
{
    Opening opening;
    QElapsedTimer clock;
    QTimer::singleShot(0, [&] {
        QWidget *preview = QApplication::activeModalWidget();
        if (!preview)
            qFatal("the print preview did not open");
        preview->repaint();
        opening.seconds = clock.nsecsElapsed() / 1e9;
        if (const auto *pages = preview->findChild<QPrintPreviewWidget *>())
            opening.pages = pages->pageCount();
        preview->close();
    });
    clock.start();
    AppSettings appSettings;
    const Preferences preferences(appSettings);
    PrintCommands(document, preferences, setup, nullptr).printPreview();
    return opening;
}

} // namespace

int main(int argc, char *argv[])
{
    QTemporaryDir dir;
    qputenv("XDG_CONFIG_HOME", dir.filePath(QStringLiteral("config")).toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTextStream out(stdout);
    const int runs = argc > 1 ? qMax(1, QString::fromLocal8Bit(argv[1]).toInt()) : 11;

    PrintSetup setup;
    setup.applyText(PageSetupText::toText(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(18, 18, 18, 18))));
    ClassDocument document;
    document.open(benchClass(30, 1), QString());

    QList<double> times;
    int pages = 0;
    for (int i = 0; i < runs; ++i) {
        const Opening opening = openPreview(document, setup);
        times.append(opening.seconds);
        pages = opening.pages;
    }
    out << "Print Preview, 30 pupils, one school year (" << pages << " pages), median of " << runs
        << " runs\n";
    out << QString::asprintf(
        "open and drawn: %7.1f ms (goal: under 1000 ms)\n", median(times) * 1000);
    return 0;
}

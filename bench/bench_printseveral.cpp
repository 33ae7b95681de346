// File > Print Several Classes for a teacher's timetable: thirty typical
// classes (thirty pupils seen on Monday, Wednesday and Friday, one school
// year, A4 landscape) exported as one PDF, set against printing each class
// alone to its own PDF from the same running program, as File > Export as
// PDF does once the class is open. Both read the documents from their files
// and write through SafeSave. The run must cost no more than the classes
// alone (goal: under 1.1 times their sum): it may not pay for setting up
// fonts or the PDF writer thirty times. Run by hand:
//
//     build/bench/bench_printseveral [runs]

#include "benchclass.h"
#include "core/documents/classdocument.h"
#include "core/documents/preferences.h"
#include "core/documents/registerdocument.h"
#include "core/model/globals.h"
#include "gui/platform/pagesetuptext.h"
#include "gui/platform/printsetup.h"
#include "gui/shell/classesprintrun.h"
#include "gui/shell/printcommands.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

constexpr int classes = 30;

// What the running program hands every print command: the preferences and
// the page setup of the run.
struct Setting {
    Preferences preferences;
    PrintSetup setup;
};

QStringList writeTimetable(const QString &folder)
{
    QStringList documents;
    for (int i = 1; i <= classes; ++i) {
        aClass c = benchClass(30, 1);
        c.setClassName(QStringLiteral("Class %1").arg(i));
        for (int day = 0; day < 5; ++day)
            c.setDaysClassIsSeen(day, day % 2 == 0);
        const QString path = QDir(folder).filePath(QStringLiteral("class%1.qld").arg(i));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || !RegisterDocument::write(c, &file))
            qFatal("cannot write %s", qPrintable(path));
        documents << path;
    }
    return documents;
}

// Each class as the teacher prints it alone: read, checked, laid out and
// written to a PDF of its own.
double eachAlone(Setting &setting, const QStringList &documents, const QString &folder)
{
    const ClassDocument open;
    QElapsedTimer clock;
    clock.start();
    for (const QString &document : documents) {
        ClassesPrintRun one({ document }, setting.preferences.record());
        one.layOut(setting.setup.pageLayout());
        aClass &c = one.sheets().first().theClass;
        QString error;
        PrintCommands print(open, setting.preferences, setting.setup, nullptr);
        if (!print.writePdf(
                QDir(folder).filePath(QFileInfo(document).completeBaseName() + ".pdf"), c, &error))
            qFatal("%s", qPrintable(error));
    }
    return clock.nsecsElapsed() / 1e9;
}

double together(Setting &setting, const QStringList &documents, const QString &pdf, int *pages)
{
    QElapsedTimer clock;
    clock.start();
    ClassesPrintRun run(documents, setting.preferences.record());
    run.layOut(setting.setup.pageLayout());
    QString error;
    if (!run.writePdf(pdf, &error))
        qFatal("%s", qPrintable(error));
    const double seconds = clock.nsecsElapsed() / 1e9;
    *pages = 0;
    for (const SheetOutput::ClassSheet &sheet : run.sheets()) {
        const SheetGeometry g = Printing::calcSizes(sheet.inputs);
        *pages += g.pagesPerSheet * g.numberOfPagesPerList;
    }
    return seconds;
}

// The same two without the files: each class drawn onto a PDF writer of its
// own in memory, against all of them drawn onto one. What is left is the
// drawing and the PDF's own cost per document (fonts embedded, its tail).
double inMemory(ClassesPrintRun &run, bool together)
{
    QElapsedTimer clock;
    clock.start();
    const auto drawOn = [&run](QList<SheetOutput::ClassSheet> &sheets) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setPageLayout(run.pageLayout());
        if (!SheetOutput::draw(&writer, sheets))
            qFatal("the PDF could not be drawn");
    };
    if (together) {
        drawOn(run.sheets());
    } else {
        for (const SheetOutput::ClassSheet &sheet : run.sheets()) {
            QList<SheetOutput::ClassSheet> one { sheet };
            drawOn(one);
        }
    }
    return clock.nsecsElapsed() / 1e9;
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
    const int runs = argc > 1 ? qMax(1, QString::fromLocal8Bit(argv[1]).toInt()) : 7;

    Globals::reset();
    Setting setting;
    setting.setup.applyText(PageSetupText::toText(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(18, 18, 18, 18))));
    const QStringList documents = writeTimetable(dir.path());
    const QString alone = dir.filePath(QStringLiteral("alone"));
    QDir().mkpath(alone);
    const QString pdf = dir.filePath(QStringLiteral("timetable.pdf"));

    // The fonts and the print system are found once, before either is timed.
    int pages = 0;
    together(setting, documents, pdf, &pages);
    eachAlone(setting, documents, alone);

    QList<double> alones;
    QList<double> togethers;
    QList<double> ratios;
    QList<double> memoryAlones;
    QList<double> memoryTogethers;
    QList<double> memoryRatios;
    ClassesPrintRun run(documents, setting.preferences.record());
    run.layOut(setting.setup.pageLayout());
    for (int i = 0; i < runs; ++i) {
        const double a = eachAlone(setting, documents, alone);
        const double t = together(setting, documents, pdf, &pages);
        alones << a;
        togethers << t;
        ratios << t / a;
        const double ma = inMemory(run, false);
        const double mt = inMemory(run, true);
        memoryAlones << ma;
        memoryTogethers << mt;
        memoryRatios << mt / ma;
    }
    out << classes << " classes of 30 pupils, one school year, A4 landscape (" << pages
        << " pages), median of " << runs << " runs\n";
    out << QString::asprintf("each alone, summed: %8.1f ms\n", median(alones) * 1000);
    out << QString::asprintf("one run, one PDF:   %8.1f ms\n", median(togethers) * 1000);
    out << QString::asprintf("run / sum:          %8.3f (goal: under 1.1)\n", median(ratios));
    out << "drawn in memory, no files:\n";
    out << QString::asprintf("each alone, summed: %8.1f ms\n", median(memoryAlones) * 1000);
    out << QString::asprintf("one run:            %8.1f ms\n", median(memoryTogethers) * 1000);
    out << QString::asprintf("run / sum:          %8.3f\n", median(memoryRatios));
    return 0;
}

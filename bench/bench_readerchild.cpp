// What reading class lists in a child process costs: the same workbooks
// read in place and through the reader child (the program started in its
// reader mode, the workbook sent to it and its sheets sent back), for a
// class of a few pupils and a school roll of 5,000; and the list's Import
// of the roll until its preview has drawn, against the goal of one second.
// Run by hand after building the program:
//
//     build/bench/bench_readerchild [runs]

#include "benchclass.h"
#include "benchroll.h"
#include "core/isolation/childprocessworkbookreader.h"
#include "core/isolation/inprocessreaders.h"
#include "core/names/classlistfile.h"
#include "gui/classwindow/classlistpreview.h"
#include "gui/platform/dialogservice.h"
#include "support/classlistfixtures.h"
#include "support/workbookfiles.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>

#include <functional>

namespace {

constexpr int Pupils = 5000;
constexpr double GoalMs = 1000;

QTextStream out(stdout);

double medianMs(int runs, const std::function<void()> &work)
{
    QList<double> times;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer clock;
        clock.start();
        work();
        times << clock.nsecsElapsed() / 1e6;
    }
    return median(times);
}

void readBothWays(const QString &what, const QByteArray &bytes, int runs)
{
    const InProcessWorkbookReader inPlace;
    const ChildProcessWorkbookReader child;
    if (!child.read(bytes).ok())
        qFatal("the reader child did not read %s", qPrintable(what));
    const double local = medianMs(runs, [&] { inPlace.read(bytes); });
    const double isolated = medianMs(runs, [&] { child.read(bytes); });
    out << QStringLiteral("%1: in place %2 ms, in the child %3 ms (%4 ms more)\n")
               .arg(what)
               .arg(local, 0, 'f', 1)
               .arg(isolated, 0, 'f', 1)
               .arg(isolated - local, 0, 'f', 1);
}

void settle(QWidget *w)
{
    QCoreApplication::processEvents();
    w->repaint();
}

// As the list's Import does it: the file read in the child, the preview
// built, shown and drawn.
void previewThroughTheChild(const QString &what, const QString &path, int runs)
{
    const double ms = medianMs(runs, [&] {
        ClassListFile file = ClassListFile::load(path, ChildProcessWorkbookReader());
        if (!file.ok())
            qFatal("%s", qPrintable(file.error()));
        ClassListPreview preview(std::move(file), {}, false);
        preview.show();
        settle(&preview);
    });
    out << QStringLiteral("%1: read in the child and the preview drawn %2 ms (goal %3 ms) %4\n")
               .arg(what)
               .arg(ms, 0, 'f', 1)
               .arg(GoalMs)
               .arg(ms <= GoalMs ? QStringLiteral("met") : QStringLiteral("MISSED"));
}

QString written(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

} // namespace

int main(int argc, char *argv[])
{
    // The benchmark is not Quillory: the reader mode is the built program's.
    qputenv("QUILLORY_READER_PROGRAM", QUILLORY_EXECUTABLE);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    DialogService::setScripted(true);
    const int runs = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 15;
    out << "median of " << runs << " runs\n";

    readBothWays(QStringLiteral("two classes, .xlsx "), ClassListFixtures::xlsxTwoClasses(), runs);
    const QList<WorkbookFiles::Sheet> roll = benchRoll(Pupils);
    const QByteArray xlsx = WorkbookFiles::xlsx(roll);
    const QByteArray ods = WorkbookFiles::ods(roll);
    readBothWays(QStringLiteral("5,000 pupils, .xlsx"), xlsx, runs);
    readBothWays(QStringLiteral("5,000 pupils, .ods "), ods, runs);

    QTemporaryDir dir;
    previewThroughTheChild(QStringLiteral("5,000 pupils, .xlsx"),
        written(dir, QStringLiteral("roll.xlsx"), xlsx), runs);
    previewThroughTheChild(
        QStringLiteral("5,000 pupils, .ods "), written(dir, QStringLiteral("roll.ods"), ods), runs);
    return 0;
}

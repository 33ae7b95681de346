// The whole quillory --print-pdf command for a typical class: thirty pupils
// seen on Monday, Wednesday and Friday over one school year, on A4
// landscape. Measured in this process (read the document, check it, lay
// out and write the PDF), and as a separate process started the way a user
// or a script would, start-up included, against its floor: bench_pdffloor,
// a bare Qt Gui program that writes one PDF page. Both processes are timed
// by the clock and by the processor time they used, which a busy machine
// disturbs less. Run by hand:
//
//     build/bench/bench_printcommand [runs]

#include "benchclass.h"

#include "core/documents/registerdocument.h"
#include "gui/printjob/pdfprintcommand.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <sys/resource.h>

namespace {

struct Timing {
    double wall = 0;
    double cpu = 0;
};

double childrenCpuSeconds()
{
    rusage usage {};
    getrusage(RUSAGE_CHILDREN, &usage);
    const auto seconds = [](const timeval &t) { return t.tv_sec + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double inProcess(const PdfPrintCommand::Options &options, QTextStream &errors)
{
    QElapsedTimer clock;
    clock.start();
    AppSettings settings;
    if (PdfPrintCommand(options, settings, errors).run() != PdfPrintCommand::Printed)
        qFatal("the print command failed");
    return clock.nsecsElapsed() / 1e9;
}

Timing asProcess(const QString &program, const QStringList &arguments)
{
    QProcess p;
    const double cpuBefore = childrenCpuSeconds();
    QElapsedTimer clock;
    clock.start();
    p.start(program, arguments);
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        qFatal("%s failed: %s", qPrintable(program), p.readAllStandardError().constData());
    Timing t;
    t.wall = clock.nsecsElapsed() / 1e9;
    t.cpu = childrenCpuSeconds() - cpuBefore;
    return t;
}

aClass typicalClass()
{
    aClass c = benchClass(30, 1);
    for (int day : { 1, 3 })
        c.setDaysClassIsSeen(day, false);
    return c;
}

QString pageCount(const QString &pdf)
{
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), { pdf });
    info.waitForFinished();
    return QString::fromUtf8(info.readAllStandardOutput())
        .section(QStringLiteral("Pages:"), 1)
        .section(QLatin1Char('\n'), 0, 0)
        .trimmed();
}

} // namespace

int main(int argc, char *argv[])
{
    QTemporaryDir dir;
    // No run may read the preferences of whoever runs the benchmark.
    qputenv("XDG_CONFIG_HOME", dir.filePath(QStringLiteral("config")).toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream errors(stderr);
    const int runs = argc > 1 ? qMax(1, QString::fromLocal8Bit(argv[1]).toInt()) : 11;

    PdfPrintCommand::Options options;
    options.documentPath = dir.filePath(QStringLiteral("class.qld"));
    options.outputPath = dir.filePath(QStringLiteral("class.pdf"));
    options.paper = QPageSize::A4;
    options.orientation = QPageLayout::Landscape;
    QFile document(options.documentPath);
    if (!document.open(QIODevice::WriteOnly)
        || !RegisterDocument::write(typicalClass(), &document))
        qFatal("cannot write the benchmark document");
    document.close();

    const QStringList command = { QStringLiteral("--print-pdf"), options.outputPath,
        QStringLiteral("--paper"), QStringLiteral("A4"), QStringLiteral("--landscape"),
        options.documentPath };
    const QStringList floorCommand = { dir.filePath(QStringLiteral("floor.pdf")) };

    QList<double> here;
    QList<double> commandWall, commandCpu, floorWall, floorCpu;
    // The first round only warms the disc cache and the font cache.
    for (int i = 0; i <= runs; ++i) {
        const double h = inProcess(options, errors);
        const Timing f = asProcess(QStringLiteral(QUILLORY_PDF_FLOOR), floorCommand);
        const Timing c = asProcess(QStringLiteral(QUILLORY_EXECUTABLE), command);
        if (i == 0)
            continue;
        here << h;
        floorWall << f.wall;
        floorCpu << f.cpu;
        commandWall << c.wall;
        commandCpu << c.cpu;
    }

    out << "quillory --print-pdf, 30 pupils, Monday, Wednesday and Friday, one school year, A4 "
           "landscape ("
        << pageCount(options.outputPath) << " pages), median of " << runs << " runs\n";
    out << QString::asprintf("in process:          %7.1f ms\n", median(here) * 1000);
    out << QString::asprintf("as a process:        %7.1f ms clock, %7.1f ms processor\n",
        median(commandWall) * 1000, median(commandCpu) * 1000);
    out << QString::asprintf("floor (one PDF page): %6.1f ms clock, %7.1f ms processor\n",
        median(floorWall) * 1000, median(floorCpu) * 1000);
    out << QString::asprintf("command / floor:     %7.2f x clock, %6.2f x processor\n",
        median(commandWall) / median(floorWall), median(commandCpu) / median(floorCpu));
    return 0;
}

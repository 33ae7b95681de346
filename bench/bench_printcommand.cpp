// The whole quillory --print-pdf command for a typical class: thirty pupils
// over one school year. Measured twice: in this process (read the
// document, check it, lay out and write the PDF) and as a separate process
// started the way a user or a script would, start-up included. Run by hand:
//
//     build/bench/bench_printcommand [runs]

#include "benchclass.h"

#include "core/documents/registerdocument.h"
#include "core/model/globals.h"
#include "gui/shell/pdfprintcommand.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

double inProcess(const PdfPrintCommand::Options &options, QTextStream &errors)
{
    QElapsedTimer clock;
    clock.start();
    if (PdfPrintCommand(options, errors).run() != PdfPrintCommand::Printed)
        qFatal("the print command failed");
    return clock.nsecsElapsed() / 1e9;
}

double asProcess(const PdfPrintCommand::Options &options, const QProcessEnvironment &env)
{
    QProcess p;
    p.setProcessEnvironment(env);
    QElapsedTimer clock;
    clock.start();
    p.start(QStringLiteral(QUILLORY_EXECUTABLE),
            {QStringLiteral("--print-pdf"), options.outputPath, options.documentPath});
    if (!p.waitForFinished(120000) || p.exitCode() != 0)
        qFatal("quillory --print-pdf failed: %s", p.readAllStandardError().constData());
    return clock.nsecsElapsed() / 1e9;
}

} // namespace

int main(int argc, char *argv[])
{
    QTemporaryDir dir;
    // Neither run may read the preferences of whoever runs the benchmark.
    qputenv("XDG_CONFIG_HOME", dir.filePath(QStringLiteral("config")).toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    Globals::reset();
    QTextStream out(stdout);
    QTextStream errors(stderr);
    const int runs = argc > 1 ? qMax(1, QString::fromLocal8Bit(argv[1]).toInt()) : 11;

    PdfPrintCommand::Options options;
    options.documentPath = dir.filePath(QStringLiteral("class.qld"));
    options.outputPath = dir.filePath(QStringLiteral("class.pdf"));
    QFile document(options.documentPath);
    if (!document.open(QIODevice::WriteOnly)
        || !RegisterDocument::write(benchClass(30, 1), &document))
        qFatal("cannot write the benchmark document");
    document.close();

    QList<double> here;
    QList<double> apart;
    for (int i = 0; i < runs; ++i) {
        here.append(inProcess(options, errors));
        apart.append(asProcess(options, QProcessEnvironment::systemEnvironment()));
    }
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {options.outputPath});
    info.waitForFinished();
    const QString pages = QString::fromUtf8(info.readAllStandardOutput())
                              .section(QStringLiteral("Pages:"), 1)
                              .section(QLatin1Char('\n'), 0, 0)
                              .trimmed();

    out << "quillory --print-pdf, 30 pupils, one school year (" << pages << " pages), median of "
        << runs << " runs\n";
    out << QString::asprintf("in process: %7.1f ms\n", median(here) * 1000);
    out << QString::asprintf("as process: %7.1f ms (start-up included)\n", median(apart) * 1000);
    return 0;
}

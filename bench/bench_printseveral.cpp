// File > Print Several Classes for a whole school: three hundred typical
// classes (thirty pupils seen on Monday, Wednesday and Friday, one school
// year, A4 landscape) printed by the run into one PDF, and into one PDF for
// each class, set against printing each class alone to its own PDF from the
// same running program, as File > Export as PDF does once the class is open.
// All read the documents from their files and write through SafeSave.
//
// Goals: each run costs no more than 1.1 times the classes alone, summed
// (it may not pay for setting up fonts or the PDF writer for every class),
// and its peak memory stays within 1.2 times that of printing one class: a
// run reads a document, draws its pages and lets them go. The memory is
// measured in a child process for each job (the peak resident set, VmHWM),
// so that one job's peak cannot hide another's. Run by hand:
//
//     build/bench/bench_printseveral [runs] [classes]

#include "benchclass.h"
#include "core/documents/classdocument.h"
#include "core/documents/preferences.h"
#include "core/documents/registerdocument.h"
#include "core/model/appsettings.h"
#include "gui/platform/printsetup.h"
#include "gui/printjob/pagesetuptext.h"
#include "gui/printjob/pdfprintcommand.h"
#include "gui/shell/classesprintrun.h"
#include "gui/shell/printcommands.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

// What the running program hands every print command: the preferences and
// the page setup of the run.
struct RunSetup {
    RunSetup()
    {
        setup.applyText(PageSetupText::toText(QPageLayout(
            QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(18, 18, 18, 18))));
    }
    AppSettings appSettings;
    Preferences preferences { appSettings };
    PrintSetup setup;
};

QString documentPath(const QString &folder, int n)
{
    return QDir(folder).filePath(QStringLiteral("class%1.qld").arg(n));
}

QStringList documentsIn(const QString &folder, int classes)
{
    QStringList documents;
    for (int i = 1; i <= classes; ++i)
        documents << documentPath(folder, i);
    return documents;
}

QStringList writeSchool(const QString &folder, int classes)
{
    for (int i = 1; i <= classes; ++i) {
        aClass c = benchClass(30, 1);
        c.setClassName(QStringLiteral("Class %1").arg(i));
        for (int day = 0; day < 5; ++day)
            c.setDaysClassIsSeen(day, day % 2 == 0);
        const QString path = documentPath(folder, i);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || !RegisterDocument::write(c, &file))
            qFatal("cannot write %s", qPrintable(path));
    }
    return documentsIn(folder, classes);
}

// Each class as the teacher prints it alone: read, checked, laid out and
// written to a PDF of its own.
double eachAlone(RunSetup &setting, const QStringList &documents, const QString &folder)
{
    const ClassDocument open;
    QElapsedTimer clock;
    clock.start();
    for (const QString &document : documents) {
        aClass c;
        if (!RegisterDocument::readFile(document, c).ok)
            qFatal("cannot read %s", qPrintable(document));
        QString error;
        PrintCommands print(open, setting.preferences, setting.setup, nullptr);
        if (!print.writePdf(
                QDir(folder).filePath(QFileInfo(document).completeBaseName() + ".pdf"), c, &error))
            qFatal("%s", qPrintable(error));
    }
    return clock.nsecsElapsed() / 1e9;
}

// The run of File > Print Several Classes into one PDF.
double onePdf(RunSetup &setting, const QStringList &documents, const QString &pdf)
{
    QElapsedTimer clock;
    clock.start();
    ClassesPrintRun run(documents, setting.preferences.record());
    run.layOut(setting.setup.pageLayout());
    QString error;
    if (!run.writePdf(pdf, &error))
        qFatal("%s", qPrintable(error));
    return clock.nsecsElapsed() / 1e9;
}

// The run of File > Print Several Classes into one PDF for each class.
double pdfEach(RunSetup &setting, const QStringList &documents, const QString &folder)
{
    QElapsedTimer clock;
    clock.start();
    ClassesPrintRun run(documents, setting.preferences.record());
    run.layOut(setting.setup.pageLayout());
    const QList<ClassesPrintRun::Unwritten> notWritten
        = run.writePdfs(folder, ClassesPrintRun::pdfFileNames(run.printedDocuments()));
    if (!notWritten.isEmpty())
        qFatal("%s", qPrintable(notWritten.first().reason));
    return clock.nsecsElapsed() / 1e9;
}

// quillory --print-pdf FOLDER A.qld B.qld …, in this process: one PDF for
// each document, A4 landscape.
double commandBatch(const QStringList &documents, const QString &folder)
{
    QElapsedTimer clock;
    clock.start();
    PdfPrintCommand::Options options;
    options.outputPath = folder;
    options.batchDocuments = documents;
    options.paper = QPageSize::A4;
    options.orientation = QPageLayout::Landscape;
    QString errors;
    QTextStream errorStream(&errors);
    AppSettings settings;
    if (PdfPrintCommand(options, settings, errorStream).run() != PdfPrintCommand::Printed)
        qFatal("the batch failed: %s", qPrintable(errors));
    return clock.nsecsElapsed() / 1e9;
}

// The peak resident set of this process so far, in kB.
double peakMemoryKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    static const QRegularExpression hwm(QStringLiteral("VmHWM:\\s*(\\d+)"));
    return hwm.match(QString::fromLatin1(status.readAll())).captured(1).toDouble();
}

// One job in this process, which then prints its peak memory: "single"
// prints the first class alone through the run, "one" every class to one
// PDF, "each" every class to one PDF each; "batch" every class through the
// command line's batch, and "batch1" the first class alone through it.
int child(const QString &job, const QString &folder, int classes)
{
    RunSetup setting;
    const QStringList documents = documentsIn(folder, classes);
    const QString out = QDir(folder).filePath(QStringLiteral("out-") + job);
    QDir().mkpath(out);
    if (job == QLatin1String("single"))
        onePdf(setting, documents.mid(0, 1), QDir(out).filePath(QStringLiteral("one.pdf")));
    else if (job == QLatin1String("batch1"))
        commandBatch(documents.mid(0, 1), out);
    else if (job == QLatin1String("batch"))
        commandBatch(documents, out);
    else if (job == QLatin1String("one"))
        onePdf(setting, documents, QDir(out).filePath(QStringLiteral("school.pdf")));
    else
        pdfEach(setting, documents, out);
    QTextStream(stdout) << peakMemoryKb() << Qt::endl;
    return 0;
}

double peakOfChild(const QString &job, const QString &folder, int classes)
{
    QProcess process;
    process.start(QCoreApplication::applicationFilePath(),
        { QStringLiteral("--child"), job, folder, QString::number(classes) });
    if (!process.waitForFinished(-1) || process.exitCode() != 0)
        qFatal("the %s job failed: %s", qPrintable(job), process.readAllStandardError().data());
    return process.readAllStandardOutput().trimmed().toDouble();
}

} // namespace

int main(int argc, char *argv[])
{
    QTemporaryDir dir;
    if (argc < 2 || qstrcmp(argv[1], "--child") != 0)
        qputenv("XDG_CONFIG_HOME", dir.filePath(QStringLiteral("config")).toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc == 5 && qstrcmp(argv[1], "--child") == 0)
        return child(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
            QString::fromLocal8Bit(argv[4]).toInt());

    QTextStream out(stdout);
    const int runs = argc > 1 ? qMax(1, QString::fromLocal8Bit(argv[1]).toInt()) : 3;
    const int classes = argc > 2 ? qMax(1, QString::fromLocal8Bit(argv[2]).toInt()) : 300;

    RunSetup setting;
    const QStringList documents = writeSchool(dir.path(), classes);
    const QString alone = dir.filePath(QStringLiteral("alone"));
    const QString each = dir.filePath(QStringLiteral("each"));
    const QString batch = dir.filePath(QStringLiteral("batch"));
    QDir().mkpath(alone);
    QDir().mkpath(each);
    QDir().mkpath(batch);
    const QString pdf = dir.filePath(QStringLiteral("school.pdf"));

    // The fonts and the print system are found once, before anything is timed.
    onePdf(setting, documents.mid(0, 2), pdf);
    eachAlone(setting, documents.mid(0, 2), alone);

    QList<double> alones;
    QList<double> ones;
    QList<double> eaches;
    QList<double> oneRatios;
    QList<double> eachRatios;
    QList<double> batches;
    QList<double> batchRatios;
    for (int i = 0; i < runs; ++i) {
        const double a = eachAlone(setting, documents, alone);
        const double o = onePdf(setting, documents, pdf);
        const double e = pdfEach(setting, documents, each);
        alones << a;
        ones << o;
        eaches << e;
        const double b = commandBatch(documents, batch);
        batches << b;
        oneRatios << o / a;
        eachRatios << e / a;
        batchRatios << b / a;
    }
    const double single = peakOfChild(QStringLiteral("single"), dir.path(), classes);
    const double onePeak = peakOfChild(QStringLiteral("one"), dir.path(), classes);
    const double eachPeak = peakOfChild(QStringLiteral("each"), dir.path(), classes);
    const double batchSingle = peakOfChild(QStringLiteral("batch1"), dir.path(), classes);
    const double batchPeak = peakOfChild(QStringLiteral("batch"), dir.path(), classes);

    out << classes << " classes of 30 pupils, one school year, A4 landscape, "
        << QFileInfo(pdf).size() / 1024 << " kB in one PDF; median of " << runs << " runs\n";
    out << QString::asprintf("each alone, summed:    %9.1f ms\n", median(alones) * 1000);
    out << QString::asprintf(
        "the run, one PDF:      %9.1f ms   run / sum %6.3f (goal: under 1.1)\n",
        median(ones) * 1000, median(oneRatios));
    out << QString::asprintf(
        "the run, a PDF each:   %9.1f ms   run / sum %6.3f (goal: under 1.1)\n",
        median(eaches) * 1000, median(eachRatios));
    out << QString::asprintf(
        "--print-pdf FOLDER …:  %9.1f ms   run / sum %6.3f (goal: under 1.1)\n",
        median(batches) * 1000, median(batchRatios));
    out << "peak memory (VmHWM), a process for each job:\n";
    out << QString::asprintf("one class:             %9.1f MB\n", single / 1024);
    out << QString::asprintf(
        "the run, one PDF:      %9.1f MB   / one class %6.3f (goal: under 1.2)\n", onePeak / 1024,
        onePeak / single);
    out << QString::asprintf(
        "the run, a PDF each:   %9.1f MB   / one class %6.3f (goal: under 1.2)\n", eachPeak / 1024,
        eachPeak / single);
    out << QString::asprintf("--print-pdf, one class:%9.1f MB\n", batchSingle / 1024);
    out << QString::asprintf(
        "--print-pdf FOLDER …:  %9.1f MB   / one class %6.3f (goal: under 1.2)\n", batchPeak / 1024,
        batchPeak / batchSingle);
    return 0;
}

// Times File > Export Register as Spreadsheet's work for a large class: the
// workbook of 1,000 and 5,000 pupils seen every weekday over one school
// year, made, checked and written through the safe save.
//
//     bench_registerworkbook [runs]

#include "benchclass.h"
#include "core/printing/registerworkbook.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 7;
    QTextStream out(stdout);
    QTemporaryDir dir;
    for (int pupils : { 1000, 5000 }) {
        const aClass theClass = benchClass(pupils, 1);
        const QString path = dir.filePath(QStringLiteral("register%1.xlsx").arg(pupils));
        QList<double> times;
        for (int run = 0; run < runs; ++run) {
            QElapsedTimer timer;
            timer.start();
            QString error;
            if (!RegisterWorkbook::save(theClass, QStringLiteral("Bench.qld"), path, &error))
                qFatal("not written: %s", qPrintable(error));
            times << double(timer.nsecsElapsed()) / 1e6;
        }
        out << QStringLiteral("  %1 pupils, one school year: %2 ms (%3 KiB)\n")
                   .arg(pupils, 6)
                   .arg(median(times), 0, 'f', 1)
                   .arg(QFileInfo(path).size() / 1024);
    }
    return 0;
}

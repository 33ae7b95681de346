// A class list of 5,000 pupils from a workbook, as the list's Import takes
// it: the file read (.xlsx and .ods), the preview built and drawn, and the
// pupils added to the list as one step, until the list has drawn. The goal
// is at most one second for the whole. Run by hand:
//
//     build/bench/bench_classlistimport [runs]

#include "benchclass.h"
#include "benchroll.h"
#include "core/documents/classdocument.h"
#include "core/documents/documentstate.h"
#include "core/model/appsettings.h"
#include "core/names/classlistfile.h"
#include "core/names/xmlworkbookreader.h"
#include "gui/classwindow/classlistpreview.h"
#include "gui/classwindow/hoverlistbox.h"
#include "gui/classwindow/inputwindow.h"
#include "gui/platform/dialogservice.h"
#include "gui/shell/app.h"
#include "support/workbookfiles.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>

namespace {

constexpr int Pupils = 5000;
constexpr double GoalMs = 1000;

QTextStream out(stdout);

void settle(QWidget *w)
{
    QCoreApplication::processEvents();
    w->repaint();
}

// Read, preview shown and drawn, OK, the pupils in the list and drawn.
void run(const QString &what, const QString &path, int runs)
{
    QList<double> readAndPreview;
    QList<double> whole;
    for (int run = 0; run < runs; ++run) {
        AppSettings appSettings;
        App app(appSettings);
        app.startUp();
        InputWindow *window = app.inputWindow();
        window->show();
        settle(window);
        QElapsedTimer clock;
        clock.start();
        ClassListFile file = ClassListFile::load(path, XmlWorkbookReader());
        ClassListPreview preview(std::move(file), window->fullNames(), false, window);
        preview.show();
        settle(&preview);
        readAndPreview << clock.nsecsElapsed() / 1e6;
        const QList<pupil> pupils = preview.chosen();
        preview.accept();
        window->addImportedPupils(pupils);
        settle(window);
        whole << clock.nsecsElapsed() / 1e6;
        if (window->ListBox1->rowCount() != Pupils)
            qFatal("imported %d pupils, not %d", window->ListBox1->rowCount(), Pupils);
        app.document().state().markWritten();
    }
    out << QStringLiteral("%1: read and preview drawn %2 ms; with the import, until the list "
                          "has drawn, %3 ms (goal %4 ms) %5\n")
               .arg(what)
               .arg(median(readAndPreview), 0, 'f', 1)
               .arg(median(whole), 0, 'f', 1)
               .arg(GoalMs)
               .arg(median(whole) <= GoalMs ? QStringLiteral("met") : QStringLiteral("MISSED"));
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    DialogService::setScripted(true);
    const int runs = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 7;
    QTemporaryDir dir;
    const QString xlsx = dir.filePath(QStringLiteral("roll.xlsx"));
    const QString ods = dir.filePath(QStringLiteral("roll.ods"));
    const QList<WorkbookFiles::Sheet> roll = benchRoll(Pupils);
    for (const auto &[path, bytes] : { std::pair { xlsx, WorkbookFiles::xlsx(roll) },
             std::pair { ods, WorkbookFiles::ods(roll) } }) {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
    }
    out << "median of " << runs << " runs, " << Pupils << " pupils\n";
    run(QStringLiteral(".xlsx"), xlsx, runs);
    run(QStringLiteral(".ods "), ods, runs);
    return 0;
}

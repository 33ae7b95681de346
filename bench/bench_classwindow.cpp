// Times the class window at work: one pupil added to a long list (with its
// sort), a list sorted from its heading, a deleted row brought back by Undo,
// a large document opened until its list has been drawn, and start-up until
// the window shows against a bare main window.
//
//     bench_classwindow [runs]

#include "benchclass.h"
#include "core/documents/classdocument.h"
#include "core/documents/documentstate.h"
#include "core/documents/registerdocument.h"
#include "core/model/appsettings.h"
#include "gui/classwindow/hoverlistbox.h"
#include "gui/classwindow/inputwindow.h"
#include "gui/classwindow/pupilentry.h"
#include "gui/classwindow/pupillistcommands.h"
#include "gui/classwindow/selectallfield.h"
#include "gui/platform/dialogservice.h"
#include "gui/shell/app.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>
#include <memory>

namespace {

QTextStream out(stdout);

void settle(QWidget *window)
{
    window->repaint();
    QCoreApplication::processEvents();
}

QString writeClass(const QTemporaryDir &dir, int pupils)
{
    const QString path = dir.filePath(QStringLiteral("class%1.qld").arg(pupils));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !RegisterDocument::write(benchClass(pupils, 1), &file))
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

double msSince(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

// The class window shown with a class of so many pupils, drawn.
InputWindow *openClass(App &app, const QTemporaryDir &dir, int pupils)
{
    app.startUp();
    InputWindow *window = app.inputWindow();
    window->show();
    app.OpenDocument(writeClass(dir, pupils));
    settle(window);
    return window;
}

void addOnePupil(const QTemporaryDir &dir, int runs)
{
    out << "Adding one pupil (sort and refill included)\n";
    for (int pupils : { 1000, 2500, 5000, 10000 }) {
        AppSettings appSettings;
        App app(appSettings);
        InputWindow *window = openClass(app, dir, pupils);
        QList<double> times;
        for (int run = 0; run < runs; ++run) {
            window->nameEditField->setText(QStringLiteral("bench pupil%1").arg(run));
            QElapsedTimer timer;
            timer.start();
            window->entry().tryToAddNameToList();
            settle(window);
            times << msSince(timer);
        }
        out << QStringLiteral("  %1 pupils: %2 ms\n").arg(pupils, 6).arg(median(times), 0, 'f', 2);
        app.document().state().markWritten();
    }
}

// The last pupil is moved to the top, so that each sort has a row to put
// back; a row in the middle is deleted with the Delete key before each
// Undo. Both are timed until the list has been drawn again.
void sortAndUndo(const QTemporaryDir &dir, int runs)
{
    out << "Sorting from a heading, and Undo of a deleted row\n";
    for (int pupils : { 1000, 2500, 5000, 10000 }) {
        AppSettings appSettings;
        App app(appSettings);
        InputWindow *window = openClass(app, dir, pupils);
        ClassDocument &document = app.document();
        QList<double> sorts;
        QList<double> undos;
        for (int run = 0; run < runs; ++run) {
            document.movePupil(document.pupilCount() - 1, 0);
            settle(window);
            QElapsedTimer timer;
            timer.start();
            window->listCommands().sortTheList();
            settle(window);
            sorts << msSince(timer);

            HoverListbox *list = window->ListBox1;
            list->setCurrentIndex(list->model()->index(pupils / 2, 0));
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
            QCoreApplication::sendEvent(list, &press);
            settle(window);
            timer.restart();
            window->EditUndo()->trigger();
            settle(window);
            undos << msSince(timer);
            if (document.pupilCount() != pupils)
                qFatal("Undo did not bring the deleted row back");
        }
        out << QStringLiteral("  %1 pupils: sort %2 ms, undo %3 ms\n")
                   .arg(pupils, 6)
                   .arg(median(sorts), 0, 'f', 2)
                   .arg(median(undos), 0, 'f', 2);
        document.state().markWritten();
    }
}

void openDocument(const QTemporaryDir &dir, int runs)
{
    out << "Opening a document until its list is drawn\n";
    for (int pupils : { 2500, 5000, 10000 }) {
        const QString path = writeClass(dir, pupils);
        AppSettings appSettings;
        App app(appSettings);
        app.startUp();
        app.inputWindow()->show();
        settle(app.inputWindow());
        QList<double> times;
        for (int run = 0; run < runs; ++run) {
            QElapsedTimer timer;
            timer.start();
            app.OpenDocument(path);
            settle(app.inputWindow());
            times << msSince(timer);
        }
        out << QStringLiteral("  %1 pupils: %2 ms\n").arg(pupils, 6).arg(median(times), 0, 'f', 2);
    }
}

// Start-up is timed as whole processes, so the cost of the application
// object, the fonts and the platform is counted on both sides.
int showAndQuit(bool ours)
{
    if (ours) {
        AppSettings appSettings;
        App app(appSettings);
        app.startUp();
        app.inputWindow()->show();
        settle(app.inputWindow());
        app.document().state().markWritten();
    } else {
        QMainWindow window;
        window.menuBar()->addMenu(QStringLiteral("&File"));
        window.resize(640, 480);
        window.show();
        settle(&window);
    }
    return 0;
}

double timeChild(const QString &which)
{
    QElapsedTimer timer;
    timer.start();
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), { QStringLiteral("--child"), which });
    child.waitForFinished(-1);
    return msSince(timer);
}

void startUp(int runs)
{
    QList<double> ours;
    QList<double> bare;
    for (int run = 0; run <= runs; ++run) {
        const double b = timeChild(QStringLiteral("bare"));
        const double o = timeChild(QStringLiteral("ours"));
        if (run > 0) {
            bare << b;
            ours << o;
        }
    }
    out << QStringLiteral("Start-up until the window shows, as a process: %1 ms, a bare main "
                          "window %2 ms (%3 x)\n")
               .arg(median(ours), 0, 'f', 1)
               .arg(median(bare), 0, 'f', 1)
               .arg(median(ours) / median(bare), 0, 'f', 2);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    DialogService::setScripted(true);
    if (argc > 2 && QByteArray(argv[1]) == "--child")
        return showAndQuit(QByteArray(argv[2]) == "ours");
    const int runs = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 11;
    QTemporaryDir dir;
    addOnePupil(dir, runs);
    sortAndUndo(dir, runs);
    openDocument(dir, runs);
    startUp(runs);
    return 0;
}

// Saves one kind of file as Quillory does, so that a test can run the save
// under a file-size limit in a process of its own. Prints every message
// dialog shown, one a line as "title | message | explanation", then
// "modified: 1" or "modified: 0" for the class window's mark, and exits 1
// when the save told of a failure.
//
//   savechild document DOC         opens DOC, types three pupils, File > Save
//   savechild pdf DOC OUT          opens DOC, File > Export as PDF to OUT
//   savechild names DOC OUT        opens DOC, File > Export Names to OUT
//   savechild workbook DOC OUT     opens DOC, File > Export Register as
//                                  Spreadsheet to OUT
//   savechild prefs                stores a long default page setup in the
//                                  preferences ($XDG_CONFIG_HOME/Quillory)
#include "core/documents/classdocument.h"
#include "core/documents/documentstate.h"
#include "core/documents/preferences.h"
#include "core/model/appsettings.h"
#include "gui/classwindow/exportwindow.h"
#include "gui/classwindow/inputwindow.h"
#include "gui/classwindow/selectallfield.h"
#include "gui/platform/dialogservice.h"
#include "gui/platform/printdialogs.h"
#include "gui/shell/app.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QTimer>

#include <cstdlib>

namespace {

void typePupil(InputWindow *window, const QString &name)
{
    window->nameEditField->setFocus();
    QTest::keyClicks(window->nameEditField, name);
    QTest::keyClick(window->nameEditField, Qt::Key_Return);
}

int report(InputWindow *window)
{
    QTextStream out(stdout);
    bool failed = false;
    for (const DialogService::Message &m : DialogService::shownMessages()) {
        out << m.title << " | " << m.message << " | "
            << QString(m.explanation).replace(QChar(13), QLatin1Char(' ')) << Qt::endl;
        failed = true;
    }
    if (window)
        out << "modified: " << (window->isWindowModified() ? 1 : 0) << Qt::endl;
    return failed ? 1 : 0;
}

// Ticks every field and presses Export in the window of fields once it
// shows, from inside its modal loop.
void exportWhenAsked()
{
    auto *timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, timer, [timer] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (qobject_cast<exportWindow *>(w) && w->isVisible()) {
                timer->stop();
                timer->deleteLater();
                for (QCheckBox *field : w->findChildren<QCheckBox *>())
                    field->setChecked(true);
                w->findChild<QPushButton *>(QStringLiteral("PushButton1"))->click();
                return;
            }
        }
    });
    timer->start();
}

int savePrefs()
{
    AppSettings settings;
    Preferences preferences(settings);
    preferences.load();
    preferences.setDefaultPageSetup(QByteArray(2000, 'p'));
    QString error;
    if (preferences.save(&error))
        return 0;
    QTextStream(stdout) << error << Qt::endl;
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication qapp(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Quillory"));
    const QStringList args = qapp.arguments();
    const QString mode = args.value(1);
    // A window that waits for an answer no one gives must not hold up the test.
    QTimer::singleShot(20000, [] { std::_Exit(30); });
    if (mode == QLatin1String("prefs"))
        return savePrefs();

    DialogService::setScripted(true);
    PrintDialogs::setScripted(true);
    // Opening a document adds it to the recent ones in the settings; they
    // are kept out of the folder whose files the test counts.
    QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    AppSettings appSettings;
    App app(appSettings);
    app.startUp();
    InputWindow *window = app.inputWindow();
    window->show();
    DialogService::queueFileName(args.value(2));
    app.menuItem(QStringLiteral("FileOpen"))->trigger();
    if (!DialogService::shownMessages().isEmpty())
        return report(window) + 10;

    if (mode == QLatin1String("document")) {
        typePupil(window, QStringLiteral("Zachary Quill"));
        typePupil(window, QStringLiteral("Yolanda Ink"));
        typePupil(window, QStringLiteral("Xavier Nib"));
        app.menuItem(QStringLiteral("FileSave"))->trigger();
    } else if (mode == QLatin1String("pdf")) {
        DialogService::queueFileName(args.value(3));
        app.menuItem(QStringLiteral("FileExportPdf"))->trigger();
    } else if (mode == QLatin1String("workbook")) {
        DialogService::queueFileName(args.value(3));
        app.menuItem(QStringLiteral("FileExportRegisterSpreadsheet"))->trigger();
    } else if (mode == QLatin1String("names")) {
        DialogService::queueFileName(args.value(3));
        exportWhenAsked();
        app.menuItem(QStringLiteral("FileExportNames"))->trigger();
    } else {
        return 20;
    }
    const int code = report(window);
    app.document().state().markWritten();
    return code;
}

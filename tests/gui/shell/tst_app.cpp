/*
 * Drives the application through its menu bar, keyboard shortcuts and context menus, with file
 * names and button answers queued in DialogService and the help browser put in scripted mode, then
 * checks the class window, the document state, the files left on disk and the messages the fixture
 * collected. Each test slot gets a freshly started AppFixture and a new temporary folder from
 * init, and cleanup tears both down, so no test sees another's files or windows. Callbacks passed
 * to whenActive act on a modal window of the named type once it becomes active, which lets a test
 * answer real dialogs from inside a command. Helpers write register documents with
 * RegisterDocument::write, refresh menu enabling before reading it, and capture which help page
 * fragments an action opened. Each _data slot supplies rows that the test slot of the same name
 * fetches with QFETCH.
 */
#include "core/documents/documentstate.h"
#include "core/documents/preferences.h"
#include "core/documents/prefsfile.h"
#include "core/documents/registerdocument.h"
#include "core/undo/runtimeexceptionplus.h"
#include "gui/classwindow/classlistpreview.h"
#include "gui/dates/dateswindow.h"
#include "gui/platform/helpbrowser.h"
#include "gui/platform/printsetup.h"
#include "gui/printjob/pagesetuptext.h"
#include "gui/shell/aboutwindow.h"
#include "gui/shell/commandrouter.h"
#include "gui/shell/menubar.h"
#include "gui/shell/prefswindow.h"
#include "gui/shell/quilloryapplication.h"
#include "gui/windowkit/helppages.h"
#include "gui/windowkit/inputbox.h"
#include "support/appfixture.h"
#include "support/modaldriver.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <unistd.h>

// The application's start-up, menus and document commands, driven through
// the menu bar and the keyboard with every dialog answered from the script.
class TestApp : public QObject {
    Q_OBJECT

private:
    // Shared by every test slot; init starts it and cleanup stops it, so f.app and f.window always
    // belong to the test that is running.
    AppFixture f;
    // Replaced in init and released in cleanup, which deletes every file a test wrote; the
    // unique_ptr lets each test get a new folder instead of one lasting for the object's life.
    std::unique_ptr<QTemporaryDir> dir;

    // Only usable between init and cleanup, while dir holds a folder.
    QString path(const QString &name) const { return dir->filePath(name); }
    // Triggers the action directly, without opening a menu or pressing its shortcut; the item must
    // exist, as the pointer menuItem returns is used unchecked.
    void command(const char *item) { f.app->menuItem(QLatin1String(item))->trigger(); }
    bool enabled(const QString &item)
    {
        // Enabling is recomputed before it is read, so the answer follows the present document and
        // window state rather than whatever was last computed.
        f.app->enableMenuItems();
        return f.app->menuItem(item)->isEnabled();
    }
    // Drops Qt's modified-marker placeholder, so "Untitled" compares equal whether or not the
    // document has unsaved changes.
    QString title() const { return f.window->windowTitle().remove(QStringLiteral("[*]")); }
    void writeDocument(const QString &file, const QStringList &surnames, const QString &name)
    {
        // Builds a class with one pupil per surname, each with forename Kim, and writes it as a
        // register document; a failed QVERIFY here returns only from this helper, after marking
        // the calling test failed.
        aClass c;
        // The pupil list is sized first so that setThePupil can fill each index from 0 to
        // surnames.size() - 1.
        c.redimPupils(int(surnames.size()));
        for (int i = 0; i < surnames.size(); ++i) {
            pupil p;
            p.setForename(QStringLiteral("Kim"));
            p.setSurname(surnames.at(i));
            p.setFullname(QStringLiteral("Kim ") + surnames.at(i));
            c.setThePupil(i, p);
        }
        c.setClassName(name);
        // Day 1 is marked seen, which openShowsDocument later expects to find checked in
        // daySeen[1].
        c.setDaysClassIsSeen(1, true);
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        QVERIFY(RegisterDocument::write(c, &out));
    }
    // A document with unsaved changes: one pupil typed in.
    void change() { f.addPupil(QStringLiteral("amy adams"), QStringLiteral("1A")); }
    // The fragments of the help pages that action opened, in order.
    QStringList helpOpenedBy(const std::function<void()> &action)
    {
        // The cleared, scripted browser makes openedUrls hold only what action opened, and help
        // lookup is pointed at the folder QUILLORY_HELP_SOURCE names; both are put back before
        // returning so later tests start from the defaults.
        HelpBrowser::setScripted(true);
        HelpBrowser::clear();
        HelpPages::setSearchFolders({ QStringLiteral(QUILLORY_HELP_SOURCE) });
        action();
        QStringList pages;
        // Only the fragment is kept: the part after '#', such as "input_dialog_box.htm", or an
        // empty string when the URL has none.
        for (const QUrl &url : HelpBrowser::openedUrls())
            pages << url.fragment();
        HelpPages::setSearchFolders({});
        HelpBrowser::setScripted(false);
        return pages;
    }
    // F1 as the teacher presses it: to whatever has the focus in the window.
    static void pressF1In(QWidget *window)
    {
        // The key goes to the focus widget only when it sits inside window; if focus is still
        // somewhere else, such as the class window behind a dialog, the key is sent to window
        // itself so it cannot land in the wrong window.
        QWidget *focus = QApplication::focusWidget();
        QTest::keyClick(focus && focus->window() == window ? focus : window, Qt::Key_F1);
    }
    QStringList entries() const
    {
        // Hidden files are listed as well, so a save that left a dot-file or other stray file
        // beside the document would show up in the comparisons.
        return QDir(dir->path()).entryList(QDir::Files | QDir::NoDotAndDotDot | QDir::Hidden);
    }

private Q_SLOTS:
    void init()
    {
        // The folder is made before the fixture starts, so path() is valid for anything a test
        // does after start.
        dir = std::make_unique<QTemporaryDir>();
        f.start();
    }
    void cleanup()
    {
        // The fixture stops first, closing the windows before the folder they may refer to goes
        // away.
        f.stop();
        // failedSaveKeepsEverything takes write permission off the folder; without giving it back,
        // the files inside could not be deleted when dir is released.
        QFile::setPermissions(dir->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        dir.reset();
    }

    void startsWithDefaults();
    void damagedPreferencesReportedOnceAfterStart();
    void toolTipsOffFromThePreferences();
    void menuBarItems_data();
    void menuBarItems();
    void menuEnabling();
    void datesWindowDisablesDocumentCommands();
    void saveAsAddsExtension_data();
    void saveAsAddsExtension();
    void saveAsAsksBeforeReplacingTheRealFile();
    void saveOnNeverSavedDocumentIsSaveAs();
    void saveWritesInPlaceWithoutTemporaryFiles();
    void failedSaveKeepsEverything();
    void newWithEachAnswer_data();
    void newWithEachAnswer();
    void newTakesDefaultDates();
    void openShowsDocument();
    void openDamagedDocumentKeepsTheOpenOne();
    void revertAsksAndReadsAgain();
    void closeAsksToSave_data();
    void closeAsksToSave();
    void openDocumentRequest_data();
    void openDocumentRequest();
    void importIsOneUndoableStep();
    void importRefusesABinaryFile();
    void setDatesKeepsDocumentCommandsOffWhileOpen();
    void helpMenuAndHelpKeyOpenTheirPages();
    void helpKeyInTheDatesWindowOpensItsPage();
    void helpKeyInTheClassWindow_data();
    void helpKeyInTheClassWindow();
    void helpKeyInWindowsOverTheClassWindow_data();
    void helpKeyInWindowsOverTheClassWindow();
    void saveIsEnabledByUndoOrChanges_data();
    void saveIsEnabledByUndoOrChanges();
    void saveAsProposesUntitled();
    void aboutOpensAndCloses();
    void pageSetupSurvivesNewAndOpen();
    void exceptionInMenuHandlerIsReported();
    void exceptionInEventDeliveryIsReported();
};

void TestApp::importIsOneUndoableStep()
{
    // The list starts with Amy Adams, form 1A, so the CSV's "ADAMS,AMY" row becomes a duplicate.
    change();
    QFile csv(path(QStringLiteral("list.csv")));
    QVERIFY(csv.open(QIODevice::WriteOnly));
    // A header and four rows: zed and o'neill are new, ADAMS AMY repeats the pupil already there,
    // and "solo" has no forename; the test expects only the first two to be imported.
    csv.write(
        "Surname,Forenames,Form\r\nzed,tom,2B\r\n\"o'neill\",mary,3C\r\nADAMS,AMY,\r\nsolo,,\r\n");
    csv.close();

    // Queued before the context menu opens, so the file dialog shown by the import item receives
    // this path.
    DialogService::queueFileName(csv.fileName());
    // Checks that the list's own context menu opened, then Down and Return choose its first item,
    // which this test relies on being the import command.
    whenActive<QMenu>([this](QMenu *menu) {
        QCOMPARE(menu, f.window->ListBox1ContextMenu);
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    // The preview shows the two refused rows with their reasons; Return
    // imports the rest.
    QStringList refusals;
    whenActive<ClassListPreview>([&refusals](ClassListPreview *preview) {
        for (int row = 0; row < preview->model()->rowCount(); ++row) {
            if (!preview->model()->refusal(row).isEmpty())
                refusals.append(preview->model()->refusal(row));
        }
        QTest::keyClick(preview, Qt::Key_Return);
    });
    // A mouse-type context menu event at (10, 10) in the viewport, with its global position mapped
    // from the same point; sendEvent is synchronous, so every whenActive callback has run by the
    // time it returns.
    QContextMenuEvent open(QContextMenuEvent::Mouse, QPoint(10, 10),
        f.window->ListBox1->viewport()->mapToGlobal(QPoint(10, 10)));
    QCoreApplication::sendEvent(f.window->ListBox1->viewport(), &open);

    // Names come back capitalised ("zed" to "Zed", "o'neill" to "O'Neill") and sorted by surname,
    // with the earlier Adams first.
    QCOMPARE(f.surnames(), (QStringList { "Adams", "O'Neill", "Zed" }));
    // Row 1 is O'Neill, whose form 3C came from the CSV; the rows are forename, surname, form.
    QCOMPARE(f.row(1), (QStringList { "Mary", "O'Neill", "3C" }));
    QCOMPARE(f.window->numberOfStudentsinTheList->text(), QStringLiteral("3"));
    // Refused rows appear only in the preview; no message box is expected for them.
    QVERIFY(f.dialogs().isEmpty());
    QCOMPARE(refusals, (QStringList { "Name already in list", "Only one name" }));
    // A single "Undo Import" entry shows that both new pupils were recorded as one step.
    QCOMPARE(f.app->menuItem(QStringLiteral("EditUndo"))->text(), QStringLiteral("Undo Import"));

    // One undo removes both imported pupils together and leaves Amy Adams, added before the
    // import.
    command("EditUndo");
    QCOMPARE(f.surnames(), QStringList { QStringLiteral("Adams") });
    QCOMPARE(f.window->numberOfStudentsinTheList->text(), QStringLiteral("1"));
    command("EditRedo");
    QCOMPARE(f.surnames(), (QStringList { "Adams", "O'Neill", "Zed" }));
}

void TestApp::importRefusesABinaryFile()
{
    change();
    QFile binary(path(QStringLiteral("photo.jpg")));
    QVERIFY(binary.open(QIODevice::WriteOnly));
    // Ten megabytes of zero bytes under a picture's name, so the file cannot be read as a list of
    // pupils.
    binary.write(QByteArray(10 * 1024 * 1024, '\0'));
    binary.close();
    DialogService::queueFileName(binary.fileName());
    // Called directly rather than through the menu; the queued name answers the file dialog it
    // opens.
    f.app->importPupils();
    QCOMPARE(f.dialogs().size(), 1);
    QCOMPARE(
        f.dialogs().first().message, QStringLiteral("No pupils were imported from “photo.jpg”."));
    QVERIFY(!f.dialogs().first().explanation.isEmpty());
    // The list keeps the single pupil added by change().
    QCOMPARE(f.window->ListBox1->rowCount(), 1);
}

void TestApp::setDatesKeepsDocumentCommandsOffWhileOpen()
{
    change();
    bool sawWindow = false;
    // Starts true, so the check below fails unless the callback ran and found New disabled.
    bool newWasEnabled = true;
    whenActive<DatesWindow>([&](DatesWindow *dates) {
        sawWindow = true;
        // The flag must already be set while the window is up, since menu enabling reads it.
        QVERIFY(f.app->datesWindowOpen);
        newWasEnabled = enabled(QStringLiteral("FileNew"));
        dates->findChild<QPushButton *>(QStringLiteral("closeDatesWindow"))->click();
    });
    f.window->nameEditField->setFocus();
    // Ctrl+D is the Set Dates shortcut in the menu table below; the callback runs while the window
    // is modal and closes it with its own button.
    QTest::keyClick(f.window->nameEditField, Qt::Key_D, Qt::ControlModifier);
    QVERIFY(sawWindow);
    QVERIFY(!newWasEnabled);
    QVERIFY(!f.app->datesWindowOpen);
    QVERIFY(enabled(QStringLiteral("FileNew")));
    // Save comes back on because change() left the document with unsaved changes.
    QVERIFY(enabled(QStringLiteral("FileSave")));
}

// The application opens the dates window; F1 in it reaches the browser
// without the window passing anything on.
void TestApp::helpKeyInTheDatesWindowOpensItsPage()
{
    HelpBrowser::setScripted(true);
    HelpBrowser::clear();
    HelpPages::setSearchFolders({ QStringLiteral(QUILLORY_HELP_SOURCE) });
    bool sawWindow = false;
    whenActive<DatesWindow>([&](DatesWindow *dates) {
        sawWindow = true;
        // F1 goes to the tab panel inside the dates window, not to the window itself.
        QTest::keyClick(dates->findChild<QWidget *>(QStringLiteral("TabPanel1")), Qt::Key_F1);
        dates->findChild<QPushButton *>(QStringLiteral("closeDatesWindow"))->click();
    });
    command("OptionsSetDates");
    // The URLs are read and the scripted state reset before any check, since a failed QCOMPARE
    // returns at once and would leave the browser scripted for the tests after it.
    const QList<QUrl> urls = HelpBrowser::openedUrls();
    HelpPages::setSearchFolders({});
    HelpBrowser::setScripted(false);
    QVERIFY(sawWindow);
    QCOMPARE(urls.size(), 1);
    QCOMPARE(urls.first().fragment(), QStringLiteral("start_and_stop_dates.htm"));
    QVERIFY(f.dialogs().isEmpty());
}

void TestApp::helpMenuAndHelpKeyOpenTheirPages()
{
    HelpBrowser::setScripted(true);
    HelpBrowser::clear();
    HelpPages::setSearchFolders({ QStringLiteral(QUILLORY_HELP_SOURCE) });
    // The Help menu item opens the main help file, with no fragment; F1 in the name field then
    // opens that field's page.
    command("HelpHelp");
    f.window->nameEditField->setFocus();
    QTest::keyClick(f.window->nameEditField, Qt::Key_F1);
    // Read and reset before the checks, for the same reason as in the dates window test: a failing
    // comparison would otherwise skip the reset.
    const QList<QUrl> urls = HelpBrowser::openedUrls();
    HelpPages::setSearchFolders({});
    HelpBrowser::setScripted(false);
    QCOMPARE(urls.size(), 2);
    // The first URL is a local file that must exist on disk, named quilloryhelp.htm.
    QCOMPARE(QFileInfo(urls.at(0).toLocalFile()).fileName(), QStringLiteral("quilloryhelp.htm"));
    QVERIFY(QFileInfo::exists(urls.at(0).toLocalFile()));
    QCOMPARE(urls.at(0).fragment(), QString());
    QCOMPARE(urls.at(1).fragment(), QStringLiteral("input_dialog_box.htm"));
}

void TestApp::helpKeyInTheClassWindow_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("pages");

    // Only the student name and form class fields have a page; every other control is expected to
    // open nothing, and Qt::Key_Help acts the same as F1.
    const QStringList page { QStringLiteral("input_dialog_box.htm") };
    QTest::newRow("student name, F1") << "nameEditField" << int(Qt::Key_F1) << page;
    QTest::newRow("student name, Help") << "nameEditField" << int(Qt::Key_Help) << page;
    QTest::newRow("form class, F1") << "regClass" << int(Qt::Key_F1) << page;
    QTest::newRow("class name") << "className" << int(Qt::Key_F1) << QStringList();
    QTest::newRow("pupil list") << "ListBox1" << int(Qt::Key_F1) << QStringList();
    QTest::newRow("weekday box") << "daySeen2" << int(Qt::Key_Help) << QStringList();
    QTest::newRow("same form class box") << "formAllSameBtn" << int(Qt::Key_F1) << QStringList();
    QTest::newRow("show grid box") << "CheckBox1" << int(Qt::Key_F1) << QStringList();
}

void TestApp::helpKeyInTheClassWindow()
{
    QFETCH(QString, control);
    QFETCH(int, key);
    QFETCH(QStringList, pages);

    // Controls are found by object name; setFocus only takes effect in an active window, so the
    // focus check guards against a key press landing elsewhere.
    auto *widget = f.window->findChild<QWidget *>(control);
    QVERIFY(widget);
    widget->setFocus();
    QVERIFY(widget->hasFocus());
    QCOMPARE(helpOpenedBy([&] { QTest::keyClick(widget, Qt::Key(key)); }), pages);
    // No message is expected either, such as one for a missing page.
    QCOMPARE(f.dialogs().size(), 0);
}

void TestApp::helpKeyInWindowsOverTheClassWindow_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("pages");

    // None of these windows has a help page of its own, so F1 in them is expected to open nothing.
    QTest::newRow("about window") << "about" << QStringList();
    QTest::newRow("name dialog") << "name" << QStringList();
    QTest::newRow("message box") << "message" << QStringList();
    QTest::newRow("file dialog") << "file" << QStringList();
    // A window with a page of its own still opens it.
    QTest::newRow("preferences window") << "prefs" << QStringList { "preferences.htm" };
}

// Each window is opened over the class window as the teacher opens it, F1
// is pressed in it, and it is closed again.
void TestApp::helpKeyInWindowsOverTheClassWindow()
{
    QFETCH(QString, window);
    QFETCH(QStringList, pages);

    // The message box and the file dialog are the real ones.
    DialogService::setScripted(
        window != QLatin1String("message") && window != QLatin1String("file"));
    // Set by whichever callback runs, proving the window actually appeared and was answered.
    bool answered = false;
    const QStringList opened = helpOpenedBy([&] {
        if (window == QLatin1String("about")) {
            whenActive<QDialog>([&](QDialog *about) {
                pressF1In(about);
                answered = true;
                QTest::keyClick(about, Qt::Key_Return);
            });
            command("AppleAboutQuillory");
        } else if (window == QLatin1String("name")) {
            whenActive<inputBox>([&](inputBox *box) {
                pressF1In(box);
                answered = true;
                QTest::keyClick(box, Qt::Key_Escape);
            });
            // Clicking the same-form-class button is what opens the name dialog here; Escape then
            // dismisses it.
            QTest::mouseClick(f.window->formAllSameBtn, Qt::LeftButton);
        } else if (window == QLatin1String("message")) {
            // Print with no pupils is refused with a message.
            whenActive<QMessageBox>([&](QMessageBox *box) {
                pressF1In(box);
                answered = true;
                QTest::keyClick(box, Qt::Key_Return);
            });
            command("FilePrint");
        } else if (window == QLatin1String("file")) {
            whenActive<QFileDialog>([&](QFileDialog *dialog) {
                pressF1In(dialog);
                answered = true;
                // Closing the dialog without a choice makes File Open do nothing further.
                dialog->reject();
            });
            command("FileOpen");
        } else {
            whenActive<prefsWindow>([&](prefsWindow *prefs) {
                pressF1In(prefs);
                answered = true;
                prefs->reject();
            });
            command("EditPreferences");
        }
    });
    // Scripted dialogs are the default for every other test, so they are turned back on before the
    // checks.
    DialogService::setScripted(true);
    QVERIFY(answered);
    QCOMPARE(opened, pages);
    // Each window must be gone again, so no modal window is left over the class window.
    QVERIFY(!QApplication::activeModalWidget());
}

void TestApp::saveIsEnabledByUndoOrChanges_data()
{
    // Steps: "type" in the class name, "save", "undo", "redo", a "day" box
    // clicked, the "dates" window open.
    QTest::addColumn<QStringList>("steps");
    // The rows follow one rule: Save is on when there is something to undo or unsaved changes, and
    // off while the dates window is open, whatever else holds.
    QTest::addColumn<bool>("saveEnabled");

    QTest::newRow("new document") << QStringList() << false;
    QTest::newRow("typed") << QStringList { "type" } << true;
    QTest::newRow("typed and undone") << QStringList { "type", "undo" } << false;
    // Saving clears the changes but not the undo history, so Save stays on.
    QTest::newRow("typed and saved: still one to undo") << QStringList { "type", "save" } << true;
    QTest::newRow("saved, then undone") << QStringList { "type", "save", "undo" } << true;
    QTest::newRow("saved, undone, redone")
        << QStringList { "type", "save", "undo", "redo" } << true;
    QTest::newRow("weekday box") << QStringList { "day" } << true;
    // A weekday box marks the document changed; after saving, the row expects nothing left to
    // enable Save.
    QTest::newRow("weekday box, saved") << QStringList { "day", "save" } << false;
    QTest::newRow("one to undo, dates window open")
        << QStringList { "type", "save", "dates" } << false;
    QTest::newRow("changed, dates window open") << QStringList { "day", "dates" } << false;
}

void TestApp::saveIsEnabledByUndoOrChanges()
{
    QFETCH(QStringList, steps);
    QFETCH(bool, saveEnabled);

    for (const QString &step : steps) {
        if (step == QLatin1String("type")) {
            f.window->className->setFocus();
            QTest::keyClicks(f.window->className, QStringLiteral("Maths"));
        } else if (step == QLatin1String("save")) {
            // The document is never saved before this step, so Ctrl+S turns into Save As and takes
            // the queued name.
            DialogService::queueFileName(path(QStringLiteral("Class")));
            f.window->className->setFocus();
            QTest::keyClick(f.window->className, Qt::Key_S, Qt::ControlModifier);
            // Checked at once, so a later step's result is not mistaken for the save's.
            QVERIFY(!f.document().state().isModified());
        } else if (step == QLatin1String("undo")) {
            command("EditUndo");
        } else if (step == QLatin1String("redo")) {
            command("EditRedo");
        } else if (step == QLatin1String("day")) {
            QTest::mouseClick(f.window->daySeen[0], Qt::LeftButton);
        } else if (step == QLatin1String("dates")) {
            // Only the flag is set, standing for the open window without showing it; it is cleared
            // once the check is done.
            f.app->datesWindowOpen = true;
        }
    }
    QCOMPARE(enabled(QStringLiteral("FileSave")), saveEnabled);
    f.app->datesWindowOpen = false;
}

void TestApp::saveAsProposesUntitled()
{
    change();
    DialogService::queueFileName(path(QStringLiteral("Form")));
    command("FileSaveAs");
    // Each save dialog's proposed path is recorded; only the file name is compared, as the folder
    // proposed for a never-saved document is not fixed here.
    QCOMPARE(DialogService::shownSaveSuggestions().size(), 1);
    QCOMPARE(QFileInfo(DialogService::shownSaveSuggestions().at(0)).fileName(),
        QStringLiteral("Untitled"));

    // Save of a document never saved is Save As, with the same proposal.
    command("FileNew");
    change();
    DialogService::queueFileName(path(QStringLiteral("Other")));
    command("FileSave");
    // The second proposal comes from Save on a new, never-saved document.
    QCOMPARE(DialogService::shownSaveSuggestions().size(), 2);
    QCOMPARE(QFileInfo(DialogService::shownSaveSuggestions().at(1)).fileName(),
        QStringLiteral("Untitled"));

    // Once saved, a copy is still proposed as Untitled, beside the document.
    command("FileSaveAs");
    QCOMPARE(DialogService::shownSaveSuggestions().size(), 3);
    // After saving as Other in the temporary folder, the proposal is the full path of Untitled in
    // that same folder.
    QCOMPARE(DialogService::shownSaveSuggestions().at(2), path(QStringLiteral("Untitled")));
}

void TestApp::pageSetupSurvivesNewAndOpen()
{
    PrintSetup &setup = f.app->printSetup();
    // Starts from the current layout and changes only its orientation.
    QPageLayout landscape = setup.pageLayout();
    landscape.setOrientation(QPageLayout::Landscape);
    // The layout is applied through its text form; applyText reports whether it was accepted.
    QVERIFY(setup.applyText(PageSetupText::toText(landscape)));
    const QString file = path(QStringLiteral("Drama.qld"));
    writeDocument(file, { QStringLiteral("Ames") }, QStringLiteral("Drama"));
    command("FileNew");
    // Neither New nor opening a document written by this test is expected to bring the page back
    // to portrait.
    QVERIFY(!setup.isPortrait());
    DialogService::queueFileName(file);
    command("FileOpen");
    QCOMPARE(f.window->ListBox1->rowCount(), 1);
    QVERIFY(!setup.isPortrait());
}

void TestApp::aboutOpensAndCloses()
{
    QString shownTitle;
    whenActive<QDialog>([&](QDialog *about) {
        // The title is stored for checking after the dialog has closed.
        shownTitle = about->windowTitle();
        QTest::keyClick(about, Qt::Key_Return);
    });
    command("AppleAboutQuillory");
    QCOMPARE(shownTitle, QStringLiteral("About Quillory"));
    QVERIFY(!QApplication::activeModalWidget());
}

void TestApp::startsWithDefaults()
{
    // No print settings are chosen and tool tips are on in a fresh start.
    QVERIFY(f.app->printSetup().chosenText().isEmpty());
    QCOMPARE(f.app->menuItem(QStringLiteral("OptionsTurnToolTipsOff"))->text(),
        QStringLiteral("Turn Tool Tips Off"));
    QCOMPARE(f.document().theClass().pupilCount(), 0);
    QCOMPARE(title(), QStringLiteral("Untitled"));
    // A new document counts as never saved and unchanged, and the window shows no modified marker.
    QVERIFY(f.document().state().isNeverSaved());
    QVERIFY(!f.document().isModified());
    QVERIFY(!f.window->isWindowModified());
    QCOMPARE(f.window->menuBar()->objectName(), QStringLiteral("MenuBar1"));
    f.app->reportStartUpProblems();
    // With nothing wrong at start-up, reporting shows no message.
    QCOMPARE(f.dialogs().size(), 0);
}

void TestApp::damagedPreferencesReportedOnceAfterStart()
{
    // The fixture is stopped so the preferences file can be replaced before the next start reads
    // it.
    f.stop();
    QDir().mkpath(PrefsStore::folder());
    QFile damaged(PrefsStore::path());
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    // Nine bytes of content the test expects the preferences reader to refuse.
    damaged.write("\x00\x00\x00\x07short", 9);
    damaged.close();
    f.start();

    // Nothing is shown during start-up itself; the problem waits for reportStartUpProblems.
    QCOMPARE(f.dialogs().size(), 0);
    f.app->reportStartUpProblems();
    // Called twice but reported once: a second call shows nothing new.
    f.app->reportStartUpProblems();
    QCOMPARE(f.dialogs().size(), 1);
    QCOMPARE(f.dialogs().first().message, QStringLiteral("Your preferences could not be read."));
    QVERIFY(f.dialogs().first().explanation.contains(PrefsStore::FileName));
    // After the failed read, tool tips keep their default of on.
    QVERIFY(f.app->preferences().record().toolTipsWanted);
}

void TestApp::toolTipsOffFromThePreferences()
{
    f.stop();
    prefs stored;
    stored.toolTipsWanted = false;
    // Stored print settings are kept in the record, but with pDefaultOrientationSet false they are
    // not expected to be applied to the print setup.
    stored.pPrintSettings = QByteArrayLiteral("kept but not applied");
    stored.pDefaultOrientationSet = false;
    QDir().mkpath(PrefsStore::folder());
    QFile file(PrefsStore::path());
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(PrefsFile::write(stored, &file));
    file.close();
    f.start();

    QAction *item = f.app->menuItem(QStringLiteral("OptionsTurnToolTipsOff"));
    // With tool tips off, the menu item offers to turn them on, and the controls have no tips.
    QCOMPARE(item->text(), QStringLiteral("Turn Tool Tips On"));
    QVERIFY(f.window->nameEditField->toolTip().isEmpty());
    QVERIFY(f.window->ListBox1->toolTip().isEmpty());
    QCOMPARE(
        f.app->preferences().record().pPrintSettings, QByteArrayLiteral("kept but not applied"));
    QVERIFY(f.app->printSetup().chosenText().isEmpty());

    // Triggering the item switches tips back on, restoring both its caption and the name field's
    // tip.
    item->trigger();
    QCOMPARE(item->text(), QStringLiteral("Turn Tool Tips Off"));
    QCOMPARE(f.window->nameEditField->toolTip(), QStringLiteral("Type in the student's full name"));
}

void TestApp::menuBarItems_data()
{
    // Each item as name|caption|shortcut; "-" is a separator.
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("items");
    // Each entry is objectName|text|shortcut in PortableText form; an item with no shortcut ends
    // with an empty field after the last '|'.
    QTest::newRow("File") << "FileMenu"
                          << "&File"
                          << QStringList { "FileNew|&New|Ctrl+N", "FileOpen|&Open|Ctrl+O",
                                 "FileOpenRecent|Open &Recent|", "FileClose|&Close|Ctrl+W", "-",
                                 "FileSave|&Save|Ctrl+S", "FileSaveAs|Save &As...|Ctrl+Shift+S",
                                 "-", "FileExportNames|Export Names|Ctrl+E",
                                 "FileImportdates|Import dates|",
                                 "FileExportDatesIcs|Export dates as iCalendar...|", "-",
                                 "FileRevert|Revert|Ctrl+R", "-", "FilePageSetup|Page Set&up...|",
                                 "FilePrint|&Print...|Ctrl+P", "FilePrintPreview|Print Preview...|",
                                 "FileExportPdf|Export as PDF...|",
                                 "FileExportRegisterSpreadsheet|Export Register as Spreadsheet...|",
                                 "FilePrintSignInSheet|Print Sign-in Sheet...|",
                                 "FilePrintSeveral|Print Se&veral Classes...|", "-",
                                 "FileQuit|Quit|Ctrl+Q" };
    // In a new document, with nothing to undo or redo, those items read "Can't Undo" and "Can't
    // Redo".
    QTest::newRow("Edit") << "EditMenu"
                          << "&Edit"
                          << QStringList { "EditUndo|Can't Undo|Ctrl+Z",
                                 "EditRedo|Can't Redo|Ctrl+Shift+Z", "-", "EditCut|Cu&t|Ctrl+X",
                                 "EditCopy|&Copy|Ctrl+C", "EditPaste|&Paste|Ctrl+V",
                                 "EditClear|Cle&ar|", "-", "EditSelectAll|Select A&ll|Ctrl+A", "-",
                                 "EditPreferences|Preferences|Ctrl+," };
    QTest::newRow("Options") << "OptionsMenu"
                             << "&Options"
                             << QStringList { "OptionsSetDates|&Set Dates|Ctrl+D", "-",
                                    "OptionsIncreaseFormyear|&Increase Form Year|Ctrl++",
                                    "OptionsDecreaseFormYear|&Decrease Form Year|Ctrl+-", "-",
                                    "OptionsTurnToolTipsOff|Turn Tool Tips Off|" };
    QTest::newRow("Help") << "HelpMenu"
                          << "Help"
                          << QStringList { "HelpHelp|Quillory Help|",
                                 "AppleAboutQuillory|About Quillory|", "-" };
}

void TestApp::menuBarItems()
{
    QFETCH(QString, menu);
    QFETCH(QString, caption);
    QFETCH(QStringList, items);
    auto *shown = f.window->menuBar()->findChild<QMenu *>(menu);
    QVERIFY(shown);
    QCOMPARE(shown->title(), caption);
    QStringList actual;
    // Separators become "-" and every other action is joined into the same three-field form as the
    // data.
    for (QAction *action : shown->actions()) {
        actual << (action->isSeparator()
                ? QStringLiteral("-")
                : QStringList { action->objectName(), action->text(),
                    action->shortcut().toString(QKeySequence::PortableText) }
                      .join(QLatin1Char('|')));
    }
    QCOMPARE(actual, items);

    QStringList menus;
    // The menus must also appear on the bar in this order.
    for (QAction *title : f.window->menuBar()->actions())
        menus << title->objectName();
    QCOMPARE(menus, (QStringList { "FileMenu", "EditMenu", "OptionsMenu", "HelpMenu" }));
}

void TestApp::menuEnabling()
{
    // A new document: nothing to save, undo, revert or export.
    QVERIFY(!enabled(QStringLiteral("FileSave")));
    QVERIFY(!enabled(QStringLiteral("FileRevert")));
    QVERIFY(!enabled(QStringLiteral("FileExportNames")));
    QVERIFY(!enabled(QStringLiteral("EditUndo")));
    QVERIFY(!enabled(QStringLiteral("EditRedo")));
    // These stay enabled in a new, unchanged document.
    for (const char *always : { "FileNew", "FileOpen", "FileSaveAs", "FileQuit", "HelpHelp",
             "FilePrint", "OptionsSetDates", "EditPreferences" })
        QVERIFY2(enabled(QLatin1String(always)), always);

    // An add empties the history, yet the document has changes.
    change();
    QVERIFY(enabled(QStringLiteral("FileSave")));
    QVERIFY(enabled(QStringLiteral("FileExportNames")));
    // Revert is off because the document has never been saved, so there is nothing to go back to.
    QVERIFY(!enabled(QStringLiteral("EditUndo")));
    QVERIFY(!enabled(QStringLiteral("FileRevert")));

    f.window->nameEditField->setFocus();
    // One typed character gives an undo step named after the student name field.
    QTest::keyClicks(f.window->nameEditField, QStringLiteral("x"));
    QVERIFY(enabled(QStringLiteral("EditUndo")));
    QCOMPARE(f.app->menuItem(QStringLiteral("EditUndo"))->text(),
        QStringLiteral("Undo Student Name Field Text"));
    command("EditUndo");
    QVERIFY(enabled(QStringLiteral("EditRedo")));

    // The first save of a never-saved document goes through Save As, which takes the queued name.
    DialogService::queueFileName(path(QStringLiteral("Class")));
    command("FileSave");
    QVERIFY(!enabled(QStringLiteral("FileSave")));
    QVERIFY(!enabled(QStringLiteral("FileRevert")));
    // A day box changes the saved document, turning Revert and Save back on.
    QTest::mouseClick(f.window->daySeen[0], Qt::LeftButton);
    QVERIFY(enabled(QStringLiteral("FileRevert")));
    QVERIFY(enabled(QStringLiteral("FileSave")));
}

void TestApp::datesWindowDisablesDocumentCommands()
{
    change();
    f.app->datesWindowOpen = true;
    // With the dates window flagged open, every command that could replace, save or close the
    // document is off.
    for (const char *item :
        { "FileNew", "FileOpen", "FileOpenRecent", "FileSave", "FileSaveAs", "FileQuit" })
        QVERIFY2(!enabled(QLatin1String(item)), item);
    f.window->nameEditField->setFocus();
    // Their shortcuts do nothing either: no message, no file dialog, the window stays up and the
    // pupil is still listed.
    for (Qt::Key key : { Qt::Key_N, Qt::Key_O, Qt::Key_S, Qt::Key_Q })
        QTest::keyClick(f.window->nameEditField, key, Qt::ControlModifier);
    QCOMPARE(f.dialogs().size(), 0);
    QCOMPARE(DialogService::shownFileDialogs().size(), 0);
    QVERIFY(f.window->isVisible());
    QCOMPARE(f.window->ListBox1->rowCount(), 1);

    f.app->datesWindowOpen = false;
    QVERIFY(enabled(QStringLiteral("FileNew")));
    QVERIFY(enabled(QStringLiteral("FileSave")));
}

void TestApp::saveAsAddsExtension_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("written");
    // .qld is added unless the name already ends with it in any case; "Maths.txt" keeps its ending
    // and gains .qld after it.
    QTest::newRow("no extension") << "Maths"
                                  << "Maths.qld";
    QTest::newRow("upper-case extension kept") << "Maths.QLD"
                                               << "Maths.QLD";
    QTest::newRow("other extension") << "Maths.txt"
                                     << "Maths.txt.qld";
}

void TestApp::saveAsAddsExtension()
{
    QFETCH(QString, chosen);
    QFETCH(QString, written);
    change();
    f.window->className->setFocus();
    // A class name is typed so that the saved file's content can be checked as well as its name.
    QTest::keyClicks(f.window->className, QStringLiteral("Maths 3"));

    DialogService::queueFileName(path(chosen));
    command("FileSaveAs");

    // Exactly one file is left in the folder, under the expected name.
    QCOMPARE(entries(), QStringList { written });
    QCOMPARE(title(), written);
    QCOMPARE(f.document().fileName(), written);
    QVERIFY(!f.document().isModified());
    QVERIFY(!f.document().state().isNeverSaved());
    QVERIFY(!f.window->isWindowModified());
    aClass back;
    QVERIFY(RegisterDocument::readFile(path(written), back).ok);
    QCOMPARE(back.className(), QStringLiteral("Maths 3"));
    QCOMPARE(back.pupilCount(), 1);
    // The pupil typed as "amy adams" is stored capitalised.
    QCOMPARE(back.thePupil(0).fullname(), QStringLiteral("Amy Adams"));
}

void TestApp::saveAsAsksBeforeReplacingTheRealFile()
{
    // A real Maths.qld is already there, while the dialog is given plain "Maths".
    writeDocument(
        path(QStringLiteral("Maths.qld")), { QStringLiteral("Old") }, QStringLiteral("Old"));
    change();
    DialogService::queueFileName(path(QStringLiteral("Maths")));
    // Button 1 declines the replace question, so the old file must be untouched and the document
    // still changed.
    DialogService::queueButton(1);
    command("FileSaveAs");
    QCOMPARE(f.dialogs().size(), 1);
    // The question names the file that would be replaced, with its added extension, not the name
    // typed in the dialog.
    QVERIFY(f.dialogs().first().message.contains(QStringLiteral("Maths.qld")));
    aClass back;
    QVERIFY(RegisterDocument::readFile(path(QStringLiteral("Maths.qld")), back).ok);
    QCOMPARE(back.className(), QStringLiteral("Old"));
    QVERIFY(f.document().isModified());

    DialogService::queueFileName(path(QStringLiteral("Maths")));
    // Button 0 agrees, and the file now holds the current document.
    DialogService::queueButton(0);
    command("FileSaveAs");
    QVERIFY(RegisterDocument::readFile(path(QStringLiteral("Maths.qld")), back).ok);
    QCOMPARE(back.pupilCount(), 1);
    QCOMPARE(back.thePupil(0).surname(), QStringLiteral("Adams"));
}

void TestApp::saveOnNeverSavedDocumentIsSaveAs()
{
    change();
    DialogService::queueFileName(path(QStringLiteral("Form")));
    f.window->nameEditField->setFocus();
    QTest::keyClick(f.window->nameEditField, Qt::Key_S, Qt::ControlModifier);
    // Ctrl+S on a never-saved document shows one file dialog and writes Form.qld.
    QCOMPARE(DialogService::shownFileDialogs().size(), 1);
    QCOMPARE(entries(), QStringList { QStringLiteral("Form.qld") });
    QVERIFY(!f.document().isModified());
}

void TestApp::saveWritesInPlaceWithoutTemporaryFiles()
{
    const QString file = path(QStringLiteral("Art.qld"));
    writeDocument(file, { QStringLiteral("Old") }, QStringLiteral("Art"));
    // Opened directly, so no save question or file dialog is involved.
    f.app->OpenDocument(file);
    change();
    command("FileSave");
    // Saving a document that has a file needs no dialog.
    QCOMPARE(DialogService::shownFileDialogs().size(), 0);
    // The folder holds only the document afterwards, with no temporary or backup file.
    QCOMPARE(entries(), QStringList { QStringLiteral("Art.qld") });
    aClass back;
    QVERIFY(RegisterDocument::readFile(file, back).ok);
    // Two pupils: Old from the written file and Amy Adams from change().
    QCOMPARE(back.pupilCount(), 2);
    QCOMPARE(title(), QStringLiteral("Art.qld"));
    QVERIFY(!f.window->isWindowModified());
}

// A folder that cannot be written: for root, whom permissions do not stop,
// a path that runs through a regular file.
void TestApp::failedSaveKeepsEverything()
{
    const QString file = path(QStringLiteral("Art.qld"));
    writeDocument(file, { QStringLiteral("Old") }, QStringLiteral("Art"));
    // The file's bytes before the save, or an empty array if it cannot be read, for a
    // byte-for-byte check after it fails.
    const QByteArray before = [&] {
        QFile in(file);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }();
    f.app->OpenDocument(file);
    change();

    if (geteuid() == 0) {
        QFile blocker(path(QStringLiteral("blocker")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // Root writes anywhere: the document's file goes where a plain
        // file stands in for its folder, and the document changes again.
        f.document().setCurrentFile(path(QStringLiteral("blocker/Art.qld")));
        f.window->daySeen[0]->click();
    } else {
        // The owner keeps only read and execute on the folder; cleanup gives write permission
        // back.
        QVERIFY(QFile::setPermissions(dir->path(), QFile::ReadOwner | QFile::ExeOwner));
    }
    const QStringList entriesBefore = entries();
    command("FileSave");

    QCOMPARE(f.dialogs().size(), 1);
    const DialogService::Message shown = f.dialogs().first();
    // The failure is shown as one caution message that names the file and gives an explanation.
    QCOMPARE(shown.icon, DialogService::Icon::Caution);
    QVERIFY2(shown.message.contains(QStringLiteral("Art.qld")), qPrintable(shown.message));
    QVERIFY(!shown.explanation.isEmpty());
    // The document stays changed and Save stays on, so nothing is lost after the failure.
    QVERIFY(f.document().isModified());
    QVERIFY(f.window->isWindowModified());
    QVERIFY(enabled(QStringLiteral("FileSave")));
    // No file appears or disappears, and the original file's bytes are unchanged.
    QCOMPARE(entries(), entriesBefore);
    QFile in(file);
    QVERIFY(in.open(QIODevice::ReadOnly));
    QCOMPARE(in.readAll(), before);

    // Quitting asks again and a second failure keeps the window open.
    DialogService::queueButton(0);
    QVERIFY(!f.window->close());
    QVERIFY(f.window->isVisible());
}

void TestApp::newWithEachAnswer_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("cancelSaveDialog");
    QTest::addColumn<int>("rowsAfter");
    // Buttons are numbered as listed further down: 0 Save, 1 Don't Save, 2 Cancel; one row means
    // the old document stayed, zero means a new one replaced it.
    QTest::newRow("cancel") << 2 << false << 1;
    QTest::newRow("don't save") << 1 << false << 0;
    QTest::newRow("save, dialog cancelled") << 0 << true << 1;
    QTest::newRow("save") << 0 << false << 0;
}

void TestApp::newWithEachAnswer()
{
    QFETCH(int, answer);
    QFETCH(bool, cancelSaveDialog);
    QFETCH(int, rowsAfter);
    change();
    // Day 1 is marked so the test can see whether New cleared it.
    QTest::mouseClick(f.window->daySeen[1], Qt::LeftButton);
    DialogService::queueButton(answer);
    // A file name is queued only when the save should go through; the row with no name expects the
    // Save As dialog to be cancelled, keeping the document.
    if (answer == 0 && !cancelSaveDialog)
        DialogService::queueFileName(path(QStringLiteral("Saved")));

    f.window->nameEditField->setFocus();
    QTest::keyClick(f.window->nameEditField, Qt::Key_N, Qt::ControlModifier);

    QCOMPARE(f.dialogs().size(), 1);
    const DialogService::Message question = f.dialogs().first();
    QCOMPARE(question.message,
        QStringLiteral("Do you want to save changes to this document "
                       "before creating a new one?"));
    QCOMPARE(question.explanation, QStringLiteral("If you don't save, your changes will be lost."));
    QCOMPARE(question.buttons, (QStringList { "&Save", "&Don't Save", "&Cancel" }));
    QCOMPARE(f.window->ListBox1->rowCount(), rowsAfter);
    // The day box, the modified state and the row count all follow whether the old document
    // stayed.
    QCOMPARE(f.window->daySeen[1]->isChecked(), rowsAfter == 1);
    QCOMPARE(f.document().isModified(), rowsAfter == 1);
    if (rowsAfter == 0) {
        QCOMPARE(title(), QStringLiteral("Untitled"));
        QVERIFY(f.document().state().isNeverSaved());
        QCOMPARE(f.window->numberOfStudentsinTheList->text(), QStringLiteral("0"));
        QVERIFY(!f.document().theClass().daysClassIsSeen(1));
    }
    // Saved.qld exists only in the row that saved.
    QCOMPARE(
        QFileInfo::exists(path(QStringLiteral("Saved.qld"))), answer == 0 && !cancelSaveDialog);
}

void TestApp::newTakesDefaultDates()
{
    Preferences &preferences = f.app->preferences();
    const aClass &d = preferences.defaultClass();
    // Holiday 3 gets a new stop date and name, keeping its start date and enabled state from the
    // defaults.
    preferences.setDefaultHoliday(3, d.HolidayStartDate(3), QDate(2026, 10, 23),
        d.holidayDateEnabled(3), QStringLiteral("Half term"));
    preferences.setDefaultEvent(
        9, d.eventDate(9), d.eventDateEnabled(9), QStringLiteral("Sports day"));
    preferences.setDefaultSession(QDate(2026, 9, 1), d.sessionStopDate());
    // Holiday 10 is also named in the defaults, yet the new document is expected to keep a plain
    // aClass's name for it.
    preferences.setDefaultHoliday(10, d.HolidayStartDate(10), d.HolidayStopDate(10),
        d.holidayDateEnabled(10), QStringLiteral("Not copied"));
    f.window->regClass->setFocus();
    // A form class is typed and the same-form-class button clicked before New.
    QTest::keyClicks(f.window->regClass, QStringLiteral("7Q"));
    QTest::mouseClick(f.window->formAllSameBtn, Qt::LeftButton);

    // A form class typed but not given to a pupil is not saved, so New
    // does not ask about it; it empties the field.
    command("FileNew");
    QVERIFY(f.dialogs().isEmpty());

    // The new document takes the changed default holiday, event and session start.
    QCOMPARE(f.document().theClass().holidayName(3), QStringLiteral("Half term"));
    QCOMPARE(f.document().theClass().HolidayStopDate(3), QDate(2026, 10, 23));
    QCOMPARE(f.document().theClass().eventName(9), QStringLiteral("Sports day"));
    QCOMPARE(f.document().theClass().sessionStartDate(), QDate(2026, 9, 1));
    QCOMPARE(f.document().theClass().holidayName(10), aClass().holidayName(10));
    // New also clears the same-form-class button and leaves the form class field enabled and
    // empty.
    QVERIFY(!f.window->formAllSameBtn->isChecked());
    QVERIFY(f.window->regClass->isEnabled());
    QCOMPARE(f.window->regClass->text(), QString());
}

void TestApp::openShowsDocument()
{
    const QString file = path(QStringLiteral("History.qld"));
    writeDocument(
        file, { QStringLiteral("Zed"), QStringLiteral("Ames") }, QStringLiteral("History 2"));
    DialogService::queueFileName(file);
    f.window->nameEditField->setFocus();
    // Ctrl+O opens the file dialog, which takes the queued name.
    QTest::keyClick(f.window->nameEditField, Qt::Key_O, Qt::ControlModifier);

    QCOMPARE(f.window->ListBox1->rowCount(), 2);
    QCOMPARE(f.window->numberOfStudentsinTheList->text(), QStringLiteral("2"));
    QCOMPARE(f.window->className->text(), QStringLiteral("History 2"));
    // The written document marks day 1 seen, so that box is checked.
    QVERIFY(f.window->daySeen[1]->isChecked());
    QCOMPARE(title(), QStringLiteral("History.qld"));
    QVERIFY(!f.document().isModified());
    QVERIFY(!f.window->isWindowModified());
    QVERIFY(f.window->clearListBox->isEnabled());
    // Opening leaves nothing to undo.
    QVERIFY(!enabled(QStringLiteral("EditUndo")));
}

void TestApp::openDamagedDocumentKeepsTheOpenOne()
{
    change();
    // A copy of the class before the open, to compare after the failure.
    const aClass before = [&] {
        return f.document().theClass();
    }();
    QFile damaged(path(QStringLiteral("Broken.qld")));
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    // Eight bytes of content the test expects the reader to refuse.
    damaged.write(QByteArray("\x00\x00\x00\x05", 4) + QByteArray("\x03Ann", 4));
    damaged.close();

    // Button 1 answers the save question with Don't Save, letting the open go ahead to the damaged
    // file; the error is the second message.
    DialogService::queueButton(1);
    DialogService::queueFileName(damaged.fileName());
    command("FileOpen");

    QCOMPARE(f.dialogs().size(), 2);
    QCOMPARE(f.dialogs().at(1).message, QStringLiteral("The document could not be opened."));
    QVERIFY(f.dialogs().at(1).explanation.contains(QStringLiteral("Broken.qld")));
    // The open class, its title and its unsaved state are all kept.
    QCOMPARE(f.document().theClass(), before);
    QCOMPARE(f.window->ListBox1->rowCount(), 1);
    QCOMPARE(title(), QStringLiteral("Untitled"));
    QVERIFY(f.document().isModified());

    // A cancelled dialog changes nothing either.
    DialogService::clearScript();
    DialogService::queueButton(1);
    command("FileOpen");
    QCOMPARE(f.window->ListBox1->rowCount(), 1);
}

void TestApp::revertAsksAndReadsAgain()
{
    const QString file = path(QStringLiteral("Geo.qld"));
    writeDocument(file, { QStringLiteral("Ames") }, QStringLiteral("Geo"));
    f.app->OpenDocument(file);
    // The reopened file has one pupil; change() adds a second.
    change();
    QVERIFY(enabled(QStringLiteral("FileRevert")));

    // Button 1 is the default, "Don't do it", so the first revert must leave both pupils.
    DialogService::queueButton(1);
    f.window->nameEditField->setFocus();
    QTest::keyClick(f.window->nameEditField, Qt::Key_R, Qt::ControlModifier);
    QCOMPARE(f.dialogs().size(), 1);
    const DialogService::Message question = f.dialogs().first();
    QCOMPARE(question.message, QStringLiteral("Really throw away all the changes you have made?"));
    QCOMPARE(question.buttons.at(question.defaultButton), QStringLiteral("&Don't do it"));
    QCOMPARE(f.window->ListBox1->rowCount(), 2);

    // Button 0 reverts: the file is read again with its one pupil, and the document is unchanged.
    DialogService::queueButton(0);
    command("FileRevert");
    QCOMPARE(f.window->ListBox1->rowCount(), 1);
    QVERIFY(!f.document().isModified());
    QCOMPARE(title(), QStringLiteral("Geo.qld"));
}

void TestApp::closeAsksToSave_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("staysOpen");
    // With no file name queued, choosing Save leads to a cancelled Save As, so the window stays
    // open.
    QTest::newRow("cancel") << 2 << true;
    QTest::newRow("don't save") << 1 << false;
    QTest::newRow("save, dialog cancelled") << 0 << true;
}

void TestApp::closeAsksToSave()
{
    QFETCH(int, answer);
    QFETCH(bool, staysOpen);
    change();
    DialogService::queueButton(answer);
    f.window->nameEditField->setFocus();
    // Ctrl+W closes the window, asking first because change() left unsaved changes.
    QTest::keyClick(f.window->nameEditField, Qt::Key_W, Qt::ControlModifier);
    QCOMPARE(f.dialogs().size(), 1);
    QCOMPARE(f.dialogs().first().message,
        QStringLiteral("Do you want to save changes to this document before quitting?"));
    QCOMPARE(f.window->isVisible(), staysOpen);
}

void TestApp::openDocumentRequest_data()
{
    QTest::addColumn<bool>("changed");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("opens");
    // An answer of -1 queues no button, as an unchanged document is expected to open without a
    // question.
    QTest::newRow("unchanged: no question") << false << -1 << true;
    QTest::newRow("cancel") << true << 2 << false;
    QTest::newRow("don't save") << true << 1 << true;
    QTest::newRow("save, Save As cancelled") << true << 0 << false;
}

void TestApp::openDocumentRequest()
{
    QFETCH(bool, changed);
    QFETCH(int, answer);
    QFETCH(bool, opens);
    const QString file = path(QStringLiteral("Music.qld"));
    writeDocument(file, { QStringLiteral("Ames"), QStringLiteral("Bell"), QStringLiteral("Cole") },
        QStringLiteral("Music"));
    if (changed)
        change();
    if (answer >= 0)
        DialogService::queueButton(answer);

    f.app->OpenDocument(file);

    QCOMPARE(f.dialogs().size(), changed ? 1 : 0);
    if (changed)
        QCOMPARE(f.dialogs().first().message,
            QStringLiteral("Do you want to save the changes to the current document before "
                           "opening another one?"));
    // Opening shows the file's three pupils and its name; otherwise the one typed pupil, Untitled
    // and no file remain.
    QCOMPARE(f.window->ListBox1->rowCount(), opens ? 3 : 1);
    QCOMPARE(title(), opens ? QStringLiteral("Music.qld") : QStringLiteral("Untitled"));
    QCOMPARE(f.document().file().isEmpty(), !opens);
}

void TestApp::exceptionInMenuHandlerIsReported()
{
    // The handler for the Help item is replaced by one that always throws.
    f.app->router().setAppHandler(QStringLiteral("HelpHelp"),
        []() -> bool { throw RuntimeException(QStringLiteral("help went wrong")); });
    command("HelpHelp");
    // The exception is expected to come back as one "Unexpected error" message carrying its text.
    QCOMPARE(f.dialogs().size(), 1);
    QCOMPARE(f.dialogs().first().title, QStringLiteral("Unexpected error"));
    QVERIFY(f.dialogs().first().message.contains(QStringLiteral("help went wrong")));
    // The run goes on: the window still takes pupils.
    f.addPupil(QStringLiteral("amy adams"));
    QCOMPARE(f.window->ListBox1->rowCount(), 1);
}

namespace {
// Throws a std::runtime_error from event() for QEvent::User and hands every other event to
// QObject.
class Thrower : public QObject {
public:
    bool event(QEvent *e) override
    {
        if (e->type() == QEvent::User)
            throw std::runtime_error("thrown in delivery");
        return QObject::event(e);
    }
};
} // namespace

void TestApp::exceptionInEventDeliveryIsReported()
{
    Thrower thrower;
    QEvent event(QEvent::User);
    // The throw happens during delivery; the test goes on, so the exception does not leave
    // sendEvent, and a single message is expected.
    QCoreApplication::sendEvent(&thrower, &event);
    QCOMPARE(f.dialogs().size(), 1);
    // The explanation is expected to name QApplication::notify.
    QVERIFY(f.dialogs().first().explanation.contains(QStringLiteral("QApplication::notify")));
}

int main(int argc, char **argv)
{
    // The application object is built here rather than by QTEST_MAIN, so every test runs under
    // QuilloryApplication.
    QuilloryApplication application(argc, argv);
    // Records this source's folder as the base that QFINDTESTDATA searches.
    QTEST_SET_MAIN_SOURCE_PATH
    TestApp test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_app.moc"

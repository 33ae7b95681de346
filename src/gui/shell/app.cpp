#include "gui/shell/app.h"

#include "core/documents/classdocument.h"
#include "core/documents/documentstate.h"
#include "core/documents/preferences.h"
#include "core/documents/recoveryscheduler.h"
#include "core/documents/recoverystore.h"
#include "core/model/appsettings.h"
#include "core/model/filetypes.h"
#include "core/model/globals.h"
#include "core/undo/exceptionreporter.h"
#include "core/undo/undostack.h"
#include "gui/classwindow/classlistimport.h"
#include "gui/classwindow/exportnames.h"
#include "gui/classwindow/hoverlistbox.h"
#include "gui/classwindow/inputwindow.h"
#include "gui/classwindow/windowfiledrop.h"
#include "gui/dates/dateimport.h"
#include "gui/dates/datesexport.h"
#include "gui/dates/dateswindow.h"
#include "gui/platform/dialogservice.h"
#include "gui/platform/printsetup.h"
#include "gui/shell/aboutwindow.h"
#include "gui/shell/commandrouter.h"
#include "gui/shell/documentcommands.h"
#include "gui/shell/menubar.h"
#include "gui/shell/openrequests.h"
#include "gui/shell/prefswindow.h"
#include "gui/shell/printcommands.h"
#include "gui/shell/recoveryoffer.h"
#include "gui/shell/workbookexport.h"
#include "gui/shell/printseveralwindow.h"
#include "gui/shell/recentfiles.h"
#include "gui/windowkit/helppages.h"
#include "gui/windowkit/tooltipswitch.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QStandardPaths>
#include <QWindow>

using ExceptionReporter::contain;

namespace {

// Runs before any shortcut is matched, so that a shortcut finds its item
// enabled or disabled by the rules of this moment.
class ShortcutWatcher : public QObject {
public:
    explicit ShortcutWatcher(App *app)
        : QObject(app)
        , m_app(app)
    {
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::ShortcutOverride)
            contain("App.EnableMenuItems", [&] { m_app->enableMenuItems(); });
        return false;
    }

private:
    App *m_app;
};

// A command the application always handles, whatever it then does.
CommandRouter::Handler handled(std::function<void()> run)
{
    return [run = std::move(run)] {
        run();
        return true;
    };
}

} // namespace

App::App(AppSettings &settings)
    : m_settings(settings)
    , m_router(std::make_unique<CommandRouter>())
    , m_recent(std::make_unique<RecentFiles>(settings))
    , m_openRequests(std::make_unique<OpenRequests>([this] { return isBusy(); },
          [this](const QString &path) { m_commands->openRequested(path); }))
{
    installReporter();
}

App::~App()
{
    // The recovery copy reads the document; it goes before the document.
    m_recoveryOffer.reset();
    m_recovery.reset();
    if (m_document)
        m_document->state().disconnect(this);
    m_toolTips.reset();
    delete m_window;
    ExceptionReporter::setHandler({});
}

void App::startUp()
{
    m_document = std::make_unique<ClassDocument>();
    m_preferences = std::make_unique<Preferences>(m_settings);
    const PrefsStore::LoadResult prefs = m_preferences->load();
    if (prefs.outcome == PrefsStore::LoadOutcome::Loaded)
        m_document->takeStartingDates(m_preferences->defaultClass());
    if (prefs.outcome == PrefsStore::LoadOutcome::Damaged)
        m_startUpProblem = prefs.message;
    m_unreadablePrefsDates = prefs.unreadableDates;
    datesWindowOpen = false;
    m_printSetup = std::make_unique<PrintSetup>();
    m_printSetup->applyDefault(m_preferences->record());

    m_window = new InputWindow(*m_document, *m_preferences);
    m_commands
        = std::make_unique<DocumentCommands>(*m_document, *m_preferences, m_window, *m_recent);
    m_printCommands
        = std::make_unique<PrintCommands>(*m_document, *m_preferences, *m_printSetup, m_window);
    startRecovery();
    m_menuBar = new MenuBar(m_window, *m_router);
    m_window->setMenuBar(m_menuBar);
    registerHandlers();
    connectWindow();
    m_recent->showIn(m_menuBar->submenu(QStringLiteral("FileOpenRecent")),
        [this](const QString &path) { openRecent(path); });
    // Each run starts with the tips the preferences ask for.
    m_settings.setValue(AppSettings::ToolTipsShown, m_preferences->record().toolTipsWanted);
    m_toolTips = std::make_unique<ToolTipSwitch>(m_settings);
    m_toolTips->showOn(menuItem(QStringLiteral("OptionsTurnToolTipsOff")));
    connect(&m_settings, &AppSettings::changed, this, &App::followSettings);

    showTitle();
    qApp->installEventFilter(new ShortcutWatcher(this));
    enableMenuItems();
}

void App::reportStartUpProblems()
{
    if (m_unreadablePrefsDates > 0) {
        DialogService::tell(m_window, DialogService::Icon::Note, tr("Some dates replaced"),
            tr("Some default dates in your preferences could not be read."),
            PrefsStore::unreadableDatesExplanation(m_unreadablePrefsDates));
        m_unreadablePrefsDates = 0;
    }
    if (m_startUpProblem.isEmpty())
        return;
    reportFailure(tr("Preferences not read"), tr("Your preferences could not be read."),
        m_startUpProblem + Globals::CR2()
            + tr("Quillory has started with its default preferences."));
    m_startUpProblem.clear();
}

void App::startRecovery()
{
    const RecoveryStore store(RecoveryStore::defaultFolder());
    m_recovery = std::make_unique<RecoveryScheduler>(*m_document, store);
    m_recovery->setEnabled(m_settings.value(AppSettings::KeepRecoveryCopies));
    m_recoveryOffer = std::make_unique<RecoveryOffer>(store, *m_recovery, *m_commands, m_window);
    m_commands->setRecoveryHook(
        [this](const QString &path) { return m_recoveryOffer->offerCopiesOf(path); });
    connect(m_recovery.get(), &RecoveryScheduler::copyFailed, this, [](const QString &error) {
        qWarning("quillory: no recovery copy: %s", qPrintable(error));
    });
    connect(m_recovery.get(), &RecoveryScheduler::copiesStoppedWorking, this,
        [this, folder = store.folder()](const QString &reason) {
            contain("App.RecoveryFailed", [&] { tellRecoveryFailed(folder, reason); });
        });
}

// A setting changed in the preferences window holds at once, while the
// window is still open.
void App::followSettings(const QString &key)
{
    if (key == AppSettings::KeepRecoveryCopies.key)
        m_recovery->setEnabled(m_settings.value(AppSettings::KeepRecoveryCopies));
}

// Told once, when copies stop working, not at every retry: the teacher
// who keeps typing is interrupted once. The document itself is untouched,
// and saving is what keeps the work now.
void App::tellRecoveryFailed(const QString &folder, const QString &reason)
{
    QWidget *over = QApplication::activeModalWidget();
    DialogService::tell(over ? over : m_window, DialogService::Icon::Caution, tr("Recovery copies"),
        tr("Quillory cannot keep a recovery copy of your changes"),
        tr("The copies are kept in the folder “%1”. %2")
                .arg(QDir::toNativeSeparators(folder), reason)
            + Globals::CR2()
            + tr("Your document is not affected, and File > Save saves it as before. Until "
                 "copies can be written again, changes that are not saved are lost if "
                 "Quillory ends unexpectedly.")
            + Globals::CR2()
            + tr("You will be told again if copies work again and then fail once more."));
}

void App::offerRecoveryCopies(const QString &openingNext)
{
    m_recoveryOffer->offerAll(openingNext);
}

RecoveryScheduler &App::recovery() const
{
    return *m_recovery;
}

InputWindow *App::inputWindow() const
{
    return m_window;
}

ClassDocument &App::document() const
{
    return *m_document;
}

Preferences &App::preferences() const
{
    return *m_preferences;
}

PrintSetup &App::printSetup() const
{
    return *m_printSetup;
}

MenuBar *App::menuBar() const
{
    return m_menuBar;
}

QAction *App::menuItem(const QString &name) const
{
    return m_menuBar ? m_menuBar->item(name) : nullptr;
}

CommandRouter &App::router() const
{
    return *m_router;
}

void App::showModified(bool modified)
{
    if (m_window)
        m_window->setWindowModified(modified);
}

void App::registerHandlers()
{
    CommandRouter &r = *m_router;
    auto window = [&](const char *name, bool (InputWindow::*handler)()) {
        r.setWindowHandler(QLatin1String(name), [this, handler] { return (m_window->*handler)(); });
    };
    window("OptionsIncreaseFormyear", &InputWindow::OptionsIncreaseFormyear_Action);
    window("OptionsDecreaseFormYear", &InputWindow::OptionsDecreaseFormYear_Action);
    registerDocumentCommands();
    registerPrintCommands();
    registerWindows();

    // The window's own items (Save above all) go on to the application
    // once the window has declined them.
    connect(m_window, &UndoWindow::commandPassedOn, this, [this](const QString &item) {
        contain("App.MenuHandler", [&] { m_router->routeToApp(item); });
    });
    connect(m_menuBar, &MenuBar::enablingRequested, this, [this] { enableMenuItems(); });
}

// The commands on the open document and its file.
void App::registerDocumentCommands()
{
    CommandRouter &r = *m_router;
    DocumentCommands &documents = *m_commands;
    r.setAppHandler(QStringLiteral("FileNew"), handled([&documents] { documents.newDocument(); }));
    r.setAppHandler(QStringLiteral("FileOpen"), handled([&documents] { documents.open(); }));
    r.setAppHandler(
        QStringLiteral("FileSave"), handled([&documents] { documents.saveDocument(); }));
    r.setAppHandler(QStringLiteral("FileSaveAs"), handled([&documents] { documents.saveAs(); }));
    r.setAppHandler(QStringLiteral("FileRevert"), handled([&documents] { documents.revert(); }));
    r.setAppHandler(QStringLiteral("FileQuit"), handled([this] { m_window->close(); }));
    r.setAppHandler(QStringLiteral("FileImportdates"),
        handled([this] { DateImport::importDates(m_window, *m_document); }));
    r.setAppHandler(QStringLiteral("FileExportNames"),
        [this] { return ExportNames::FileExportNames_Action(m_window, *m_document); });
    r.setAppHandler(QStringLiteral("FileExportDatesIcs"),
        [this] { return DatesExport::FileExportDatesIcs_Action(m_window, *m_document); });
    r.setAppHandler(QStringLiteral("FileExportRegisterSpreadsheet"), [this] {
        return WorkbookExport::FileExportRegisterSpreadsheet_Action(m_window, *m_document);
    });
}

void App::registerPrintCommands()
{
    CommandRouter &r = *m_router;
    PrintCommands &print = *m_printCommands;
    r.setAppHandler(
        QStringLiteral("FilePageSetup"), [&print] { return print.FilePageSetup_Action(); });
    r.setAppHandler(QStringLiteral("FilePrint"), [&print] { return print.FilePrint_Action(); });
    r.setAppHandler(QStringLiteral("FilePrintPreview"), [&print] { return print.printPreview(); });
    r.setAppHandler(QStringLiteral("FileExportPdf"), [&print] { return print.exportPdf(); });
    r.setAppHandler(
        QStringLiteral("FilePrintSignInSheet"), [&print] { return print.printSignInSheet(); });
    r.setAppHandler(QStringLiteral("FilePrintSeveral"), handled([this] { printSeveral(); }));
}

// The windows and the switch the application opens or works itself.
void App::registerWindows()
{
    CommandRouter &r = *m_router;
    r.setAppHandler(QStringLiteral("EditPreferences"), handled([this] { editPreferences(); }));
    r.setAppHandler(QStringLiteral("OptionsSetDates"), handled([this] { setDates(); }));
    r.setAppHandler(
        QStringLiteral("OptionsTurnToolTipsOff"), handled([this] { m_toolTips->toggle(); }));
    r.setAppHandler(QStringLiteral("HelpHelp"), handled([this] { showHelpPage(QString()); }));
    r.setAppHandler(QStringLiteral("AppleAboutQuillory"),
        handled([this] { aboutWindow::showModal(m_window); }));
}

// The window tells; the application acts. The document state alone drives
// the modified mark and the items that depend on it; the file, the title.
void App::connectWindow()
{
    DocumentState &state = m_document->state();
    connect(&state, &DocumentState::modifiedChanged, this, [this](bool modified) {
        showModified(modified);
        enableMenuItems();
    });
    connect(m_document.get(), &ClassDocument::fileChanged, this, [this] { showTitle(); });
    showModified(state.isModified());
    m_window->setMenuRulesHook([this] { applyMenuRules(); });
    m_window->setCloseHook([this] { return doQuit(); });
    connect(m_window, &InputWindow::importRequested, this,
        [this] { contain("App.ImportPupils", [&] { importPupils(); }); });
    connectDrops();
    connect(m_window, &InputWindow::exportRequested, this, [this] {
        contain(
            "App.ExportNames", [&] { ExportNames::FileExportNames_Action(m_window, *m_document); });
    });
    // A modal window or a menu has closed: waiting requests may go on.
    connect(
        qApp, &QGuiApplication::focusWindowChanged, this, [this] { m_openRequests->serveLater(); });
}

// A dropped file is taken as its menu command takes it: a document through
// the save question, a calendar through its preview, a class list through
// the Import preview.
void App::connectDrops()
{
    auto *drop = new WindowFileDrop(m_window);
    connect(drop, &WindowFileDrop::documentDropped, this,
        [this](const QString &path) { OpenDocument(path); });
    connect(drop, &WindowFileDrop::calendarDropped, this, [this](const QString &path) {
        contain("App.ImportDates", [&] { DateImport::importFile(m_window, *m_document, path); });
    });
    connect(drop, &WindowFileDrop::classListDropped, this, [this](const QString &path) {
        contain("App.ImportPupils", [&] { importPupilsFrom(path); });
    });
}

void App::openRecent(const QString &path)
{
    if (datesWindowOpen)
        return;
    m_commands->openRecent(path);
}

RecentFiles &App::recentFiles() const
{
    return *m_recent;
}

// The title follows the file: a document opened from the command line or
// the file manager is saved to that file, so it must say so.
void App::showTitle()
{
    m_window->setWindowTitle(m_document->title() + QStringLiteral("[*]"));
}

// The last catcher's dialog: the teacher is told and the run goes on, so
// that the document can still be saved.
void App::installReporter()
{
    ExceptionReporter::setHandler([this](const ExceptionReporter::Report &report) {
        if (m_reporting) {
            QTextStream(stderr) << ExceptionReporter::describe(report) << Qt::endl;
            return;
        }
        m_reporting = true;
        QString details = ExceptionReporter::describe(report);
        details.replace(QLatin1Char('\n'), QChar(13));
        reportFailure(tr("Unexpected error"), tr("Something went wrong: %1").arg(report.message),
            tr("Quillory is still running and your document is still open; "
               "save it to keep your changes.")
                + Globals::CR2() + details);
        m_reporting = false;
    });
}

void App::enableMenuItems()
{
    if (!m_menuBar || !m_window)
        return;
    m_menuBar->enableAutomaticItems();
    m_window->EnableMenuItems();
}

void App::applyMenuRules()
{
    auto enable = [this](const char *name, bool on) {
        if (QAction *item = menuItem(QLatin1String(name)))
            item->setEnabled(on);
    };
    const bool modified = m_document->isModified();
    // Save is there for unsaved changes, and for any change of the document
    // to undo, even one back at the saved point. Text typed only into the
    // student name or form class field is not in the file, so it does not
    // offer Save.
    enable("FileSave", modified || (m_window && m_window->undoStack().hasChangeToUndo()));
    if (datesWindowOpen) {
        for (const char *name :
            { "FileQuit", "FileNew", "FileOpen", "FileOpenRecent", "FileSave", "FileSaveAs" })
            enable(name, false);
    }
    enable("FileRevert", !m_document->fileName().isEmpty() && modified);
    enable("HelpHelp", true);
}

void App::OpenDocument(const QString &path)
{
    contain("App.OpenDocument", [&] {
        // The window the teacher is working in comes forward: a modal one
        // open over the class window, else the class window.
        m_window->show();
        QWidget *front = QApplication::activeModalWidget();
        if (!front)
            front = m_window;
        front->raise();
        front->activateWindow();
        // A request to come forward only.
        if (path.isEmpty())
            return;
        m_openRequests->add(path);
    });
}

int App::pendingOpenRequests() const
{
    return m_openRequests->pending();
}

// A question, a file dialog, the dates window or a menu is up: a document
// opened now would change under it.
bool App::isBusy() const
{
    return datesWindowOpen || QApplication::activeModalWidget()
        || QApplication::activePopupWidget();
}

// A run that ends cleanly leaves no recovery copy: what is not saved now
// was let go by the teacher.
bool App::doQuit()
{
    if (!m_commands->mayQuit())
        return true;
    m_recovery->discard();
    m_recovery->finish();
    return false;
}

void App::reportFailure(const QString &title, const QString &message, const QString &explanation)
{
    DialogService::tell(m_window, DialogService::Icon::Caution, title, message, explanation);
}

void App::showHelpPage(const QString &page)
{
    HelpPages::showHelpPage(m_window, page);
}

// The window writes the settings as its controls change; the application
// follows them through the settings' change signal.
void App::editPreferences()
{
    prefsWindow prefs(*m_preferences, *m_printSetup, m_settings, m_window);
    prefs.exec();
}

// The dates window is modal over the class window; while it is up the menu
// rules keep the document commands disabled, and open requests wait.
void App::setDates()
{
    DatesWindow dates(*m_document, *m_preferences, m_window);
    datesWindowOpen = true;
    enableMenuItems();
    dates.exec();
    datesWindowOpen = false;
    enableMenuItems();
    m_openRequests->serveLater();
}

// The several documents are read from their files: the open document and
// its window are not involved, so there is nothing to copy first.
void App::printSeveral()
{
    PrintSeveralWindow window(*m_preferences, *m_printSetup, m_settings, m_window);
    window.exec();
}

// Pupils from a class list, a workbook or a text file: the preview shows
// what would be added before anything changes.
void App::importPupils()
{
    const FileType classList { tr("Class List"), QStringLiteral(".xlsx *.ods *.csv *.txt"),
        QString(), QString() };
    const QString path = DialogService::getOpenFileName(
        m_window, tr("Import", "title of the file dialog that imports pupils"), classList);
    if (!path.isEmpty())
        importPupilsFrom(path);
}

void App::importPupilsFrom(const QString &path)
{
    const bool keepCase = QGuiApplication::keyboardModifiers() & Qt::AltModifier;
    ClassListImport::run(m_window, path, keepCase);
}

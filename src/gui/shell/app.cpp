#include "gui/shell/app.h"

#include "core/documents/classdocument.h"
#include "core/documents/documentstate.h"
#include "core/documents/preferences.h"
#include "core/documents/recoveryscheduler.h"
#include "core/documents/recoverystore.h"
#include "core/documents/recoveryswitch.h"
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
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTimer>
#include <QWindow>

using ExceptionReporter::contain;

namespace {

App *theApp = nullptr;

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

} // namespace

App::App()
    : m_router(std::make_unique<CommandRouter>())
    , m_recent(std::make_unique<RecentFiles>())
{
    theApp = this;
    installReporter();
}

App::~App()
{
    // The recovery copy reads the document; it goes before the document.
    m_recoveryOffer.reset();
    m_recovery.reset();
    if (m_document)
        m_document->state().disconnect(this);
    ToolTipSwitch::setItem(nullptr);
    ToolTipSwitch::setToggler({});
    delete m_window;
    if (theApp == this)
        theApp = nullptr;
    ExceptionReporter::setHandler({});
}

App *App::instance()
{
    return theApp;
}

void App::startUp()
{
    m_document = std::make_unique<ClassDocument>();
    m_preferences = std::make_unique<Preferences>();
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
    connectRecentMenu();
    ToolTipSwitch::setItem(menuItem(QStringLiteral("OptionsTurnToolTipsOff")));
    ToolTipSwitch::setToggler([this] { toggleToolTips(); });
    ToolTipSwitch::setCaption(m_preferences->record().toolTipsWanted ? ToolTipSwitch::OffCaption()
                                                                     : ToolTipSwitch::OnCaption());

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
    m_recovery->setEnabled(RecoverySwitch::isOn());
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

DocumentCommands &App::documentCommands() const
{
    return *m_commands;
}

void App::SetGumdrop(int n)
{
    if (theApp && theApp->m_window)
        theApp->m_window->setWindowModified(n == 1);
}

void App::registerHandlers()
{
    CommandRouter &r = *m_router;
    auto window = [&](const char *name, bool (InputWindow::*handler)()) {
        r.setWindowHandler(QLatin1String(name), [this, handler] { return (m_window->*handler)(); });
    };
    window("OptionsIncreaseFormyear", &InputWindow::OptionsIncreaseFormyear_Action);
    window("OptionsDecreaseFormYear", &InputWindow::OptionsDecreaseFormYear_Action);

    auto app = [&](const char *name, bool (App::*handler)()) {
        r.setAppHandler(QLatin1String(name), [this, handler] { return (this->*handler)(); });
    };
    app("FileNew", &App::FileNew_Action);
    app("FileOpen", &App::FileOpen_Action);
    app("FileSave", &App::FileSave_Action);
    app("FileSaveAs", &App::FileSaveAs_Action);
    app("FileRevert", &App::FileRevert_Action);
    app("FileQuit", &App::FileQuit_Action);
    app("OptionsTurnToolTipsOff", &App::OptionsTurnToolTipsOff_Action);
    app("HelpHelp", &App::HelpHelp_Action);
    app("AppleAboutQuillory", &App::AppleAboutQuillory_Action);
    app("EditPreferences", &App::EditPreferences_Action);
    app("OptionsSetDates", &App::OptionsSetDates_Action);
    app("FileExportNames", &App::FileExportNames_Action);
    app("FileImportdates", &App::FileImportdates_Action);
    app("FileExportDatesIcs", &App::FileExportDatesIcs_Action);
    app("FilePageSetup", &App::FilePageSetup_Action);
    app("FilePrint", &App::FilePrint_Action);
    app("FilePrintPreview", &App::FilePrintPreview_Action);
    app("FileExportPdf", &App::FileExportPdf_Action);
    app("FileExportRegisterSpreadsheet", &App::FileExportRegisterSpreadsheet_Action);
    app("FilePrintSignInSheet", &App::FilePrintSignInSheet_Action);
    app("FilePrintSeveral", &App::FilePrintSeveral_Action);

    // The window's own items (Save above all) go on to the application
    // once the window has declined them.
    connect(m_window, &UndoWindow::commandPassedOn, this, [this](const QString &item) {
        contain("App.MenuHandler", [&] { m_router->routeToApp(item); });
    });
    connect(m_menuBar, &MenuBar::enablingRequested, this, [this] { enableMenuItems(); });
}

// The window tells; the application acts. The document state alone drives
// the modified mark and the items that depend on it; the file, the title.
void App::connectWindow()
{
    DocumentState &state = m_document->state();
    connect(&state, &DocumentState::modifiedChanged, this, [this](bool modified) {
        SetGumdrop(modified ? 1 : 0);
        enableMenuItems();
    });
    connect(m_document.get(), &ClassDocument::fileChanged, this, [this] { showTitle(); });
    SetGumdrop(state.isModified() ? 1 : 0);
    m_window->setMenuRulesHook([this] { applyMenuRules(); });
    m_window->setCloseHook([this] { return doQuit(); });
    connect(m_window, &InputWindow::importRequested, this,
        [this] { contain("App.ImportPupils", [&] { importPupils(); }); });
    connectDrops();
    connect(m_window, &InputWindow::exportRequested, this,
        [this] { contain("App.ExportNames", [&] { FileExportNames_Action(); }); });
    // A modal window or a menu has closed: waiting requests may go on.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this] { serveOpenRequestsLater(); });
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

// The submenu is made afresh each time it opens, from the settings, so
// that it shows what another window of the run added too.
void App::connectRecentMenu()
{
    QMenu *menu = m_menuBar->submenu(QStringLiteral("FileOpenRecent"));
    connect(menu, &QMenu::aboutToShow, this,
        [this] { contain("App.FillRecentMenu", [&] { fillRecentMenu(); }); });
    fillRecentMenu();
    connect(m_recent.get(), &RecentFiles::changed, this, [this] { fillRecentMenu(); });
}

void App::fillRecentMenu()
{
    QMenu *menu = m_menuBar->submenu(QStringLiteral("FileOpenRecent"));
    menu->clear();
    const QStringList files = m_recent->files();
    QStringList names;
    for (const QString &file : files)
        names << QFileInfo(file).fileName();
    for (int i = 0; i < files.size(); ++i) {
        const QString file = files.at(i);
        // Two documents of one name are told apart by their folders.
        QString caption = names.at(i);
        if (names.count(caption) > 1)
            caption += QStringLiteral(" — ") + QDir::toNativeSeparators(QFileInfo(file).path());
        caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
        const QString access = i < 9 ? QStringLiteral("&%1 ").arg(i + 1) : QStringLiteral("1&0 ");
        QAction *item = menu->addAction(access + caption);
        item->setObjectName(QStringLiteral("FileOpenRecent%1").arg(i + 1));
        item->setData(file);
        item->setToolTip(QDir::toNativeSeparators(file));
        connect(item, &QAction::triggered, this,
            [this, file] { contain("App.OpenRecent", [&] { openRecent(file); }); });
    }
    if (files.isEmpty()) {
        QAction *none = menu->addAction(tr("No Recent Documents"));
        none->setObjectName(QStringLiteral("FileOpenRecentNone"));
        none->setEnabled(false);
    }
    menu->addSeparator();
    QAction *clear = menu->addAction(tr("&Clear Menu"));
    clear->setObjectName(QStringLiteral("FileOpenRecentClear"));
    clear->setEnabled(!files.isEmpty());
    connect(clear, &QAction::triggered, this, [this] { m_recent->clear(); });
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

bool App::FileNew_Action()
{
    m_commands->newDocument();
    return true;
}

bool App::FileOpen_Action()
{
    m_commands->open();
    return true;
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
        m_openRequests.append(path);
        serveOpenRequests();
    });
}

// A question, a file dialog, the dates window or a menu is up: a document
// opened now would change under it.
bool App::isBusy() const
{
    return m_serving || datesWindowOpen || QApplication::activeModalWidget()
        || QApplication::activePopupWidget();
}

void App::serveOpenRequestsLater()
{
    if (!m_openRequests.isEmpty())
        QTimer::singleShot(0, this, [this] {
            contain("App.OpenDocument", [&] { serveOpenRequests(); });
        });
}

void App::serveOpenRequests()
{
    if (isBusy() || m_openRequests.isEmpty())
        return;
    m_serving = true;
    const QString path = m_openRequests.takeFirst();
    const auto done = qScopeGuard([this] {
        m_serving = false;
        serveOpenRequestsLater();
    });
    m_commands->openRequested(path);
}

bool App::FileSave_Action()
{
    m_commands->saveDocument();
    return true;
}

bool App::FileSaveAs_Action()
{
    m_commands->saveAs();
    return true;
}

bool App::FileRevert_Action()
{
    m_commands->revert();
    return true;
}

bool App::FileQuit_Action()
{
    m_window->close();
    return true;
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

bool App::OptionsTurnToolTipsOff_Action()
{
    toggleToolTips();
    return true;
}

void App::toggleToolTips()
{
    ToolTipSwitch::setCaption(
        ToolTipSwitch::areOn() ? ToolTipSwitch::OnCaption() : ToolTipSwitch::OffCaption());
}

bool App::HelpHelp_Action()
{
    showHelpPage(QString());
    return true;
}

void App::showHelpPage(const QString &page)
{
    HelpPages::showHelpPage(m_window, page);
}

bool App::AppleAboutQuillory_Action()
{
    aboutWindow::showModal(m_window);
    return true;
}

bool App::EditPreferences_Action()
{
    prefsWindow prefs(*m_preferences, *m_printSetup, m_window);
    prefs.exec();
    m_recovery->setEnabled(RecoverySwitch::isOn());
    return false;
}

// The dates window is modal over the class window; while it is up the menu
// rules keep the document commands disabled, and open requests wait.
bool App::OptionsSetDates_Action()
{
    DatesWindow dates(*m_document, *m_preferences, m_window);
    datesWindowOpen = true;
    enableMenuItems();
    dates.exec();
    datesWindowOpen = false;
    enableMenuItems();
    serveOpenRequestsLater();
    return true;
}

bool App::FileExportNames_Action()
{
    return ExportNames::FileExportNames_Action(m_window, *m_document);
}

bool App::FileImportdates_Action()
{
    DateImport::importDates(m_window, *m_document);
    return true;
}

bool App::FileExportDatesIcs_Action()
{
    return DatesExport::FileExportDatesIcs_Action(m_window, *m_document);
}

bool App::FilePageSetup_Action()
{
    return m_printCommands->FilePageSetup_Action();
}

bool App::FilePrint_Action()
{
    return m_printCommands->FilePrint_Action();
}

bool App::FilePrintPreview_Action()
{
    return m_printCommands->printPreview();
}

// The several documents are read from their files: the open document and
// its window are not involved, so there is nothing to copy first.
bool App::FilePrintSeveral_Action()
{
    PrintSeveralWindow window(*m_preferences, *m_printSetup, m_window);
    window.exec();
    return true;
}

bool App::FileExportPdf_Action()
{
    return m_printCommands->exportPdf();
}

bool App::FileExportRegisterSpreadsheet_Action()
{
    return WorkbookExport::FileExportRegisterSpreadsheet_Action(m_window, *m_document);
}

bool App::FilePrintSignInSheet_Action()
{
    return m_printCommands->printSignInSheet();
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

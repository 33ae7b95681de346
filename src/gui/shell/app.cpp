#include "gui/shell/app.h"

#include "core/documents/prefsstore.h"
#include "core/documents/registerdocument.h"
#include "core/documents/safesave.h"
#include "core/model/filetypes.h"
#include "core/model/globals.h"
#include "core/names/pupilimport.h"
#include "core/names/pupilimportresult.h"
#include "core/undo/exceptionreporter.h"
#include "gui/classwindow/exportnames.h"
#include "gui/classwindow/hoverlistbox.h"
#include "gui/classwindow/inputwindow.h"
#include "gui/dates/dateimport.h"
#include "gui/dates/datesexport.h"
#include "gui/platform/dialogservice.h"
#include "gui/platform/printsetup.h"
#include "gui/shell/aboutwindow.h"
#include "gui/shell/commandrouter.h"
#include "gui/shell/helppages.h"
#include "gui/shell/menubar.h"
#include "gui/shell/prefswindow.h"
#include "gui/shell/printcommands.h"
#include "gui/shell/tooltipswitch.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QStandardPaths>

using ExceptionReporter::contain;

namespace {

App *theApp = nullptr;

const QString NewQuestion
    = QStringLiteral("Do you want to save changes to this document before creating a new one?");
const QString OpenQuestion
    = QStringLiteral("Do you want to save changes to this document before opening another one?");
const QString QuitQuestion
    = QStringLiteral("Do you want to save changes to this document before quitting?");
const QString OpenRequestQuestion = QStringLiteral(
    "Do you want to save the changes to the current document before opening another one?");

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
{
    theApp = this;
    installReporter();
}

App::~App()
{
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
    Globals::reset();
    const PrefsStore::LoadResult prefs = PrefsStore::loadThePrefs();
    if (prefs.outcome == PrefsStore::LoadOutcome::Damaged)
        m_startUpProblem = prefs.message;
    datesWindowOpen = false;
    PrintSetup::applyStoredDefault();

    m_window = new InputWindow;
    m_menuBar = new MenuBar(m_window, *m_router);
    m_window->setMenuBar(m_menuBar);
    registerHandlers();
    ToolTipSwitch::setItem(menuItem(QStringLiteral("OptionsTurnToolTipsOff")));
    ToolTipSwitch::setToggler([this] { toggleToolTips(); });
    ToolTipSwitch::setCaption(
        Globals::thePrefs.toolTipsWanted ? ToolTipSwitch::OffCaption : ToolTipSwitch::OnCaption);
    Globals::gTheDate = QDate::currentDate();
    Globals::calendarWindowIsOpen = false;

    setTitle(QStringLiteral("Untitled"));
    qApp->installEventFilter(new ShortcutWatcher(this));
    enableMenuItems();
}

void App::reportStartUpProblems()
{
    if (m_startUpProblem.isEmpty())
        return;
    reportFailure(QStringLiteral("Preferences not read"),
        QStringLiteral("Your preferences could not be read."),
        m_startUpProblem + Globals::CR2()
            + QStringLiteral("Quillory has started with its default preferences."));
    m_startUpProblem.clear();
}

InputWindow *App::inputWindow() const
{
    return m_window;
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
    window("OptionsSetDates", &InputWindow::OptionsSetDates_Action);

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
    app("FileExportNames", &App::FileExportNames_Action);
    app("FileImportdates", &App::FileImportdates_Action);
    app("FileExportDatesIcs", &App::FileExportDatesIcs_Action);
    app("FilePageSetup", &App::FilePageSetup_Action);
    app("FilePrint", &App::FilePrint_Action);
    app("FilePrintPreview", &App::FilePrintPreview_Action);
    app("FileExportPdf", &App::FileExportPdf_Action);

    // The window's own items (Save above all) go on to the application
    // once the window has declined them.
    connect(m_window, &UndoWindow::commandPassedOn, this, [this](const QString &item) {
        contain("App.MenuHandler", [&] { m_router->routeToApp(item); });
    });
    connect(m_menuBar, &MenuBar::enablingRequested, this, [this] { enableMenuItems(); });
    m_window->setMenuRulesHook([this] { applyMenuRules(); });
    m_window->setCloseHook([this] { return doQuit(); });
    m_window->setHelpHook([this](const QString &page) { showHelpPage(page); });
    m_window->setListMenuHooks([this] { importPupils(); }, [this] { FileExportNames_Action(); });
    connect(ExportNames::instance(), &ExportNames::helpRequested, this,
        [this](const QString &page) { showHelpPage(page); });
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
        reportFailure(QStringLiteral("Unexpected error"),
            QStringLiteral("Something went wrong: ") + report.message,
            QStringLiteral("Quillory is still running and your document is still open; "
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
    if (Globals::gAppNeedsSaved)
        enable("FileSave", true);
    if (datesWindowOpen) {
        for (const char *name : { "FileQuit", "FileNew", "FileOpen", "FileSave", "FileSaveAs" })
            enable(name, false);
    }
    enable("FileRevert", !Globals::gFilename.isEmpty() && Globals::gAppNeedsSaved);
    enable("HelpHelp", true);
}

bool App::doYouWantToSave(const QString &message)
{
    DialogService::Message m;
    m.title = QString();
    m.message = message;
    m.explanation = QStringLiteral("If you don't save, your changes will be lost.");
    m.icon = DialogService::Icon::Caution;
    m.buttons
        = { QStringLiteral("&Save"), QStringLiteral("&Don't Save"), QStringLiteral("&Cancel") };
    m.defaultButton = 0;
    m.cancelButton = 2;
    const int pressed = DialogService::showMessage(m_window, m);
    Globals::gAnswerToSave = pressed == 0 ? 1 : pressed == 1 ? 3 : 2;
    return Globals::gAnswerToSave == 1;
}

// True when the command may go on. A save that fails stops it as a
// cancelled one does: the changes are still only in the window.
bool App::answerSaveQuestion(const QString &message)
{
    if (!Globals::gAppNeedsSaved)
        return true;
    doYouWantToSave(message);
    switch (Globals::gAnswerToSave) {
    case 1:
        return saveDocument();
    case 3:
        return true;
    default:
        return false;
    }
}

bool App::FileNew_Action()
{
    if (!answerSaveQuestion(NewQuestion))
        return true;
    Globals::theClass = aClass();
    Globals::gFile.clear();
    Globals::gFilename.clear();
    Globals::gNumberOfPupils = 0;
    m_window->clearForNewDocument();
    setTitle(QStringLiteral("Untitled"));
    Globals::gAppNeedsSaved = false;
    Globals::gDocNeverSaved = true;
    copyDefaultDates();
    m_window->ResetUndo();
    SetGumdrop(0);
    return true;
}

// Entries 0 to 9 are the ones the windows show; entry 10 keeps the new
// record's own.
void App::copyDefaultDates()
{
    Globals::theClass.copyDatesFrom(Globals::thePrefs.pClass, 9);
}

bool App::FileOpen_Action()
{
    if (!answerSaveQuestion(OpenQuestion))
        return true;
    const QString path = DialogService::getOpenFileName(
        m_window, QStringLiteral("Open"), FileTypes::pQuilloryDocument());
    if (path.isEmpty())
        return true;
    if (doOpen(path))
        setTitle(QFileInfo(path).fileName());
    return true;
}

// The title follows the file here too: a document opened from the command
// line or the file manager is saved to that file, so it must say so.
void App::OpenDocument(const QString &path)
{
    contain("App.OpenDocument", [&] {
        m_window->show();
        m_window->raise();
        m_window->activateWindow();
        // A request to come forward only.
        if (path.isEmpty())
            return;
        if (!answerSaveQuestion(OpenRequestQuestion))
            return;
        if (doOpen(path))
            setTitle(QFileInfo(path).fileName());
    });
}

bool App::FileSave_Action()
{
    saveDocument();
    return true;
}

bool App::FileSaveAs_Action()
{
    saveAs();
    return true;
}

bool App::FileRevert_Action()
{
    DialogService::Message m;
    m.message = QStringLiteral("Really throw away all the changes you have made?");
    m.explanation = QStringLiteral("This action will revert to the last saved version of the "
                                   "current file and result in all changes made since it was "
                                   "last saved being lost");
    m.icon = DialogService::Icon::Caution;
    m.buttons = { QStringLiteral("&Revert"), QStringLiteral("&Don't do it") };
    m.defaultButton = 1;
    m.cancelButton = 1;
    if (DialogService::showMessage(m_window, m) == 0)
        doOpen(Globals::gFile);
    return true;
}

bool App::FileQuit_Action()
{
    m_window->close();
    return true;
}

bool App::doQuit()
{
    return !answerSaveQuestion(QuitQuestion);
}

bool App::save()
{
    if (!writeDocument(Globals::gFile))
        return false;
    setTitle(QFileInfo(Globals::gFile).fileName());
    return true;
}

// Save: a document without a file yet asks for one.
bool App::saveDocument()
{
    return Globals::gDocNeverSaved ? saveAs() : save();
}

bool App::saveAs()
{
    const QString suggested = Globals::gDocNeverSaved
        ? QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
              .filePath(QStringLiteral("Untitled"))
        : Globals::gFile;
    QString path = DialogService::getSaveFileName(
        m_window, QStringLiteral("Save As"), suggested, FileTypes::pQuilloryDocument());
    if (path.isEmpty())
        return false;
    const QString extension = FileTypes::pQuilloryDocument().extension;
    if (!path.endsWith(extension, Qt::CaseInsensitive)) {
        // The extension goes on before writing, so the question is about the
        // file that will really be replaced.
        path += extension;
        if (QFileInfo::exists(path)
            && !DialogService::confirmReplace(m_window, path, QStringLiteral("this document")))
            return false;
    }
    if (!writeDocument(path))
        return false;
    Globals::gFile = path;
    Globals::gFilename = QFileInfo(path).fileName();
    setTitle(Globals::gFilename);
    return true;
}

// The flags and the mark are cleared only once the new file is in place; a
// failed write is reported and leaves the document marked as changed.
bool App::writeDocument(const QString &path)
{
    QString error;
    const bool written = SafeSave::save(
        path, [this](QIODevice *device) { return saveTheFile(device); }, &error);
    if (!written) {
        reportFailure(QStringLiteral("Not saved"),
            QStringLiteral("The document could not be saved as “%1”.")
                .arg(QDir::toNativeSeparators(path)),
            error + Globals::CR2()
                + QStringLiteral("Your changes are still open in Quillory. Try saving "
                                 "to another folder with Save As."));
        SetGumdrop(1);
        return false;
    }
    Globals::gAppNeedsSaved = false;
    Globals::gDocNeverSaved = false;
    m_window->SaveChanges();
    SetGumdrop(0);
    return true;
}

bool App::saveTheFile(QIODevice *device)
{
    m_window->fillTheClass();
    return RegisterDocument::write(Globals::theClass, device);
}

bool App::doOpen(const QString &path)
{
    const ReadResult result = RegisterDocument::readFile(path, Globals::theClass);
    if (!result.ok) {
        reportFailure(QStringLiteral("Not opened"),
            QStringLiteral("The document could not be opened."), result.error);
        return false;
    }
    Globals::gNumberOfPupils = Globals::theClass.pupilCount();
    m_window->fillListBox();
    Globals::gFile = QFileInfo(path).absoluteFilePath();
    Globals::gFilename = QFileInfo(path).fileName();
    Globals::gAppNeedsSaved = false;
    Globals::gDocNeverSaved = false;
    // Edits of the document that was open before cannot be undone in this one.
    m_window->ResetUndo();
    SetGumdrop(0);
    m_window->updateNumberOfStudents();
    m_window->clearListBox->setText(QStringLiteral("Clear List"));
    m_window->clearListBox->setEnabled(true);
    if (result.unreadableDates > 0) {
        DialogService::tell(m_window, DialogService::Icon::Note,
            QStringLiteral("Some dates replaced"),
            QStringLiteral("Some dates in “%1” could not be read.").arg(Globals::gFilename),
            QStringLiteral("%1 date(s) took the date before them instead. Check the session, "
                           "holiday and event dates with Options > Set Dates.")
                .arg(result.unreadableDates));
    }
    return true;
}

void App::reportFailure(const QString &title, const QString &message, const QString &explanation)
{
    DialogService::tell(m_window, DialogService::Icon::Caution, title, message, explanation);
}

void App::setTitle(const QString &title)
{
    m_window->setWindowTitle(title + QStringLiteral("[*]"));
}

bool App::OptionsTurnToolTipsOff_Action()
{
    toggleToolTips();
    return true;
}

void App::toggleToolTips()
{
    const bool wereOn = ToolTipSwitch::areOn();
    m_window->applyToolTips(!wereOn);
    ToolTipSwitch::setCaption(wereOn ? ToolTipSwitch::OnCaption : ToolTipSwitch::OffCaption);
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
    prefsWindow prefs(m_window);
    connect(&prefs, &prefsWindow::helpRequested, this,
        [this](const QString &page) { showHelpPage(page); });
    prefs.exec();
    return false;
}

bool App::FileExportNames_Action()
{
    m_window->fillTheClass();
    return ExportNames::FileExportNames_Action(m_window);
}

bool App::FileImportdates_Action()
{
    if (DateImport::importDates(m_window) == DateImport::Result::Calendar) {
        Globals::gAppNeedsSaved = true;
        App::SetGumdrop(1);
    }
    return true;
}

bool App::FileExportDatesIcs_Action()
{
    return DatesExport::FileExportDatesIcs_Action(m_window);
}

bool App::FilePageSetup_Action()
{
    return PrintCommands::FilePageSetup_Action(m_window);
}

bool App::FilePrint_Action()
{
    m_window->fillTheClass();
    return PrintCommands::FilePrint_Action(m_window);
}

bool App::FilePrintPreview_Action()
{
    m_window->fillTheClass();
    return PrintCommands::printPreview(m_window);
}

bool App::FileExportPdf_Action()
{
    m_window->fillTheClass();
    return PrintCommands::exportPdf(m_window);
}

// Pupils from a class list: every name passes the typing rules, and the
// teacher is told once what was added and which lines were not.
void App::importPupils()
{
    const FileType classList { QStringLiteral("Class List"), QStringLiteral(".txt *.csv"),
        QString(), QString() };
    const QString path
        = DialogService::getOpenFileName(m_window, QStringLiteral("Import"), classList);
    if (path.isEmpty())
        return;
    const bool keepCase = QGuiApplication::keyboardModifiers() & Qt::AltModifier;
    const PupilImportResult result = PupilImport::fromFile(path, m_window->fullNames(), keepCase);
    const QString file = QFileInfo(path).fileName();
    if (result.refusedWholeFile()) {
        reportFailure(QStringLiteral("Not imported"),
            QStringLiteral("No pupils were imported from “%1”.").arg(file), result.fileError);
        return;
    }
    m_window->addImportedPupils(result.pupils);
    reportImport(file, int(result.pupils.size()), result);
}

void App::reportImport(const QString &file, int added, const PupilImportResult &result)
{
    QStringList lines;
    for (const RefusedLine &line : result.refused)
        lines.append(
            QStringLiteral("Line %1: %2 (%3)").arg(line.lineNumber).arg(line.text, line.reason));
    DialogService::tell(m_window, DialogService::Icon::Note, QStringLiteral("Import"),
        added == 1 ? QStringLiteral("1 pupil was added from “%1”.").arg(file)
                   : QStringLiteral("%1 pupils were added from “%2”.").arg(added).arg(file),
        lines.isEmpty() ? QStringLiteral("Every line of the file was added.")
                        : QStringLiteral("These lines were not added:") + Globals::CR()
                + lines.join(Globals::CR()));
}

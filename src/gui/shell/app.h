#pragma once

#include <QObject>
#include <QString>

#include <memory>

class CommandRouter;
class InputWindow;
class MenuBar;
class QAction;
class QIODevice;
struct PupilImportResult;

// The application object: start-up, the menu bar and the commands that no
// window handles (the document commands above all). There is one App in a
// run; the class window is made once and kept until the run ends.
class App : public QObject {
    Q_OBJECT

public:
    App();
    ~App() override;

    static App *instance();

    // The shared state, the preferences, the menu bar and the class window,
    // in that order. The window is made but not shown.
    void startUp();
    // Tells the teacher once, after the window shows, what went wrong while
    // the preferences were read.
    void reportStartUpProblems();

    InputWindow *inputWindow() const;
    MenuBar *menuBar() const;
    QAction *menuItem(const QString &name) const;
    CommandRouter &router() const;

    bool datesWindowOpen = false;

    // Sets (1) or clears (0) the class window's modified mark.
    static void SetGumdrop(int n);

    // Brings every menu item's enabled state up to date.
    void enableMenuItems();

    bool FileNew_Action();
    bool FileOpen_Action();
    bool FileSave_Action();
    bool FileSaveAs_Action();
    bool FileRevert_Action();
    bool FileQuit_Action();
    bool OptionsTurnToolTipsOff_Action();
    bool HelpHelp_Action();
    bool AppleAboutQuillory_Action();
    bool EditPreferences_Action();
    bool FileExportNames_Action();
    bool FileImportdates_Action();
    bool FileExportDatesIcs_Action();
    bool FilePageSetup_Action();
    bool FilePrint_Action();
    bool FilePrintPreview_Action();
    bool FileExportPdf_Action();

    // The operating system's request to open a document.
    void OpenDocument(const QString &path);

    bool doYouWantToSave(const QString &message);
    // Each is true when the document is now safely in its file.
    bool save();
    bool saveAs();
    // save, or saveAs while the document has no file.
    bool saveDocument();
    // True refuses the close.
    bool doQuit();

    bool saveTheFile(QIODevice *device);
    // False when the file could not be read; the open document is then as
    // it was.
    bool doOpen(const QString &path);

    void showHelpPage(const QString &page);
    void toggleToolTips();
    // The Import item of the pupil list's context menu.
    void importPupils();

private:
    void registerHandlers();
    void installReporter();
    void applyMenuRules();
    void updateShortcutStates();
    bool answerSaveQuestion(const QString &message);
    bool writeDocument(const QString &path);
    void reportFailure(const QString &title, const QString &message, const QString &explanation);
    void setTitle(const QString &title);
    void copyDefaultDates();
    void reportImport(const QString &file, int added, const PupilImportResult &result);

    std::unique_ptr<CommandRouter> m_router;
    InputWindow *m_window = nullptr;
    MenuBar *m_menuBar = nullptr;
    QString m_startUpProblem;
    bool m_reporting = false;
};

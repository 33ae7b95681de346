#pragma once

#include <QObject>
#include <QString>

#include <memory>

class AppSettings;
class ClassDocument;
class CommandRouter;
class DocumentCommands;
class InputWindow;
class MenuBar;
class OpenRequests;
class Preferences;
class PrintCommands;
class PrintSetup;
class QAction;
class QIODevice;
class RecoveryOffer;
class RecoveryScheduler;
class RecentFiles;
class ToolTipSwitch;

// The application object: start-up, the menu bar and the commands that no
// window handles (the document commands above all). There is one App in a
// run; the class window is made once and kept until the run ends. The
// settings are the run's, made before the App; every window that reads or
// writes a setting is handed them.
class App : public QObject {
    Q_OBJECT

public:
    explicit App(AppSettings &settings);
    ~App() override;

    // The shared state, the preferences, the menu bar and the class window,
    // in that order. The window is made but not shown.
    void startUp();
    // Tells the teacher once, after the window shows, what went wrong while
    // the preferences were read.
    void reportStartUpProblems();
    // Offers the recovery copies that earlier runs left, once the window
    // shows. Copies of openingNext wait for its opening, which offers them.
    void offerRecoveryCopies(const QString &openingNext = QString());
    RecoveryScheduler &recovery() const;

    InputWindow *inputWindow() const;
    // The open document; there is one from start-up to the end of the run.
    ClassDocument &document() const;
    // The user's preferences and the run's page setup.
    Preferences &preferences() const;
    PrintSetup &printSetup() const;
    MenuBar *menuBar() const;
    QAction *menuItem(const QString &name) const;
    CommandRouter &router() const;

    bool datesWindowOpen = false;

    // Brings every menu item's enabled state up to date.
    void enableMenuItems();

    // The operating system's request to open a document. Requests wait
    // while a modal window or a question is up, and are served one at a
    // time once the class window is free again.
    void OpenDocument(const QString &path);
    int pendingOpenRequests() const;

    // File > Open Recent's documents.
    RecentFiles &recentFiles() const;
    void openRecent(const QString &path);
    // True refuses the close.
    bool doQuit();

    void showHelpPage(const QString &page);
    // The Import item of the pupil list's context menu.
    void importPupils();
    void importPupilsFrom(const QString &path);

private:
    void registerHandlers();
    void registerDocumentCommands();
    void registerPrintCommands();
    void registerWindows();
    void startRecovery();
    void followSettings(const QString &key);
    void tellRecoveryFailed(const QString &folder, const QString &reason);
    void installReporter();
    void applyMenuRules();
    void connectWindow();
    void connectDrops();
    void showModified(bool modified);
    void showTitle();
    void reportFailure(const QString &title, const QString &message, const QString &explanation);
    bool isBusy() const;
    void editPreferences();
    void setDates();
    void printSeveral();

    AppSettings &m_settings;
    std::unique_ptr<CommandRouter> m_router;
    std::unique_ptr<RecentFiles> m_recent;
    std::unique_ptr<OpenRequests> m_openRequests;
    std::unique_ptr<ToolTipSwitch> m_toolTips;
    std::unique_ptr<Preferences> m_preferences;
    std::unique_ptr<PrintSetup> m_printSetup;
    std::unique_ptr<ClassDocument> m_document;
    std::unique_ptr<DocumentCommands> m_commands;
    std::unique_ptr<PrintCommands> m_printCommands;
    std::unique_ptr<RecoveryScheduler> m_recovery;
    std::unique_ptr<RecoveryOffer> m_recoveryOffer;
    InputWindow *m_window = nullptr;
    MenuBar *m_menuBar = nullptr;
    QString m_startUpProblem;
    int m_unreadablePrefsDates = 0;
    bool m_reporting = false;
};

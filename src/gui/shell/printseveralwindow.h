#pragma once

#include <QDialog>
#include <QStringList>

#include <functional>

class AppSettings;
class ClassesPrintRun;
class Preferences;
class PrintSetup;
class QListWidget;
class QPushButton;

// File > Print Several Classes: a list of register documents, kept from one
// run to the next, printed as one job (or one PDF, or one PDF for each class
// in a folder), each class from a new sheet and in the list's order, on the
// page setup of the run. Documents that cannot be printed are named
// together once the others are done. The open document is never touched.
// While a run of several classes goes, a progress window says which class
// it is at, and its Cancel stops the run between two classes.
class PrintSeveralWindow : public QDialog {
    Q_OBJECT

public:
    static inline const QString helpPage = QStringLiteral("print_several.htm");
    // The run prints on setup's paper with the working areas of preferences;
    // the list of documents is remembered in settings.
    PrintSeveralWindow(const Preferences &preferences, PrintSetup &setup, AppSettings &settings,
        QWidget *parent = nullptr);

    QStringList documents() const;
    // Adds the documents not yet listed, after the others, and selects them.
    void addDocuments(const QStringList &paths);

    QListWidget *documentList = nullptr;
    QPushButton *addButton = nullptr;
    QPushButton *removeButton = nullptr;
    QPushButton *moveUpButton = nullptr;
    QPushButton *moveDownButton = nullptr;
    QPushButton *previewButton = nullptr;
    QPushButton *exportPdfButton = nullptr;
    QPushButton *exportFolderButton = nullptr;
    QPushButton *printButton = nullptr;
    QPushButton *closeButton = nullptr;
    QPushButton *helpButton = nullptr;

    // True while a print or export runs: every command of the window waits.
    bool isRunning() const { return m_running; }

    // The window stays while a run goes, whatever asks it to close.
    void done(int result) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    QWidget *buildListButtons();
    QWidget *buildRunButtons();
    void connectControls();
    void updateButtons();
    void remember() const;

    void addButton_Action();
    void removeButton_Action();
    void move(int step);
    void printButton_Action();
    void previewButton_Action();
    void exportPdfButton_Action();
    void exportFolderButton_Action();

    bool dropDocuments(QEvent *event);
    // False, after saying why, when no class of the run can be printed.
    bool hasSheets(ClassesPrintRun &run, const QString &what);
    void tellProblems(const ClassesPrintRun &run, const QStringList &notWritten = {});
    QString suggestedFolder() const;
    bool mayReplaceAll(const QString &folder, const QStringList &names);
    ClassesPrintRun readRun() const;
    // Runs draw, which draws run, under a progress window; false when the
    // teacher cancelled it. reached is the number of classes done by then.
    bool withProgress(
        ClassesPrintRun &run, const QString &what, const std::function<void()> &draw, int *reached);
    void tellCancelled(const QString &what, const QString &explanation);

    const Preferences &m_preferences;
    PrintSetup &m_setup;
    AppSettings &m_settings;
    bool m_running = false;
};

#pragma once

#include "gui/undo/undowindow.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

class ClassDocument;
class HoverListbox;
class Preferences;
class PupilEntry;
class PupilListCommands;
class QCheckBox;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QTimer;
class SelectAllField;
class pupil;

// The one document window: the class name, the weekdays the class is seen
// and the pupil list, with the fields through which pupils are typed in.
// The window is a view of the document: every control shows it and writes
// through its operations, and the window follows the document's signals,
// whoever changed it. Typing pupils in is PupilEntry's; the list and its
// commands are PupilListCommands'; the window lays them out beside the
// class name, the weekdays and the pupil count.
class InputWindow : public UndoWindow {
    Q_OBJECT

public:
    // The form-year tools read their rule from preferences.
    InputWindow(ClassDocument &document, const Preferences &preferences, QWidget *parent = nullptr);
    ~InputWindow() override;

    PupilEntry &entry() const { return *m_entry; }
    PupilListCommands &listCommands() const { return *m_list; }

    // The controls, under the names their tests and the menu bar know.
    HoverListbox *ListBox1 = nullptr;
    QGroupBox *GroupBox3 = nullptr;
    QLabel *StaticText3 = nullptr;
    SelectAllField *className = nullptr;
    QGroupBox *GroupBox1 = nullptr;
    std::array<QCheckBox *, 5> daySeen {};
    QGroupBox *GroupBox2 = nullptr;
    QLabel *StaticText1 = nullptr;
    SelectAllField *nameEditField = nullptr;
    QLabel *StaticText2 = nullptr;
    SelectAllField *regClass = nullptr;
    QCheckBox *formAllSameBtn = nullptr;
    QLabel *StaticText4 = nullptr;
    QLabel *numberOfStudentsinTheList = nullptr;
    QPushButton *clearListBox = nullptr;
    QCheckBox *CheckBox1 = nullptr;
    QTimer *Timer1 = nullptr;
    QMenu *FormClassEditFieldContextMenu = nullptr;
    QMenu *ListBox1ContextMenu = nullptr;

    // Menu commands the window answers.
    bool OptionsIncreaseFormyear_Action();
    bool OptionsDecreaseFormYear_Action();

    // Adds pupils read from a file as one step that Undo takes back whole.
    void addImportedPupils(const QList<pupil> &pupils);
    // Forenames, a space and surname of every pupil.
    QStringList fullNames() const;

    // Gives the controls their tool tips.
    void giveToolTips();
    // Runs when the window's menu rules have run, for the application's.
    void setMenuRulesHook(std::function<void()> hook);
    // Answers a close request: true keeps the window open.
    void setCloseHook(std::function<bool()> hook);

    QString ClassName() const override;
    // Save is the document's: it is passed on, and the history's saved
    // point moves only once the file is written.
    bool FileSave_Action() override;

Q_SIGNALS:
    // The Import and Export items of the list's context menu.
    void importRequested();
    void exportRequested();

protected:
    bool onCancelClose() override;
    void onEnableMenuItems() override;
    void showEvent(QShowEvent *event) override;

private:
    void buildControls();
    QWidget *buildDetailsColumn();
    QGroupBox *buildClassDetails();
    QGroupBox *buildDays();
    void takeComponentControls();
    void nameControls();
    void connectControls();
    void followDocument();

    void showClassName();
    void showDays();
    void showDocument();
    void updateNumberOfStudents();

    ClassDocument &m_document;
    PupilEntry *m_entry = nullptr;
    PupilListCommands *m_list = nullptr;
    std::function<bool()> m_closeHook;
    std::function<void()> m_menuRulesHook;
    bool m_opened = false;
};

#pragma once

#include "gui/undo/undowindow.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>

class ClassDocument;
class Preferences;
class aClass;
class HoverListbox;
class pupil;
class QCheckBox;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QTimer;
class SelectAllField;

// The one document window: the class name, the weekdays the class is seen
// and the pupil list, with the fields through which pupils are typed in.
// The list is the working copy of the class's pupils; fillTheClass copies
// it into the document and fillListBox shows the document's record again.
class InputWindow : public UndoWindow {
    Q_OBJECT

public:
    // The form-year tools read their rule from preferences.
    InputWindow(ClassDocument &document, const Preferences &preferences, QWidget *parent = nullptr);
    ~InputWindow() override;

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

    // The clear buffer: one line per row, columns separated by tabs.
    QString deletedListBoxContents;
    int deletedListBoxCount = 0;
    bool formClassTheSame = false;

    void fillListBox();
    void fillTheClass();
    // The document as the teacher sees it: the record with the list's
    // pupils and the class name field, leaving the record as it is.
    aClass recordAsShown() const;
    void updateNumberOfStudents();
    void sortTheList();
    bool sortRows();
    bool handleKeyDown(const QString &key);
    void tryToAddNameToList();

    void fillListBoxBuffer();
    void restoreListBoxFromBuffer();
    void clearListBox_Action();

    void formAllSameBtn_Action();
    bool regClass_MouseDown(int x, int y);
    void FormClassEditFieldContextMenu_Action(const QString &row);

    bool OptionsIncreaseFormyear_Action();
    bool OptionsDecreaseFormYear_Action();

    // Gives the controls their tool tips.
    void giveToolTips();
    // Shows the document's record as the document just opened: its pupils,
    // its days and its name, with an empty clear buffer.
    void showDocument();
    // As showDocument, for a new document: the typing fields are emptied
    // and the form class unlocked as well.
    void showNewDocument();
    // Runs when the window's menu rules have run, for the application's.
    void setMenuRulesHook(std::function<void()> hook);
    // Answers a close request: true keeps the window open.
    void setCloseHook(std::function<bool()> hook);

    // Adds pupils read from a file as one step that Undo takes back whole.
    void addImportedPupils(const QList<pupil> &pupils);

    // Forenames, a space and surname of a row, and of every row.
    QString fullName(int row) const;
    QStringList fullNames() const;

    // The list's rows as the clear buffer writes them.
    QStringList rowTexts() const;

    // UndoStackOwner: the document state follows every step of the stack.
    void SetAquaChangeFlag() override;
    // False for the edits that only prepare a pupil's entry (the student
    // name and form class fields): they can be undone, but they are not
    // saved, so they do not change the document.
    bool isDocumentEdit(const UndoableAction &edit) const;

    QString ClassName() const override;
    void Undo(const std::shared_ptr<UndoableAction> &action) override;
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
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void buildControls();
    QWidget *buildListColumn();
    QWidget *buildDetailsColumn();
    QGroupBox *buildClassDetails();
    QGroupBox *buildDays();
    QGroupBox *buildStudentDetails();
    void nameControls();
    void connectControls();
    void connectRecording(SelectAllField *field, const QString &menuText);
    void listBoxModified(const std::shared_ptr<UndoableAction> &action);

    bool nameHasFandS(const QString &text);
    bool nameIsUnique(const QString &text);
    void refuse(const QString &title, const QString &message, const QString &explanation);
    void addPupilRow(const QString &forenames, const QString &surname, const QString &form);

    void daySeen_Action(int index);
    void CheckBox1_Action();
    void Timer1_Action();
    void ListBox1_KeyDown(int key, Qt::KeyboardModifiers modifiers);
    void ListBox1_DoubleClick();
    void takeRowBack(int row, bool replaceFormClass);
    void removeSelectedRows();
    bool changeFormYears(int step);
    void markModified();
    void showListMenu(const QPoint &pos);
    static bool isMenuKey(int key, Qt::KeyboardModifiers modifiers);
    QPoint listMenuPlace() const;

    bool handleRegClassEvent(QEvent *event);
    void appendRows(const QStringList &rows);
    void removeRows(const QStringList &rows);
    void listChangedAsAWhole();

    void discardHistory();
    void setDaysFromTheClass();
    QList<pupil> listedPupils() const;

    ClassDocument &m_document;
    const Preferences &m_preferences;
    std::function<bool()> m_closeHook;
    std::function<void()> m_menuRulesHook;
    bool m_opened = false;
};

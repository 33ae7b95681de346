#pragma once

#include <QObject>
#include <QString>

class ClassDocument;
class Preferences;
class QCheckBox;
class QEvent;
class QGroupBox;
class QLabel;
class QMenu;
class QWidget;
class SelectAllField;

// Typing pupils into the class: the student name and form class fields,
// adding the typed name to the document by the name rules, taking a pupil
// back into the fields for editing, and the form-class tools (one form
// class for every pupil, the form field's own menu, moving every form
// class a year up or down).
//
// What is typed here only prepares an entry: the fields' edits can be
// undone, but they change nothing a saved file holds.
class PupilEntry : public QObject {
    Q_OBJECT

public:
    // window is where the fields live and where refusals are shown.
    PupilEntry(ClassDocument &document, const Preferences &preferences, QWidget *window);

    // The "Student details" group with its fields, made once.
    QGroupBox *build(QWidget *parent);
    void nameControls();
    void giveToolTips();

    QGroupBox *GroupBox2 = nullptr;
    QLabel *StaticText1 = nullptr;
    SelectAllField *nameEditField = nullptr;
    QLabel *StaticText2 = nullptr;
    SelectAllField *regClass = nullptr;
    QCheckBox *formAllSameBtn = nullptr;
    QMenu *FormClassEditFieldContextMenu = nullptr;
    // One form class is locked for every pupil added.
    bool formClassTheSame = false;

    bool handleKeyDown(const QString &key);
    void tryToAddNameToList();
    // The pupil of row goes back into the fields for editing and leaves the
    // list; with a name already typed, only once the teacher agrees.
    void takeBackRow(int row);

    bool OptionsIncreaseFormyear_Action();
    bool OptionsDecreaseFormYear_Action();

    // A new document: empty fields and an unlocked form class.
    void clearForNewDocument();
    // Back to a fresh window's state.
    void opened();

    bool eventFilter(QObject *watched, QEvent *event) override;

Q_SIGNALS:
    // A typed pupil joined the list.
    void pupilAdded();

private:
    void connectControls();
    void record(SelectAllField *field, const QString &menuText);
    bool nameHasFandS(const QString &text);
    bool nameIsUnique(const QString &text);
    void refuse(const QString &title, const QString &message, const QString &explanation);
    void takeRowBack(int row, bool replaceFormClass);
    void formAllSameBtn_Action();
    bool regClass_MouseDown(int x, int y);
    bool handleRegClassEvent(QEvent *event);
    void FormClassEditFieldContextMenu_Action(const QString &row);
    bool changeFormYears(int step);

    ClassDocument &m_document;
    const Preferences &m_preferences;
    QWidget *m_window;
};

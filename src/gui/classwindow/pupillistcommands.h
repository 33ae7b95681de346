#pragma once

#include "core/undo/undoprovider.h"

#include <QList>
#include <QObject>
#include <QPoint>
#include <QStringList>

#include <memory>

class ClassDocument;
class HoverListbox;
class PupilEntry;
class PupilListModel;
class QCheckBox;
class QMenu;
class QPushButton;
class QTimer;
class QWidget;
class UndoableAction;
class pupil;

// The pupil list and its commands: the list itself, a view of the
// document's pupils; sorting from its headings; Clear List and Undo Clear;
// deleting rows with the keyboard; taking a row back into the entry fields;
// imports as one undoable step; the list's context menu and grid.
//
// The list's own edits are recorded on the document's history, and so is
// an import, which this object takes back itself.
class PupilListCommands : public QObject, public UndoProvider {
    Q_OBJECT

public:
    PupilListCommands(ClassDocument &document, PupilEntry &entry, QWidget *window);
    ~PupilListCommands() override;

    // The column with the list, the grid box and the Clear button, made once.
    QWidget *build(QWidget *parent);
    void nameControls();
    void giveToolTips();

    HoverListbox *ListBox1 = nullptr;
    QCheckBox *CheckBox1 = nullptr;
    QPushButton *clearListBox = nullptr;
    QTimer *Timer1 = nullptr;
    QMenu *ListBox1ContextMenu = nullptr;

    void sortTheList();
    void clearListBox_Action();
    // Adds pupils read from a file as one step that Undo takes back whole.
    void addImportedPupils(const QList<pupil> &pupils);

    // The list's rows as the clear buffer writes them.
    QStringList rowTexts() const;
    // Forenames, a space and surname of every row.
    QStringList fullNames() const;

    // The document now shown is another: the Clear button starts afresh.
    void documentShown();
    // A typed pupil joined the list: the cleared pupils can no longer come
    // back.
    void pupilAdded();

    bool eventFilter(QObject *watched, QEvent *event) override;

    // UndoProvider, for imports.
    void Undo(const std::shared_ptr<UndoableAction> &action) override;
    void FireModifiedEvent(
        const std::shared_ptr<UndoableAction> &action, const QString &menuText) override;
    void EndCurrentAction() override;
    QString ClassName() const override;

Q_SIGNALS:
    // The Import and Export items of the list's context menu.
    void importRequested();
    void exportRequested();

private:
    void connectControls();
    void listBoxModified(const std::shared_ptr<UndoableAction> &action);
    void ListBox1_KeyDown(int key, Qt::KeyboardModifiers modifiers);
    void removeSelectedRows();
    void ListBox1_DoubleClick();
    void CheckBox1_Action();
    void Timer1_Action();
    void showListMenu(const QPoint &pos);
    static bool isMenuKey(int key, Qt::KeyboardModifiers modifiers);
    QPoint listMenuPlace() const;
    void recordImport(bool adds, const QList<pupil> &pupils);

    ClassDocument &m_document;
    PupilEntry &m_entry;
    QWidget *m_window;
    PupilListModel *m_model = nullptr;
};

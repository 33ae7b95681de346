#pragma once

#include "core/undo/undoprovider.h"
#include "core/undo/undoproviderref.h"
#include "core/undo/undostackowner.h"

#include <QMainWindow>

#include <memory>

class QAction;
class QCloseEvent;
class QKeySequence;
class UndoStack;
class UndoableAction;

// A document window whose edits can be undone. It owns the undo stack,
// answers Undo and Redo and keeps those items enabled from the stack, and
// answers Close. Save is passed on: whether the document has changed, and
// when it was saved, is the document's business, not the history's, so the
// window neither moves the stack's saved point nor shows a modified mark.
//
// The window records nothing itself: a subclass handles its controls'
// Modified signals, and onModified for radio buttons placed on the window,
// by calling uMgr->Record. The window's own events reach the subclass as
// the virtual hooks below, since CancelClose has to answer.
class UndoWindow : public QMainWindow, public UndoProvider, public UndoStackOwner
{
    Q_OBJECT

public:
    // A window with a history of its own; limit 0 or less keeps all of it.
    explicit UndoWindow(int limit = 0, QWidget *parent = nullptr);
    // A window that shows a history kept elsewhere, such as its document's;
    // whoever keeps it tells the window of its changes.
    explicit UndoWindow(UndoStack &history, QWidget *parent = nullptr);
    ~UndoWindow() override;

    // The menu items the window answers; their object names are the item
    // names, so the menu bar can find and place them.
    QAction *EditUndo() const { return m_editUndo; }
    QAction *EditRedo() const { return m_editRedo; }
    QAction *FileSave() const { return m_fileSave; }
    QAction *FileClose() const { return m_fileClose; }

    UndoStack &undoStack() const { return *uMgr; }

    // Menu command handlers. False lets the command go on to the next
    // handler (see commandPassedOn).
    virtual bool EditUndo_Action();
    virtual bool EditRedo_Action();
    virtual bool FileClose_Action();
    virtual bool FileSave_Action();

    // Enables Undo and Redo from the stack, then runs onEnableMenuItems.
    void EnableMenuItems();

    // Empties the history. Whoever owns the document's state is told first
    // (DocumentState::historyAboutToBeDiscarded).
    void ResetUndo();
    void SetUndoLimit(int limit);

    // UndoStackOwner: the stack recorded, undid or redid; nothing to show
    // here, a subclass may pass it on.
    void SetAquaChangeFlag() override;
    void setUndoMenuItem(const QString &caption, bool enabled) override;
    void setRedoMenuItem(const QString &caption, bool enabled) override;
    void refreshMenuItems() override;

    // UndoProvider, for radio buttons placed directly on the window.
    void Undo(const std::shared_ptr<UndoableAction> &action) override;
    void FireModifiedEvent(const std::shared_ptr<UndoableAction> &action,
                           const QString &menuText) override;
    void EndCurrentAction() override;
    QString ClassName() const override;

Q_SIGNALS:
    // A handler declined the command named itemName; the application's own
    // handler (File > Save writes the document) takes it from here.
    void commandPassedOn(const QString &itemName);

protected:
    // True keeps the window open.
    virtual bool onCancelClose();
    // The window is closing; the Undo and Redo captions are already reset.
    virtual void onClose();
    // After the base rules, so a subclass may enable Save by its own rules.
    virtual void onEnableMenuItems();
    // A change of the selected radio button, to be recorded on uMgr.
    virtual void onModified(const std::shared_ptr<UndoableAction> &action);

    void closeEvent(QCloseEvent *event) override;

private:
    // Declared before uMgr, which may point into it.
    std::unique_ptr<UndoStack> m_ownHistory;

protected:
    // The history shown: the window's own, or one kept elsewhere.
    UndoStack *const uMgr;

private:
    void buildMenuItems();
    QAction *addMenuItem(const QString &name, const QString &caption, const QKeySequence &keys,
                         bool (UndoWindow::*handler)());
    bool CancelClose(bool appQuitting);
    void Close();

    QAction *m_editUndo = nullptr;
    QAction *m_editRedo = nullptr;
    QAction *m_fileSave = nullptr;
    QAction *m_fileClose = nullptr;
    // The radio button last seen selected; none at first.
    UndoProviderRef oldButton;
};

#include "gui/undo/undowindow.h"

#include "core/undo/changeaction.h"
#include "core/undo/exceptionreporter.h"
#include "core/undo/runtimeexceptionplus.h"
#include "core/undo/undostack.h"
#include "gui/undo/undoableradiobutton.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>

using RuntimeExceptionPlus::guard;

UndoWindow::UndoWindow(int limit, QWidget *parent)
    : QMainWindow(parent)
    , m_ownHistory(std::make_unique<UndoStack>(this, limit))
    , uMgr(m_ownHistory.get())
{
    buildMenuItems();
}

UndoWindow::UndoWindow(UndoStack &history, QWidget *parent)
    : QMainWindow(parent)
    , uMgr(&history)
{
    buildMenuItems();
}

void UndoWindow::buildMenuItems()
{
    guard("UndoWindow.UndoWindow", [&] {
        setWindowTitle(QStringLiteral("[*]"));
        m_editUndo = addMenuItem(QStringLiteral("EditUndo"), tr("&Undo"),
            QKeySequence(Qt::CTRL | Qt::Key_Z), &UndoWindow::EditUndo_Action);
        m_editRedo = addMenuItem(QStringLiteral("EditRedo"), tr("&Redo"),
            QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), &UndoWindow::EditRedo_Action);
        m_fileClose
            = addMenuItem(QStringLiteral("FileClose"), tr("&Close", "menu item: close the window"),
                QKeySequence(Qt::CTRL | Qt::Key_W), &UndoWindow::FileClose_Action);
        m_fileSave = addMenuItem(QStringLiteral("FileSave"), tr("&Save"),
            QKeySequence(Qt::CTRL | Qt::Key_S), &UndoWindow::FileSave_Action);
        EnableMenuItems();
    });
}

UndoWindow::~UndoWindow() = default;

bool UndoWindow::EditUndo_Action()
{
    return guard("UndoWindow.EditUndo", [&] {
        uMgr->Undo();
        return false;
    });
}

bool UndoWindow::EditRedo_Action()
{
    return guard("UndoWindow.EditRedo", [&] {
        uMgr->Redo();
        return false;
    });
}

bool UndoWindow::FileClose_Action()
{
    return guard("UndoWindow.FileClose", [&] {
        close();
        return false;
    });
}

// Declines, so that the application's own Save handler writes the
// document; the saved point moves once the file is really written.
bool UndoWindow::FileSave_Action()
{
    return guard("UndoWindow.FileSave", [&] { return false; });
}

// Save is the document's: the application enables it by its own rules.
void UndoWindow::EnableMenuItems()
{
    guard("UndoWindow.EnableMenuItems", [&] {
        m_editUndo->setEnabled(uMgr->HasUndo());
        m_editRedo->setEnabled(uMgr->HasRedo());
        onEnableMenuItems();
    });
}

// Qt keeps the items' enabled states rather than asking before each menu
// is shown, so they are brought up to date with the emptied history.
void UndoWindow::ResetUndo()
{
    guard("UndoWindow.ResetUndo", [&] {
        uMgr->Reset();
        EnableMenuItems();
    });
}

void UndoWindow::SetUndoLimit(int limit)
{
    guard("UndoWindow.setUndoLimit", [&] { uMgr->SetUndoLimit(limit); });
}

void UndoWindow::SetAquaChangeFlag()
{
}

void UndoWindow::setUndoMenuItem(const QString &caption, bool enabled)
{
    m_editUndo->setText(caption);
    m_editUndo->setEnabled(enabled);
}

void UndoWindow::setRedoMenuItem(const QString &caption, bool enabled)
{
    m_editRedo->setText(caption);
    m_editRedo->setEnabled(enabled);
}

void UndoWindow::refreshMenuItems()
{
    EnableMenuItems();
}

// Selecting the earlier button runs its own click handling, which reports
// the change first; the report below then finds nothing new. With no
// earlier button, the report below is the only one.
void UndoWindow::Undo(const std::shared_ptr<UndoableAction> &action)
{
    guard("UndoWindow.Undo", [&] {
        const auto change = std::dynamic_pointer_cast<ChangeAction>(action);
        if (!change)
            return;
        auto *earlier = dynamic_cast<UndoableRadioButton *>(change->oldContents.toControl());
        if (earlier)
            earlier->setValue(true);
        else if (auto *current = dynamic_cast<UndoableRadioButton *>(oldButton.get()))
            current->setValue(false);
        FireModifiedEvent(std::make_shared<ChangeAction>(earlier), QString());
    });
}

// A radio button reports every selection; only a change of the selected
// button becomes an action, one that remembers the button selected before.
void UndoWindow::FireModifiedEvent(const std::shared_ptr<UndoableAction> &action,
                                   const QString &menuText)
{
    guard("UndoWindow.FireModifiedEvent", [&] {
        auto change = std::make_shared<ChangeAction>(this, Variant(oldButton));
        if (action->sender == oldButton)
            return;
        change->menuText = menuText;
        onModified(change);
        oldButton = action->sender;
    });
}

void UndoWindow::EndCurrentAction() { }

QString UndoWindow::ClassName() const
{
    return QStringLiteral("UndoWindow");
}

bool UndoWindow::onCancelClose()
{
    return false;
}

void UndoWindow::onClose() { }

void UndoWindow::onEnableMenuItems() { }

void UndoWindow::onModified(const std::shared_ptr<UndoableAction> &) { }

// Qt does not say whether the application is quitting; the subclass is not
// told either way. A window whose close check failed stays open, so that
// nothing unsaved is lost.
void UndoWindow::closeEvent(QCloseEvent *event)
{
    bool keepOpen = true;
    ExceptionReporter::contain("UndoWindow.closeEvent", [&] {
        keepOpen = CancelClose(false);
        if (!keepOpen)
            Close();
    });
    if (keepOpen) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

QAction *UndoWindow::addMenuItem(const QString &name, const QString &caption,
                                 const QKeySequence &keys, bool (UndoWindow::*handler)())
{
    auto *item = new QAction(caption, this);
    item->setObjectName(name);
    item->setShortcut(keys);
    // Part of the window, so the shortcut works before any menu holds it.
    addAction(item);
    const QByteArray where = "UndoWindow." + name.toLatin1();
    connect(item, &QAction::triggered, this, [this, name, handler, where] {
        ExceptionReporter::contain(where.constData(), [&] {
            if (!(this->*handler)())
                Q_EMIT commandPassedOn(name);
        });
    });
    return item;
}

bool UndoWindow::CancelClose(bool)
{
    return guard("UndoWindow.CancelClose", [&] { return onCancelClose(); });
}

void UndoWindow::Close()
{
    guard("UndoWindow.Close", [&] {
        setUndoMenuItem(QCoreApplication::translate("UndoStack", "Can't Undo"), false);
        setRedoMenuItem(QCoreApplication::translate("UndoStack", "Can't Redo"), false);

        onClose();
    });
}

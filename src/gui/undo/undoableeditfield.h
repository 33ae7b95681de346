#pragma once

#include "core/undo/undoprovider.h"
#include "gui/undo/stylededitfield.h"

#include <QColor>
#include <QPoint>

#include <functional>
#include <memory>

class ChangeAction;
class MoveAction;
class StyleAction;
class QDrag;
class QKeyEvent;
class UndoableAction;

// An edit field that reports every change of its text as an undoable action
// through Modified, for its window to record, and reverses the actions that
// its window hands back.
//
// Consecutive typed characters make one "Typing" action, and consecutive
// Backspaces and Deletes one "Delete" action that grows at both ends: the
// open action stays on the window's stack and keeps growing. Cut ("Delete"),
// Clear, Paste, style changes ("Style") and drops ("Drag") are recorded as
// well. Keys and menu commands are recorded before the field makes the
// change, a drop once it has landed.
//
// The field's own undo is off: Ctrl+Z and its kin are left to the window's
// Undo and Redo items, and the context menu offers no Undo or Redo.
class UndoableEditField : public StyledEditField, public UndoProvider
{
    Q_OBJECT

public:
    // Asked before the field handles a key or a mouse press; true means the
    // owner has dealt with it and the field does nothing more.
    using KeyDownHandler = std::function<bool(const QString &key)>;
    using MouseDownHandler = std::function<bool(int x, int y)>;

    explicit UndoableEditField(QWidget *parent = nullptr);
    ~UndoableEditField() override;

    void setKeyDownHandler(KeyDownHandler handler);
    void setMouseDownHandler(MouseDownHandler handler);

    // Carries out a drag of selected text; by default the desktop's own drag
    // service. A platform without one (the offscreen one of the tests) can
    // deliver the drag and drop events itself. An empty runner restores the
    // default.
    using DragRunner = std::function<void(QDrag &drag)>;
    static void setDragRunner(DragRunner runner);

    // The key as the owner's KeyDown sees it: the typed character, or for a
    // special key the character code it has on the desktop the documents
    // come from (Return 13, Enter 3, Backspace 8, Delete 127, Tab 9, Escape
    // 27, Help 5, the arrows 28 to 31, Home 1, End 4, Page Up 11, Page Down
    // 12); empty for a key with neither.
    static QString keyText(const QKeyEvent &event);

    bool EditCut() override;
    bool EditPaste() override;
    bool EditClear() override;

    void Undo(const std::shared_ptr<UndoableAction> &action) override;
    void FireModifiedEvent(const std::shared_ptr<UndoableAction> &action,
                           const QString &menuText) override;
    void Typed(const QString &key);
    // start is 1-based; a forward deletion grows the run at its end, a
    // backward one at its front.
    void Deleted(int start, int length, bool forward);
    void EndCurrentAction() override;
    QString ClassName() const override;

    // Replaces the whole text and style and records a "Style" change.
    void SetTextAndStyle(const QString &text, const QString &styleData);

    // A style belongs to the whole field (see StyledEditField), so each of
    // these restyles the whole field and records a "Style" change.
    void setSelBold(bool bold);
    void setSelItalic(bool italic);
    void setSelUnderline(bool underline);
    void setSelTextColor(const QColor &color);
    void setSelTextFont(const QString &family);
    void setSelTextSize(int size);

Q_SIGNALS:
    void Modified(const std::shared_ptr<UndoableAction> &action);
    void TextChange();
    void LostFocus();
    void MouseEnter();
    void MouseExit();

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    bool askOwnerAboutKey(const QKeyEvent &event);
    void handleKey(QKeyEvent *event);
    bool isTypingKey(const QKeyEvent &event, const QString &key) const;
    bool hasRoomFor(const QString &typed) const;
    bool typingRunContinuesHere() const;
    bool deletingRunContinuesHere() const;
    bool handleDeletionKey(QKeyEvent *event);
    void passKeyOn(QKeyEvent *event);
    void recordUnexpectedChange(const QString &before);
    bool handleMouseDown(QMouseEvent *event);
    void startDrag();
    void handleDrop(QDropEvent *event);
    void moveSelectionTo(int dropAt);
    bool insertDroppedText(QString dropped, int dropAt, bool fromUndoableControl);
    void completeDrop();
    void onTextChanged();
    void undoChange(const ChangeAction &change);
    void undoMove(const MoveAction &move);
    void undoStyle(const StyleAction &style);
    template<typename Apply>
    void recordStyleChange(const char *traceName, Apply apply);

    std::shared_ptr<ChangeAction> typingAction;
    std::shared_ptr<ChangeAction> deletingAction;

    KeyDownHandler m_keyDownHandler;
    MouseDownHandler m_mouseDownHandler;
    // A drop in progress: its text change is the drop, not a program's.
    bool m_dropping = false;
    // A text change seen during a drop, raised once the drop is recorded.
    bool m_changedDuringDrop = false;
    // The owner took the last press, so the context menu it may open is its
    // own.
    bool m_ownerTookPress = false;
    // A press on the selection that may become a drag of it.
    bool m_pressOnSelection = false;
    QPoint m_pressPos;
};

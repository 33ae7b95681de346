#include "gui/undo/undoableeditfield.h"

#include "core/undo/changeaction.h"
#include "core/undo/exceptionreporter.h"
#include "core/undo/moveaction.h"
#include "core/undo/runtimeexceptionplus.h"
#include "core/undo/styleaction.h"
#include "gui/undo/droptexttimer.h"
#include "gui/undo/undoglobals.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QHash>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>

#include <algorithm>
#include <initializer_list>

using ExceptionReporter::contain;
using ExceptionReporter::shield;
using RuntimeExceptionPlus::guard;

namespace {

QString typingText()
{
    return QCoreApplication::translate("UndoStack", "Typing");
}

QString deleteText()
{
    return QCoreApplication::translate("UndoStack", "Delete");
}

QString styleText()
{
    return QCoreApplication::translate("UndoStack", "Style");
}

// A styled text reads as its text, none as the empty text.
int textLength(const Variant &value)
{
    return int(value.toText().size());
}

bool matchesAny(const QKeyEvent &event, std::initializer_list<QKeySequence::StandardKey> keys)
{
    return std::any_of(keys.begin(), keys.end(),
                       [&](QKeySequence::StandardKey key) { return event.matches(key); });
}

// Shift and its kin only change the next key: the owner never hears of them
// and a run goes on through them, so that "Hello" is one action.
bool isModifierOnly(const QKeyEvent &event)
{
    switch (event.key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
        return true;
    default:
        return false;
    }
}

bool isUndoOrRedo(const QKeyEvent &event)
{
    return matchesAny(event, { QKeySequence::Undo, QKeySequence::Redo });
}

bool isClipboardCommand(const QKeyEvent &event)
{
    return matchesAny(event, { QKeySequence::Cut, QKeySequence::Copy, QKeySequence::Paste });
}

} // namespace

UndoableEditField::UndoableEditField(QWidget *parent)
    : StyledEditField(parent)
{
    // Dragging selected text is this field's own business (see startDrag).
    setDragEnabled(false);
    setAcceptDrops(true);
    connect(this, &QLineEdit::textChanged, this, &UndoableEditField::onTextChanged);
}

UndoableEditField::~UndoableEditField()
{
    // A pending move that names this field must not outlive it.
    UndoGlobals::forgetPendingMoveOf(this);
}

void UndoableEditField::setKeyDownHandler(KeyDownHandler handler)
{
    m_keyDownHandler = std::move(handler);
}

void UndoableEditField::setMouseDownHandler(MouseDownHandler handler)
{
    m_mouseDownHandler = std::move(handler);
}

QString UndoableEditField::keyText(const QKeyEvent &event)
{
    static const QHash<int, char16_t> codes {
        { Qt::Key_Return, 13 }, { Qt::Key_Enter, 3 },  { Qt::Key_Backspace, 8 },
        { Qt::Key_Delete, 127 }, { Qt::Key_Tab, 9 },   { Qt::Key_Backtab, 9 },
        { Qt::Key_Escape, 27 }, { Qt::Key_Help, 5 },   { Qt::Key_Left, 28 },
        { Qt::Key_Right, 29 },  { Qt::Key_Up, 30 },    { Qt::Key_Down, 31 },
        { Qt::Key_Home, 1 },    { Qt::Key_End, 4 },    { Qt::Key_PageUp, 11 },
        { Qt::Key_PageDown, 12 },
    };
    if (const auto code = codes.constFind(event.key()); code != codes.constEnd())
        return QString(QChar(*code));
    const QString text = event.text();
    if (!text.isEmpty() && text.at(0).unicode() >= 32 && text.at(0).unicode() != 127)
        return text;
    // With Ctrl held the event carries a control character or nothing, but
    // the owner wants the key itself: "a" for Ctrl+A.
    const int key = event.key();
    if (key >= Qt::Key_Space && key <= Qt::Key_AsciiTilde) {
        const QChar character(key);
        return event.modifiers() & Qt::ShiftModifier ? QString(character)
                                                     : QString(character.toLower());
    }
    return text;
}

bool UndoableEditField::EditCut()
{
    return guard("UndoableEditField.EditCut", [&] {
        FireModifiedEvent(std::make_shared<ChangeAction>(this, SelStart(), Variant(SelStyledText()),
                                                         Variant(QString())),
                          deleteText());
        return false;
    });
}

bool UndoableEditField::EditPaste()
{
    return guard("UndoableEditField.EditPaste", [&] {
        const QMimeData *clipboard = QApplication::clipboard()->mimeData();
        if (clipboard && clipboard->hasText()) {
            // What the toolkit will really insert: the field's length limit
            // cuts the pasted text short.
            const int room = maxLength() - int(text().size()) + SelLength();
            const QString pasted = clipboard->text().left(std::max(room, 0));
            FireModifiedEvent(std::make_shared<ChangeAction>(
                                  this, SelStart(), Variant(SelStyledText()), Variant(pasted)),
                QCoreApplication::translate("UndoStack", "Paste"));
        }
        return false;
    });
}

bool UndoableEditField::EditClear()
{
    return guard("UndoableEditField.EditClear", [&] {
        FireModifiedEvent(std::make_shared<ChangeAction>(
                              this, SelStart(), Variant(SelStyledText()), Variant(QString())),
            QCoreApplication::translate("UndoStack", "Clear"));
        return false;
    });
}

void UndoableEditField::Undo(const std::shared_ptr<UndoableAction> &action)
{
    guard("UndoableEditField.Undo", [&] {
        if (const auto *change = dynamic_cast<const ChangeAction *>(action.get()))
            undoChange(*change);
        else if (const auto *move = dynamic_cast<const MoveAction *>(action.get()))
            undoMove(*move);
        else if (const auto *style = dynamic_cast<const StyleAction *>(action.get()))
            undoStyle(*style);
    });
}

void UndoableEditField::FireModifiedEvent(const std::shared_ptr<UndoableAction> &action,
                                          const QString &menuText)
{
    guard("UndoableEditField.FireModifiedEvent", [&] {
        EndCurrentAction();
        action->menuText = menuText;
        Q_EMIT Modified(action);
    });
}

void UndoableEditField::Typed(const QString &key)
{
    guard("UndoableEditField.Typed", [&] {
        deletingAction.reset();
        UndoGlobals::forgetPendingMove();
        if (typingAction && typingRunContinuesHere()) {
            // Already on the stack: the action there grows with the run.
            typingAction->newContents = Variant(typingAction->newContents.toText() + key);
            return;
        }
        auto typing = std::make_shared<ChangeAction>(this, SelStart(), Variant(SelStyledText()),
                                                     Variant(key));
        typing->menuText = typingText();
        typingAction = typing;
        Q_EMIT Modified(typing);
    });
}

void UndoableEditField::Deleted(int start, int length, bool forward)
{
    guard("UndoableEditField.Deleted", [&] {
        typingAction.reset();
        UndoGlobals::forgetPendingMove();
        if (deletingAction && !deletingRunContinuesHere())
            deletingAction.reset();
        if (!deletingAction) {
            auto deleting = std::make_shared<ChangeAction>(
                this, start - 1, Variant(StyledTextAtPos(start, length)), Variant(QString()));
            deleting->menuText = deleteText();
            deletingAction = deleting;
            Q_EMIT Modified(deleting);
            return;
        }
        const std::shared_ptr<StyledText> removed = deletingAction->oldContents.toStyledText();
        const std::shared_ptr<StyledText> more = StyledTextAtPos(start, length);
        if (!removed || !more)
            return;
        if (forward) {
            removed->append(*more);
        } else if (deletingAction->pos >= 1) {
            deletingAction->pos -= 1;
            removed->prepend(*more);
        }
    });
}

void UndoableEditField::EndCurrentAction()
{
    guard("UndoableEditField.EndCurrentAction", [&] {
        typingAction.reset();
        deletingAction.reset();
        UndoGlobals::forgetPendingMove();
    });
}

QString UndoableEditField::ClassName() const
{
    return QStringLiteral("UndoableEditField");
}

void UndoableEditField::SetTextAndStyle(const QString &newText, const QString &styleData)
{
    guard("UndoableEditField.SetTextAndStyle", [&] {
        const std::shared_ptr<StyledText> before = wholeStyledText();
        setText(newText);
        applyStyleData(styleData);
        // The whole content changed, so the change is at the start: undoing it
        // replaces the whole text wherever the caret was.
        FireModifiedEvent(std::make_shared<ChangeAction>(this, 0, Variant(before),
                                                         Variant(wholeStyledText())),
                          styleText());
    });
}

template<typename Apply>
void UndoableEditField::recordStyleChange(const char *traceName, Apply apply)
{
    guard(traceName, [&] {
        const std::shared_ptr<StyledText> before = wholeStyledText();
        StyleRun style = DefaultStyleRun();
        apply(style);
        applyRunStyle(style);
        FireModifiedEvent(std::make_shared<ChangeAction>(this, 0, Variant(before),
                                                         Variant(wholeStyledText())),
                          styleText());
    });
}

void UndoableEditField::setSelBold(bool bold)
{
    recordStyleChange("UndoableEditField.SelBold", [&](StyleRun &style) { style.bold = bold; });
}

void UndoableEditField::setSelItalic(bool italic)
{
    recordStyleChange("UndoableEditField.SelItalic",
                      [&](StyleRun &style) { style.italic = italic; });
}

void UndoableEditField::setSelUnderline(bool underline)
{
    recordStyleChange("UndoableEditField.SelUnderline",
                      [&](StyleRun &style) { style.underline = underline; });
}

void UndoableEditField::setSelTextColor(const QColor &color)
{
    recordStyleChange("UndoableEditField.SelTextColor",
                      [&](StyleRun &style) { style.textColor = color.rgba(); });
}

void UndoableEditField::setSelTextFont(const QString &family)
{
    recordStyleChange("UndoableEditField.SelTextFont",
                      [&](StyleRun &style) { style.font = family; });
}

void UndoableEditField::setSelTextSize(int size)
{
    recordStyleChange("UndoableEditField.SelTextSize", [&](StyleRun &style) { style.size = size; });
}

bool UndoableEditField::event(QEvent *event)
{
    // QLineEdit claims Ctrl+Z and its kin for its own undo; leaving them
    // unclaimed lets the window's Undo and Redo items have them.
    if (event->type() == QEvent::ShortcutOverride
        && isUndoOrRedo(*static_cast<QKeyEvent *>(event))) {
        event->ignore();
        return true;
    }
    return StyledEditField::event(event);
}

void UndoableEditField::keyPressEvent(QKeyEvent *event)
{
    if (isModifierOnly(*event)) {
        StyledEditField::keyPressEvent(event);
        return;
    }
    shield("UndoableEditField.KeyDown", [&] {
        if (askOwnerAboutKey(*event)) {
            event->accept();
            return;
        }
        handleKey(event);
    });
}

bool UndoableEditField::askOwnerAboutKey(const QKeyEvent &event)
{
    return m_keyDownHandler && m_keyDownHandler(keyText(event));
}

void UndoableEditField::handleKey(QKeyEvent *event)
{
    // The edit commands' keys end a run like any key that is neither typing
    // nor deleting, also when the command finds nothing to do.
    if (isUndoOrRedo(*event) || isClipboardCommand(*event)) {
        typingAction.reset();
        deletingAction.reset();
    }
    if (isUndoOrRedo(*event)) {
        // Never the toolkit's own undo; the window may still take the key.
        event->ignore();
        return;
    }
    if (event->matches(QKeySequence::Cut)) {
        cutSelection();
        return;
    }
    if (event->matches(QKeySequence::Copy)) {
        copySelection();
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        pasteClipboard();
        return;
    }
    const QString key = keyText(*event);
    if (isTypingKey(*event, key)) {
        if (!isReadOnly() && hasRoomFor(key))
            Typed(key);
        QLineEdit::keyPressEvent(event);
        return;
    }
    typingAction.reset();
    if (handleDeletionKey(event))
        return;
    deletingAction.reset();
    passKeyOn(event);
}

// Returns and tabs count as typing only in a field that takes them, and a
// one-line field takes neither (the toolkit would not insert them).
bool UndoableEditField::isTypingKey(const QKeyEvent &event, const QString &key) const
{
    if (key.isEmpty() || event.modifiers() & Qt::ControlModifier)
        return false;
    const char16_t code = key.at(0).unicode();
    return code >= 32 && code != 127;
}

bool UndoableEditField::hasRoomFor(const QString &typed) const
{
    return int(text().size()) - SelLength() + int(typed.size()) <= maxLength();
}

// A run grows only where it left off: the selection or the caret may have
// been moved by the program or a menu command since the last key.
bool UndoableEditField::typingRunContinuesHere() const
{
    return SelLength() == 0
        && SelStart() == typingAction->pos + textLength(typingAction->newContents);
}

bool UndoableEditField::deletingRunContinuesHere() const
{
    return SelLength() == 0 && SelStart() == std::max(deletingAction->pos, 0);
}

bool UndoableEditField::handleDeletionKey(QKeyEvent *event)
{
    const bool wordBack = event->matches(QKeySequence::DeleteStartOfWord);
    const bool wordForward = event->matches(QKeySequence::DeleteEndOfWord);
    const bool backspace = wordBack || event->key() == Qt::Key_Backspace;
    const bool forwardDelete = wordForward || event->key() == Qt::Key_Delete;
    if (!backspace && !forwardDelete)
        return false;
    if (isReadOnly()) {
        event->accept();
        return true;
    }
    // A word deletion becomes the deletion of a selection, so that what is
    // recorded is what goes.
    if (!hasSelectedText() && wordBack)
        cursorWordBackward(true);
    else if (!hasSelectedText() && wordForward)
        cursorWordForward(true);
    if (hasSelectedText())
        Deleted(SelStart() + 1, SelLength(), forwardDelete);
    else if (backspace)
        Deleted(SelStart(), 1, false);
    else
        Deleted(SelStart() + 1, 1, true);
    if (hasSelectedText())
        del();
    else if (backspace)
        QLineEdit::backspace();
    else
        del();
    event->accept();
    return true;
}

// Keys that the field does not record may still change the text through the
// toolkit's own bindings; such a change is recorded rather than lost, so
// that the history always matches the text.
void UndoableEditField::passKeyOn(QKeyEvent *event)
{
    const QString before = text();
    QLineEdit::keyPressEvent(event);
    recordUnexpectedChange(before);
}

void UndoableEditField::recordUnexpectedChange(const QString &before)
{
    const QString after = text();
    if (after == before)
        return;
    int prefix = 0;
    const int shorter = int(std::min(before.size(), after.size()));
    while (prefix < shorter && before.at(prefix) == after.at(prefix))
        ++prefix;
    int suffix = 0;
    while (suffix < shorter - prefix
           && before.at(before.size() - 1 - suffix) == after.at(after.size() - 1 - suffix))
        ++suffix;
    const QString removed = before.mid(prefix, before.size() - prefix - suffix);
    const QString inserted = after.mid(prefix, after.size() - prefix - suffix);
    const Variant oldContents = removed.isEmpty()
        ? Variant()
        : Variant(StyledText::fromPlainText(removed, DefaultStyleRun()));
    FireModifiedEvent(std::make_shared<ChangeAction>(this, prefix, oldContents, Variant(inserted)),
                      inserted.isEmpty() ? deleteText() : typingText());
}

void UndoableEditField::inputMethodEvent(QInputMethodEvent *event)
{
    const QString before = text();
    StyledEditField::inputMethodEvent(event);
    shield("UndoableEditField.KeyDown", [&] { recordUnexpectedChange(before); });
}

void UndoableEditField::mousePressEvent(QMouseEvent *event)
{
    m_pressOnSelection = false;
    m_ownerTookPress
        = shield("UndoableEditField.MouseDown", [&] { return handleMouseDown(event); });
    if (m_ownerTookPress) {
        event->accept();
        return;
    }
    // The selection stays as it is until the press turns out to be a click
    // rather than the start of a drag.
    const auto move = UndoGlobals::pendingMove();
    if (move && event->button() == Qt::LeftButton && !(event->modifiers() & Qt::ShiftModifier)
        && move->oldParent.toControl() == this) {
        m_pressOnSelection = true;
        m_pressPos = event->position().toPoint();
        event->accept();
        return;
    }
    StyledEditField::mousePressEvent(event);
}

// The second press of a double click is a press like any other: the owner
// is asked first, and a press it takes selects no word.
void UndoableEditField::mouseDoubleClickEvent(QMouseEvent *event)
{
    m_pressOnSelection = false;
    m_ownerTookPress
        = shield("UndoableEditField.MouseDown", [&] { return handleMouseDown(event); });
    if (m_ownerTookPress) {
        event->accept();
        return;
    }
    StyledEditField::mouseDoubleClickEvent(event);
}

bool UndoableEditField::handleMouseDown(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    if (m_mouseDownHandler && m_mouseDownHandler(at.x(), at.y()))
        return true;
    typingAction.reset();
    deletingAction.reset();
    UndoGlobals::notePress(*this, at, this);
    return false;
}

void UndoableEditField::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_pressOnSelection) {
        StyledEditField::mouseMoveEvent(event);
        return;
    }
    event->accept();
    const QPoint moved = event->position().toPoint() - m_pressPos;
    if ((event->buttons() & Qt::LeftButton)
        && moved.manhattanLength() >= QApplication::startDragDistance()) {
        m_pressOnSelection = false;
        // The drop that ends the drag is recorded while the drag runs.
        contain("UndoableEditField.mouseMoveEvent", [&] { startDrag(); });
    }
}

// A release of the middle button pastes the desktop's primary selection
// (on X11): like every other change of the text, it is recorded.
void UndoableEditField::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_pressOnSelection) {
        const QString before = text();
        StyledEditField::mouseReleaseEvent(event);
        shield("UndoableEditField.MouseUp", [&] { recordUnexpectedChange(before); });
        return;
    }
    // A click on the selection: the caret goes where the click was.
    m_pressOnSelection = false;
    setCursorPosition(cursorPositionAt(event->position().toPoint()));
    event->accept();
}

void UndoableEditField::focusOutEvent(QFocusEvent *event)
{
    // A menu opening is not the field losing the user's attention.
    if (event->reason() != Qt::PopupFocusReason) {
        shield("UndoableEditField.LostFocus", [&] {
            EndCurrentAction();
            Q_EMIT LostFocus();
        });
    }
    StyledEditField::focusOutEvent(event);
}

void UndoableEditField::enterEvent(QEnterEvent *event)
{
    shield("UndoableEditField.MouseEnter", [&] {
        if (QApplication::mouseButtons() != Qt::NoButton)
            UndoGlobals::ensureDropWatcher().StartWatching(this);
        Q_EMIT MouseEnter();
    });
    StyledEditField::enterEvent(event);
}

void UndoableEditField::leaveEvent(QEvent *event)
{
    shield("UndoableEditField.MouseExit", [&] {
        UndoGlobals::stopDropWatcher();
        Q_EMIT MouseExit();
    });
    StyledEditField::leaveEvent(event);
}

void UndoableEditField::onTextChanged()
{
    // During a drop the change is raised once the drop has been recorded.
    if (m_dropping) {
        m_changedDuringDrop = true;
        return;
    }
    shield("UndoableEditField.TextChange", [&] { Q_EMIT TextChange(); });
}

void UndoableEditField::contextMenuEvent(QContextMenuEvent *event)
{
    // The owner answered the press that opened the menu with its own.
    if (m_ownerTookPress && event->reason() == QContextMenuEvent::Mouse) {
        event->accept();
        return;
    }
    StyledEditField::contextMenuEvent(event);
}

void UndoableEditField::undoChange(const ChangeAction &change)
{
    const int at = std::max(change.pos, 0);
    select(at, textLength(change.newContents));
    if (change.oldContents.isStyledText())
        setSelStyledText(change.oldContents.toStyledText());
    else
        replaceSelection(change.oldContents.toText());
    select(at, textLength(change.oldContents));
    FireModifiedEvent(
        std::make_shared<ChangeAction>(this, change.pos, change.newContents, change.oldContents),
        QString());
}

void UndoableEditField::undoMove(const MoveAction &move)
{
    select(move.newPos, move.length);
    const std::shared_ptr<StyledText> taken = SelStyledText();
    replaceSelection(QString());
    select(move.oldPos, 0);
    setSelStyledText(taken);
    select(move.oldPos, move.length);
    FireModifiedEvent(std::make_shared<MoveAction>(this, move.newPos, move.oldPos, move.length),
                      QString());
}

void UndoableEditField::undoStyle(const StyleAction &style)
{
    const int start = SelStart();
    const int length = SelLength();
    SetTextAndStyle(style.text, style.style.toText());
    select(start, length);
}

#include "gui/undo/editfielddrop.h"

#include "core/undo/changeaction.h"
#include "core/undo/exceptionreporter.h"
#include "core/undo/moveaction.h"
#include "core/undo/runtimeexceptionplus.h"
#include "gui/undo/droptexttimer.h"
#include "gui/undo/undoglobals.h"

#include <QCoreApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QScopeGuard>

#include <algorithm>

using ExceptionReporter::contain;
using ExceptionReporter::shield;
using RuntimeExceptionPlus::guard;

namespace {

QString dragText()
{
    return QCoreApplication::translate("UndoStack", "Drag");
}

} // namespace

namespace EditFieldDrop {

UndoableEditField::DragRunner &runner()
{
    static UndoableEditField::DragRunner runner;
    return runner;
}

QPointer<QObject> &source()
{
    static QPointer<QObject> source;
    return source;
}

QObject *sourceOf(const QDropEvent &event)
{
    return event.source() ? event.source() : source().data();
}

bool accepts(const QLineEdit &field, const QDropEvent &event)
{
    return !field.isReadOnly() && event.mimeData() && event.mimeData()->hasText();
}

// QLineEdit's own handling would move the caret over the text, losing the
// selection that a drag within the field is about to move.
void propose(const QLineEdit &field, QDropEvent *event)
{
    if (!accepts(field, *event)) {
        event->ignore();
        return;
    }
    event->setDropAction(sourceOf(*event) == &field ? Qt::MoveAction : Qt::CopyAction);
    event->accept();
}

} // namespace EditFieldDrop

void UndoableEditField::setDragRunner(DragRunner runner)
{
    EditFieldDrop::runner() = std::move(runner);
}

// Text dragged out of the field is copied, never cut: the control it lands
// on records the one action of the drop, and an unrecorded removal here
// would leave the history out of step with the text. A move within the
// field is done by the drop itself (moveSelectionTo).
void UndoableEditField::startDrag()
{
    auto *data = new QMimeData;
    data->setText(selectedText());
    data->setData(styleClipboardFormat(), textStyleData().toUtf8());
    QDrag drag(this);
    drag.setMimeData(data);
    EditFieldDrop::source() = this;
    const auto forget = qScopeGuard([] { EditFieldDrop::source() = nullptr; });
    if (EditFieldDrop::runner())
        EditFieldDrop::runner()(drag);
    else
        drag.exec(Qt::MoveAction | Qt::CopyAction, Qt::MoveAction);
}

void UndoableEditField::dragEnterEvent(QDragEnterEvent *event)
{
    EditFieldDrop::propose(*this, event);
    if (!event->isAccepted())
        return;
    // A drag entering is the mouse entering with the button held.
    shield("UndoableEditField.MouseEnter", [&] {
        UndoGlobals::ensureDropWatcher().StartWatching(this);
        Q_EMIT MouseEnter();
    });
}

void UndoableEditField::dragMoveEvent(QDragMoveEvent *event)
{
    EditFieldDrop::propose(*this, event);
}

void UndoableEditField::dragLeaveEvent(QDragLeaveEvent *event)
{
    event->accept();
    shield("UndoableEditField.MouseExit", [&] {
        UndoGlobals::stopDropWatcher();
        Q_EMIT MouseExit();
    });
}

// The drop's own records end their trace here: the drop is delivered by
// Qt's drag service, which cannot carry an exception.
void UndoableEditField::dropEvent(QDropEvent *event)
{
    contain("UndoableEditField.dropEvent", [&] { handleDrop(event); });
}

void UndoableEditField::handleDrop(QDropEvent *event)
{
    if (!EditFieldDrop::accepts(*this, *event)) {
        event->ignore();
        return;
    }
    const QObject *source = EditFieldDrop::sourceOf(*event);
    const int dropAt = cursorPositionAt(event->position().toPoint());
    m_changedDuringDrop = false;
    if (source == this) {
        moveSelectionTo(dropAt);
        event->setDropAction(Qt::MoveAction);
        event->accept();
    } else if (insertDroppedText(event->mimeData()->text(), dropAt, source != nullptr)) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    } else {
        event->ignore();
    }
    if (m_changedDuringDrop) {
        m_changedDuringDrop = false;
        guard("UndoableEditField.TextChange", [&] { Q_EMIT TextChange(); });
    }
}

void UndoableEditField::moveSelectionTo(int dropAt)
{
    UndoGlobals::stopDropWatcher();
    const int from = SelStart();
    const int length = SelLength();
    // Dropped onto itself: nothing moves and nothing is recorded.
    if (length == 0 || (dropAt >= from && dropAt <= from + length))
        return;
    const std::shared_ptr<MoveAction> move = UndoGlobals::moveOf(this, from, length);
    const int to = dropAt > from ? dropAt - length : dropAt;
    QString moved = text();
    const QString piece = moved.mid(from, length);
    moved.remove(from, length);
    moved.insert(to, piece);
    m_dropping = true;
    setText(moved);
    select(to, length);
    m_dropping = false;
    completeDrop();
}

bool UndoableEditField::insertDroppedText(QString dropped, int dropAt, bool fromUndoableControl)
{
    DropTextTimer &watcher = UndoGlobals::ensureDropWatcher();
    if (!watcher.isWatching() || watcher.watchedField() != this)
        watcher.StartWatching(this);
    dropped.truncate(std::max(maxLength() - int(text().size()), 0));
    if (dropped.isEmpty()) {
        watcher.Stop();
        return false;
    }
    m_dropping = true;
    select(dropAt, 0);
    insert(dropped);
    select(dropAt, int(dropped.size()));
    m_dropping = false;
    // A pending move that names this field is stale: the text came from
    // elsewhere.
    const auto move = UndoGlobals::pendingMove();
    if (fromUndoableControl && move && move->oldParent.toControl() != this) {
        watcher.Stop();
        completeDrop();
    } else {
        watcher.Action();
    }
    return true;
}

// The drop of a drag that began in an undoable control: within this field a
// move, from another control the text it brought.
void UndoableEditField::completeDrop()
{
    guard("UndoableEditField.TextChange", [&] {
        const std::shared_ptr<MoveAction> move = UndoGlobals::pendingMove();
        if (!move)
            return;
        if (SelStart() != move->oldPos && SelLength() == move->length) {
            move->newParent = Variant(this);
            move->newPos = SelStart();
        }
        if (move->oldParent.toControl() == this) {
            FireModifiedEvent(move, dragText());
        } else {
            FireModifiedEvent(std::make_shared<ChangeAction>(
                                  this, SelStart(), Variant(QString()), Variant(SelStyledText())),
                dragText());
        }
        UndoGlobals::forgetPendingMove();
    });
}

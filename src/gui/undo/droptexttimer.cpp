/*
 * Watches one field from the moment a drag enters it until the drop lands. StartWatching notes the
 * field and its text length, Stop ends the watch, and Action compares lengths and records the
 * selected text as one inserted change. Each step runs under guard with its own name.
 */
#include "gui/undo/droptexttimer.h"

#include "core/undo/changeaction.h"
#include "core/undo/runtimeexceptionplus.h"
#include "gui/undo/undoableeditfield.h"

#include <QCoreApplication>

using RuntimeExceptionPlus::guard;

DropTextTimer::DropTextTimer()
{
    guard("DropTextTimer.DropTextTimer", [] {});
}

DropTextTimer::~DropTextTimer() = default;

UndoableEditField *DropTextTimer::watchedField() const
{
    return myEditField;
}

void DropTextTimer::StartWatching(UndoableEditField *field)
{
    guard("DropTextTimer.StartWatching", [&] {
        myEditField = field;
        // The length is taken before the drop so that Action can tell whether anything arrived. A
        // null field counts as length 0 and no watch.
        oldTextLength = field ? int(field->text().size()) : 0;
        m_watching = field != nullptr;
    });
}

void DropTextTimer::Stop()
{
    guard("DropTextTimer.Stop", [&] { m_watching = false; });
}

void DropTextTimer::Action()
{
    guard("DropTextTimer.Action", [&] {
        // The flag is read before Stop ends the watch, so a second Action does nothing.
        const bool watching = m_watching;
        Stop();
        UndoableEditField *field = myEditField;
        // An unchanged length means nothing was added. For example, 5 characters before and 5
        // after give no record. The change that follows takes the selection as the new text, which
        // insertDroppedText selects just before calling Action.
        if (!watching || !field || field->text().size() == oldTextLength)
            return;
        // A foreign drop brings plain text only.
        field->FireModifiedEvent(std::make_shared<ChangeAction>(field, field->SelStart(),
                                     Variant(QString()), Variant(field->selectedText())),
            QCoreApplication::translate("UndoStack", "Drag"));
    });
}

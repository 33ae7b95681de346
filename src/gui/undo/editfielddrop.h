#pragma once

#include "gui/undo/undoableeditfield.h"

#include <QPointer>

class QDropEvent;
class QLineEdit;
class QObject;

// The drag-and-drop half of UndoableEditField, beside the drop watcher
// (DropTextTimer) it works with. A drag copies the selection out; a drop
// within the field moves the selection (one "Drag" move), a drop from
// another undoable control records the text it brought, and the drop
// watcher records text that came from anywhere else. The field's drag and
// drop members are implemented with these in editfielddrop.cpp.
namespace EditFieldDrop {

// Carries out a drag; empty for the desktop's own drag service.
UndoableEditField::DragRunner &runner();

// The field whose drag is under way; the desktop's drag service tells the
// target too, but not every platform has one.
QPointer<QObject> &source();

// Where the dropped text comes from, when it comes from this application.
QObject *sourceOf(const QDropEvent &event);

// Whether field takes the drop: text, into a field that can be edited.
bool accepts(const QLineEdit &field, const QDropEvent &event);

// Answers a drag over field: a move within it, a copy from elsewhere.
void propose(const QLineEdit &field, QDropEvent *event);

} // namespace EditFieldDrop

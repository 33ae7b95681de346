#pragma once

#include <QPointer>

class UndoableEditField;

// Records text dropped on an undoable edit field from outside the
// application (or from any control that is not undoable), where no pending
// move says what arrived. The field starts the watch when a drag enters it
// and stops it when the drag leaves; the drop itself runs Action, which
// records the text that the drop added as one "Drag" change.
class DropTextTimer
{
public:
    DropTextTimer();
    ~DropTextTimer();

    void StartWatching(UndoableEditField *field);
    void Stop();
    // The drop has landed on the watched field; nothing happens when the
    // watch was stopped or the text kept its length.
    void Action();

    bool isWatching() const { return m_watching; }
    UndoableEditField *watchedField() const;

private:
    QPointer<UndoableEditField> myEditField;
    int oldTextLength = 0;
    bool m_watching = false;
};

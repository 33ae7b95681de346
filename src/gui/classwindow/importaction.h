#pragma once

#include "core/model/pupil.h"
#include "core/undo/undoableaction.h"

#include <QList>

// A whole import of pupils as one step of the undo history: the pupils it
// added (adds true), or, as its inverse, the pupils an undo took away again.
class ImportAction : public UndoableAction {
public:
    ImportAction(UndoProvider *sender, bool adds, const QList<pupil> &pupils);

    QString ClassName() const override;

    bool adds = true;
    QList<pupil> pupils;
};

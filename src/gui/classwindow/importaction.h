#pragma once

#include "core/undo/undoableaction.h"

#include <QStringList>

// A whole import of pupils as one step of the undo history: the rows it
// added (adds true), or, as its inverse, the rows an undo took away again.
// Rows are kept as the clear buffer writes them: forenames, surname and
// form class separated by tabs.
class ImportAction : public UndoableAction {
public:
    ImportAction(UndoProvider *sender, bool adds, const QStringList &rows);

    QString ClassName() const override;

    bool adds = true;
    QStringList rows;
};

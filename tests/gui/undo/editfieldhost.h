/*
 * Hosts UndoableEditFields in a vertical layout and records on its undo stack every action a field
 * emits through Modified. Undo and Redo actions on the platform's standard keys call the stack's
 * Undo and Redo inside ExceptionReporter::contain. SetAquaChangeFlag overrides the StackHost hook
 * and throws a RuntimeException while failWhileRecording is set, so a test can make that hook
 * fail.
 */
#pragma once

#include "core/undo/exceptionreporter.h"
#include "core/undo/runtimeexceptionplus.h"
#include "core/undo/undoableaction.h"
#include "gui/undo/undoableeditfield.h"
#include "stackhost.h"

#include <QAction>
#include <QKeySequence>
#include <QVBoxLayout>
#include <QWidget>

// A small document window for edit fields: it records every action its
// fields report on its undo stack, as a document window does, and offers
// Undo and Redo on the usual keys.
class EditFieldHost : public QWidget, public StackHost
{
public:
    EditFieldHost()
    {
        new QVBoxLayout(this);
        auto *undo = new QAction(this);
        undo->setShortcuts(QKeySequence::Undo);
        QObject::connect(undo, &QAction::triggered, this, [this] {
            // The label names this host and the command; Redo below is wrapped the same way.
            ExceptionReporter::contain("EditFieldHost.EditUndo", [&] { stack.Undo(); });
        });
        addAction(undo);
        auto *redo = new QAction(this);
        redo->setShortcuts(QKeySequence::Redo);
        QObject::connect(redo, &QAction::triggered, this, [this] {
            ExceptionReporter::contain("EditFieldHost.EditRedo", [&] { stack.Redo(); });
        });
        addAction(redo);
        resize(320, 160);
    }

    UndoableEditField *addField(const QString &text = QString())
    {
        auto *field = new UndoableEditField(this);
        field->setText(text);
        layout()->addWidget(field);
        // Each field's action goes on the shared stack with an empty string as Record's second
        // argument.
        QObject::connect(field, &UndoableEditField::Modified, this,
                         [this](const std::shared_ptr<UndoableAction> &action) {
                             stack.Record(action, QString());
                         });
        return field;
    }

    void SetAquaChangeFlag() override
    {
        if (failWhileRecording)
            throw RuntimeException(QStringLiteral("window refused the change"));
    }
    // False by default, so the hook does nothing until a test sets it.
    bool failWhileRecording = false;
};

/*
 * Builds a fixed-size, absolutely laid out dialog: icon, bold question, smaller warning and three
 * buttons. Each button ends the dialog through done() with its Result code, which PromptToSave
 * returns from exec. Escape and the close button go through reject to Cancel. A Control-letter
 * press clicks the button whose caption starts with that letter. Every build step and action runs
 * under guard or shield with its own name.
 */
#include "gui/undo/saveprompt.h"

#include "core/undo/exceptionreporter.h"
#include "core/undo/runtimeexceptionplus.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

using ExceptionReporter::shield;
using RuntimeExceptionPlus::guard;

SavePrompt::SavePrompt(QWidget *parent)
    : QDialog(parent)
{
    guard("SavePrompt.Open", [&] {
        setObjectName(QStringLiteral("SavePrompt"));
        // A sheet: it blocks its own document window only.
        setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
        // 450 by 130 is just wide and tall enough for the button row, which ends at x 430 and y
        // 110.
        setFixedSize(450, 130);
        buildIcon();
        buildPrompt();
        buildWarning();
        buildDiscard();
        buildCancel();
        buildSave();
        // Until a button answers, the result reads as Cancel.
        setResult(Cancelled);
    });
}

QString SavePrompt::kSaveChangesPrompt()
{
    return QStringLiteral("Do you want to save changes to this document before closing?");
}

QString SavePrompt::kSaveWarningMessage()
{
    return QStringLiteral("If you don't save, your changes will be lost.");
}

int SavePrompt::PromptToSave()
{
    return guard("SavePrompt.PromptToSave", [&] {
        // The result is reset on each showing so that a reused dialog never returns its previous
        // answer.
        setResult(Cancelled);
        return exec();
    });
}

// Escape and the window's close button answer as Cancel does.
void SavePrompt::reject()
{
    Cancel_Action();
}

// Control stands for the Command key. The key is matched against the first
// letter of each caption, Cancel first, so Ctrl+C cancels, Ctrl+D discards
// and Ctrl+S saves. The press still goes on as unhandled.
void SavePrompt::keyPressEvent(QKeyEvent *event)
{
    shield("SavePrompt.KeyDown", [&] {
        if (event->modifiers().testFlag(Qt::ControlModifier)) {
            if (QPushButton *button = buttonForCommandKey(event->key()))
                button->click();
        }
        // QDialog still sees every key, so Return reaches the default Save button and Escape
        // reaches reject.
        QDialog::keyPressEvent(event);
    });
}

void SavePrompt::buildIcon()
{
    appIcon = new QLabel(this);
    appIcon->setObjectName(QStringLiteral("appIcon"));
    appIcon->setGeometry(20, 14, 64, 64);
    // The application's window icon is drawn at 64 by 64 to fill the label.
    appIcon->setPixmap(QApplication::windowIcon().pixmap(64, 64));
}

void SavePrompt::buildPrompt()
{
    guard("SavePrompt.Prompt.Open", [&] {
        prompt = new QLabel(kSaveChangesPrompt(), this);
        prompt->setObjectName(QStringLiteral("prompt"));
        prompt->setGeometry(100, 14, 330, 32);
        prompt->setWordWrap(true);
        QFont bold = prompt->font();
        bold.setBold(true);
        prompt->setFont(bold);
    });
}

void SavePrompt::buildWarning()
{
    guard("SavePrompt.Warning.Open", [&] {
        warning = new QLabel(kSaveWarningMessage(), this);
        warning->setObjectName(QStringLiteral("warning"));
        warning->setGeometry(100, 56, 330, 16);
        QFont small = warning->font();
        small.setPointSize(11);
        warning->setFont(small);
    });
}

void SavePrompt::buildDiscard()
{
    guard("SavePrompt.Discard.Open", [&] {
        // The object name stays "Discard" while the caption reads "Don't Save", so its Control
        // shortcut is D.
        Discard = addButton(QStringLiteral("Discard"), QStringLiteral("Don't Save"),
                            QRect(100, 90, 110, 20));
        connect(Discard, &QPushButton::clicked, this, &SavePrompt::Discard_Action);
    });
}

void SavePrompt::buildCancel()
{
    guard("SavePrompt.Cancel.Open", [&] {
        Cancel = addButton(QStringLiteral("Cancel"), QStringLiteral("Cancel"),
                           QRect(258, 90, 80, 20));
        connect(Cancel, &QPushButton::clicked, this, &SavePrompt::Cancel_Action);
    });
}

void SavePrompt::buildSave()
{
    guard("SavePrompt.Save.Open", [&] {
        Save = addButton(QStringLiteral("Save"), QStringLiteral("Save"), QRect(350, 90, 80, 20));
        // Together with autoDefault being off in addButton, this makes Save the only default
        // button.
        Save->setDefault(true);
        connect(Save, &QPushButton::clicked, this, &SavePrompt::Save_Action);
    });
}

// Buttons never become the default by taking the focus: Return always saves.
QPushButton *SavePrompt::addButton(const QString &name, const QString &caption,
                                   const QRect &geometry)
{
    auto *button = new QPushButton(caption, this);
    button->setObjectName(name);
    button->setAutoDefault(false);
    button->setGeometry(geometry);
    return button;
}

QPushButton *SavePrompt::buttonForCommandKey(int key) const
{
    // Qt gives letters their upper-case codes; special keys lie beyond text.
    if (key < Qt::Key_Space || key >= Qt::Key_Escape)
        return nullptr;
    // The upper-case key code equals the letter's character, so Qt::Key_S becomes 's'. Keys from
    // Escape upward are special keys with no character.
    const QChar typed = QChar(key).toLower();
    // Shortcuts come from the captions, so renaming a button changes its key. All three buttons
    // must exist, which the constructor ensures before any key arrives.
    for (QPushButton *button : {Cancel, Discard, Save}) {
        const QString caption = button->text();
        if (!caption.isEmpty() && caption.at(0).toLower() == typed)
            return button;
    }
    return nullptr;
}

void SavePrompt::Discard_Action()
{
    // done() closes the dialog and makes exec return this code.
    shield("SavePrompt.Discard.Action", [&] { done(Discarded); });
}

void SavePrompt::Cancel_Action()
{
    shield("SavePrompt.Cancel.Action", [&] { done(Cancelled); });
}

void SavePrompt::Save_Action()
{
    shield("SavePrompt.Save.Action", [&] { done(Saved); });
}

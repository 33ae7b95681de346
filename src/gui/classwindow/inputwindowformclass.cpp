#include "core/documents/preferences.h"
#include "core/names/formyear.h"
#include "gui/classwindow/hoverlistbox.h"
#include "gui/classwindow/inputwindow.h"
#include "gui/classwindow/inputwindowtexts.h"
#include "gui/classwindow/selectallfield.h"
#include "gui/windowkit/inputbox.h"

#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

// The form-class tools: locking one form class for every pupil, the form
// field's own context menu, and moving every form class a year up or down.

using namespace InputWindowTexts;

void InputWindow::formAllSameBtn_Action()
{
    if (formAllSameBtn->isChecked()) {
        if (!regClass->text().isEmpty()) {
            regClass->setEnabled(false);
        } else {
            inputBox prompt(this);
            prompt.setPrompt(tr("Type in the form class."));
            const QString form = prompt.ask().value_or(QString());
            if (!form.isEmpty()) {
                regClass->setText(form.left(FormClassLength));
                regClass->setEnabled(false);
            } else {
                // Runs this handler again for the unchecked box.
                formAllSameBtn->setChecked(false);
            }
        }
    } else {
        regClass->setText(QString());
        regClass->setEnabled(true);
    }
    formClassTheSame = !regClass->isEnabled();
}

// Called for contextual presses only: the secondary button, or Control
// with the primary one.
bool InputWindow::regClass_MouseDown(int x, int y)
{
    FormClassEditFieldContextMenu->popup(regClass->mapToGlobal(QPoint(x, y)));
    return true;
}

// The field's context menu is ours, from the mouse and from the keyboard's
// menu key alike.
bool InputWindow::handleRegClassEvent(QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        const auto *press = static_cast<QMouseEvent *>(event);
        const bool contextual = press->button() == Qt::RightButton
            || (press->button() == Qt::LeftButton && (press->modifiers() & Qt::ControlModifier));
        const QPoint at = press->position().toPoint();
        return contextual && regClass_MouseDown(at.x(), at.y());
    }
    if (event->type() == QEvent::ContextMenu) {
        // A contextual press has opened the menu already; the request that
        // follows it is taken without opening it twice.
        const auto *menu = static_cast<QContextMenuEvent *>(event);
        if (menu->reason() == QContextMenuEvent::Mouse)
            return true;
        return regClass_MouseDown(menu->pos().x(), menu->pos().y());
    }
    return false;
}

// The rows act on the field's whole text, not its selection, and are not
// recorded for Undo.
void InputWindow::FormClassEditFieldContextMenu_Action(const QString &row)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (row == QLatin1String("Cut")) {
        clipboard->setText(regClass->text());
        regClass->setText(QString());
    } else if (row == QLatin1String("Copy")) {
        clipboard->setText(regClass->text());
    } else if (row == QLatin1String("Paste")) {
        const QMimeData *data = clipboard->mimeData();
        if (data && data->hasText())
            regClass->setText(data->text().left(FormClassLength));
    }
}

bool InputWindow::OptionsIncreaseFormyear_Action()
{
    changeFormYears(+1);
    return false;
}

bool InputWindow::OptionsDecreaseFormYear_Action()
{
    changeFormYears(-1);
    return false;
}

bool InputWindow::changeFormYears(int step)
{
    const prefs &rule = m_preferences.record();
    const int position = rule.pFormUpdatePosition;
    bool changed = false;
    for (int row = 0; row < ListBox1->rowCount(); ++row) {
        const QString form = ListBox1->cell(row, 2);
        const auto updated = FormYear::changed(
            form, position, step, rule.pRegClassMinValue, rule.pRegClassMaxValue);
        if (!updated)
            continue;
        ListBox1->setCell(row, 2, *updated);
        changed = true;
    }
    if (changed)
        markModified();
    return changed;
}

/*
 * Routes menu commands by item name through three levels in turn: the focused control's edit
 * handling, a table of window handlers, then a table of application handlers. route stops at the
 * first level that reports the command handled.
 */
#include "gui/shell/commandrouter.h"

#include "gui/classwindow/selectallfield.h"
#include "gui/undo/stylededitfield.h"
#include "gui/undo/undoablelistbox.h"

#include <QApplication>

void CommandRouter::setWindowHandler(const QString &item, Handler handler)
{
    // Inserting again under the same item replaces the earlier handler.
    m_window.insert(item, std::move(handler));
}

void CommandRouter::setAppHandler(const QString &item, Handler handler)
{
    m_app.insert(item, std::move(handler));
}

bool CommandRouter::route(const QString &item) const
{
    // value_or(false) treats "no handler" and "declined" alike, so both fall through to the
    // window.
    if (focusedControlHandles(QApplication::focusWidget(), item).value_or(false))
        return true;
    const auto window = m_window.constFind(item);
    // A window handler that returns false lets the application handler try next.
    if (window != m_window.constEnd() && (*window)())
        return true;
    return routeToApp(item);
}

bool CommandRouter::routeToApp(const QString &item) const
{
    const auto app = m_app.constFind(item);
    return app != m_app.constEnd() && (*app)();
}

// The edit commands run as the field's own commands, which ask the field's
// handlers first (so that the undoable field records them).
std::optional<bool> CommandRouter::focusedControlHandles(QWidget *focus, const QString &item)
{
    if (auto *field = qobject_cast<StyledEditField *>(focus)) {
        if (item == QLatin1String("EditCut"))
            field->cutSelection();
        else if (item == QLatin1String("EditCopy"))
            field->copySelection();
        else if (item == QLatin1String("EditPaste"))
            field->pasteClipboard();
        else if (item == QLatin1String("EditClear"))
            field->clearSelection();
        else if (item == QLatin1String("EditSelectAll")) {
            // SelectAllField's answer is returned as is; false lets the command go on to the
            // window.
            if (auto *selectAll = qobject_cast<SelectAllField *>(field))
                return selectAll->EditSelectAll();
            field->selectAll();
        } else
            return std::nullopt;
        return true;
    }
    // List boxes take only Select All; every other item falls through.
    if (auto *list = qobject_cast<UndoableListbox *>(focus)) {
        if (item == QLatin1String("EditSelectAll")) {
            list->selectAll();
            return true;
        }
    }
    return std::nullopt;
}

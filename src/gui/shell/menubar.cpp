/*
 * Builds the menu bar from item definitions: each item reuses the window's own action of that
 * name, or gets a new one that sends its name to the CommandRouter. Every item is kept by name in
 * m_items, and items defined as not automatic also in m_manual, so enableAutomaticItems enables
 * everything else and disables those. Each menu emits enablingRequested as it is about to show, so
 * item states are brought up to date before it opens. Submenus are registered as items under their
 * name as well.
 */
#include "gui/shell/menubar.h"

#include "core/undo/exceptionreporter.h"
#include "gui/shell/commandrouter.h"
#include "gui/undo/undowindow.h"
#include "gui/windowkit/tooltipswitch.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>

// automatic false puts the action in m_manual, so enableAutomaticItems disables it; role lets Qt
// move the action into a platform menu.
struct MenuBar::ItemDefinition {
    QString name;
    QString caption;
    QList<QKeySequence> keys;
    bool automatic = true;
    QAction::MenuRole role = QAction::NoRole;
};

namespace {

QKeySequence ctrl(Qt::Key key, Qt::KeyboardModifiers extra = Qt::NoModifier)
{
    // ctrl(Qt::Key_S, Qt::ShiftModifier) gives Ctrl+Shift+S; Qt shows Control as Command on macOS.
    return QKeySequence(QKeyCombination(Qt::ControlModifier | extra, key));
}

} // namespace

MenuBar::MenuBar(UndoWindow *window, const CommandRouter &router)
{
    setObjectName(QStringLiteral("MenuBar1"));
    // The lambda binds window and router so each definition below names only its menu.
    auto item = [&](QMenu *menu, ItemDefinition definition) {
        addItem(menu, definition, window, router);
    };

    QMenu *file = addMenuNamed(QStringLiteral("FileMenu"), tr("&File"));
    item(file, { QStringLiteral("FileNew"), tr("&New"), { ctrl(Qt::Key_N) } });
    item(file, { QStringLiteral("FileOpen"), tr("&Open"), { ctrl(Qt::Key_O) } });
    addSubmenu(file, QStringLiteral("FileOpenRecent"), tr("Open &Recent"));
    // No caption or keys: a new action would have neither, so these rely on the window's own
    // action of that name for them.
    item(file, { QStringLiteral("FileClose"), {}, {} });
    addSeparator(file, true);
    item(file, { QStringLiteral("FileSave"), {}, {} });
    item(file,
        { QStringLiteral("FileSaveAs"), tr("Save &As..."),
            { ctrl(Qt::Key_S, Qt::ShiftModifier) } });
    addSeparator(file, false);
    // Not automatic: enableAutomaticItems leaves Export Names disabled.
    item(file,
        { QStringLiteral("FileExportNames"), tr("Export Names"), { ctrl(Qt::Key_E) }, false });
    item(file, { QStringLiteral("FileImportdates"), tr("Import dates"), {} });
    item(file, { QStringLiteral("FileExportDatesIcs"), tr("Export dates as iCalendar..."), {} });
    addSeparator(file, true);
    item(file, { QStringLiteral("FileRevert"), tr("Revert"), { ctrl(Qt::Key_R) }, false });
    addSeparator(file, true);
    item(file, { QStringLiteral("FilePageSetup"), tr("Page Set&up..."), {} });
    item(file, { QStringLiteral("FilePrint"), tr("&Print..."), { ctrl(Qt::Key_P) } });
    item(file, { QStringLiteral("FilePrintPreview"), tr("Print Preview..."), {} });
    item(file, { QStringLiteral("FileExportPdf"), tr("Export as PDF..."), {} });
    item(file,
        { QStringLiteral("FileExportRegisterSpreadsheet"), tr("Export Register as Spreadsheet..."),
            {} });
    item(file, { QStringLiteral("FilePrintSignInSheet"), tr("Print Sign-in Sheet..."), {} });
    item(file, { QStringLiteral("FilePrintSeveral"), tr("Print Se&veral Classes..."), {} });
    addSeparator(file, true);
    // QuitRole lets Qt move Quit into the application menu where the desktop has one.
    item(file,
        { QStringLiteral("FileQuit"), tr("Quit"), { ctrl(Qt::Key_Q) }, true, QAction::QuitRole });

    QMenu *edit = addMenuNamed(QStringLiteral("EditMenu"), tr("&Edit"));
    item(edit, { QStringLiteral("EditUndo"), {}, {} });
    item(edit, { QStringLiteral("EditRedo"), {}, {} });
    addSeparator(edit, true);
    item(edit, { QStringLiteral("EditCut"), tr("Cu&t"), { ctrl(Qt::Key_X) } });
    item(edit, { QStringLiteral("EditCopy"), tr("&Copy"), { ctrl(Qt::Key_C) } });
    item(edit, { QStringLiteral("EditPaste"), tr("&Paste"), { ctrl(Qt::Key_V) } });
    item(edit, { QStringLiteral("EditClear"), tr("Cle&ar"), {} });
    addSeparator(edit, true);
    item(edit, { QStringLiteral("EditSelectAll"), tr("Select A&ll"), { ctrl(Qt::Key_A) } });
    addSeparator(edit, true);
    item(edit,
        { QStringLiteral("EditPreferences"), tr("Preferences"), { ctrl(Qt::Key_Comma) }, true,
            QAction::PreferencesRole });

    QMenu *options = addMenuNamed(QStringLiteral("OptionsMenu"), tr("&Options"));
    item(options, { QStringLiteral("OptionsSetDates"), tr("&Set Dates"), { ctrl(Qt::Key_D) } });
    addSeparator(options, true);
    // "+" needs Shift on many keyboards, and "=" shares its key on others.
    item(options,
        { QStringLiteral("OptionsIncreaseFormyear"), tr("&Increase Form Year"),
            { ctrl(Qt::Key_Plus), ctrl(Qt::Key_Plus, Qt::ShiftModifier), ctrl(Qt::Key_Equal) } });
    item(options,
        { QStringLiteral("OptionsDecreaseFormYear"), tr("&Decrease Form Year"),
            { ctrl(Qt::Key_Minus) } });
    addSeparator(options, true);
    item(options, { QStringLiteral("OptionsTurnToolTipsOff"), ToolTipSwitch::OffCaption(), {} });

    QMenu *help = addMenuNamed(QStringLiteral("HelpMenu"), tr("Help", "menu"));
    item(help, { QStringLiteral("HelpHelp"), tr("Quillory Help"), {} });
    // The separator belongs with About: where the desktop has an application
    // menu, the two open it together.
    item(help,
        { QStringLiteral("AppleAboutQuillory"), tr("About Quillory"), {}, true,
            QAction::AboutRole });
    addSeparator(help, true);
}

// A submenu is an item too: its enabling follows the rules by its name.
// Whoever owns its contents fills it when it is about to show.
void MenuBar::addSubmenu(QMenu *menu, const QString &name, const QString &caption)
{
    QMenu *submenu = menu->addMenu(caption);
    // The submenu widget gets the name plus "Menu" and its action the bare name, so item(name)
    // finds the action.
    submenu->setObjectName(name + QStringLiteral("Menu"));
    QAction *action = submenu->menuAction();
    action->setObjectName(name);
    m_items.insert(name, action);
    m_submenus.insert(name, submenu);
}

QMenu *MenuBar::submenu(const QString &name) const
{
    return m_submenus.value(name);
}

QAction *MenuBar::item(const QString &name) const
{
    return m_items.value(name);
}

void MenuBar::enableAutomaticItems()
{
    // Every registered action, submenu actions included, is enabled unless it is in m_manual, in
    // which case it is disabled.
    for (QAction *action : std::as_const(m_items))
        action->setEnabled(!m_manual.contains(action));
}

QMenu *MenuBar::addMenuNamed(const QString &name, const QString &caption)
{
    QMenu *menu = addMenu(caption);
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(name);
    // The signal is emitted inside ExceptionReporter::contain, under the name given, each time the
    // menu opens.
    connect(menu, &QMenu::aboutToShow, this, [this] {
        ExceptionReporter::contain("MenuBar.EnableMenuItems", [&] { Q_EMIT enablingRequested(); });
    });
    return menu;
}

// The window's own items keep their captions, shortcuts and handlers; a
// declined command goes on to the application through the window's
// commandPassedOn signal.
void MenuBar::addItem(
    QMenu *menu, const ItemDefinition &definition, UndoWindow *window, const CommandRouter &router)
{
    // Only direct children are searched, so same-named actions of child widgets are not taken.
    QAction *action = window->findChild<QAction *>(definition.name, Qt::FindDirectChildrenOnly);
    if (!action) {
        action = new QAction(definition.caption, window);
        action->setObjectName(definition.name);
        action->setShortcuts(definition.keys);
        action->setMenuRole(definition.role);
        // Part of the window, so the shortcut works while the menu is closed.
        window->addAction(action);
        const QString name = definition.name;
        // The router is captured by reference and must outlive the actions; the name is copied.
        connect(action, &QAction::triggered, window, [&router, name] {
            ExceptionReporter::contain("MenuBar.Action", [&] { router.route(name); });
        });
    }
    menu->addAction(action);
    // Reused and new actions alike are registered, so enabling covers both.
    m_items.insert(definition.name, action);
    if (!definition.automatic)
        m_manual.insert(action);
}

void MenuBar::addSeparator(QMenu *menu, bool automatic)
{
    QAction *separator = menu->addSeparator();
    // Separators are not in m_items, so enableAutomaticItems never changes them; a non-automatic
    // one stays disabled.
    if (!automatic)
        separator->setEnabled(false);
}

#pragma once

#include <QHash>
#include <QList>
#include <QMenuBar>
#include <QSet>

class CommandRouter;
class QAction;
class UndoWindow;

// The application's one menu bar. Every item is a QAction whose object name
// is the item's name; the class window's own items (Undo, Redo, Save,
// Close) are placed as they are, the rest are made here and send their
// command through the router.
class MenuBar : public QMenuBar {
    Q_OBJECT

public:
    MenuBar(UndoWindow *window, const CommandRouter &router);

    // The item of that name; none for an unknown name.
    QAction *item(const QString &name) const;
    // The submenu of that name (FileOpenRecent); none for another name.
    QMenu *submenu(const QString &name) const;

    // Enables every item whose enabling is automatic and disables the rest,
    // before the window's and the application's rules run.
    void enableAutomaticItems();

Q_SIGNALS:
    // A menu is about to open: its items' states are to be brought up to
    // date.
    void enablingRequested();

private:
    struct ItemDefinition;
    QMenu *addMenuNamed(const QString &name, const QString &caption);
    void addItem(QMenu *menu, const ItemDefinition &definition, UndoWindow *window,
        const CommandRouter &router);
    void addSeparator(QMenu *menu, bool automatic);
    void addSubmenu(QMenu *menu, const QString &name, const QString &caption);

    QHash<QString, QAction *> m_items;
    QHash<QString, QMenu *> m_submenus;
    QSet<QAction *> m_manual;
};

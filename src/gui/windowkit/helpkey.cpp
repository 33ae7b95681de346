#include "gui/windowkit/helpkey.h"

#include "core/undo/exceptionreporter.h"
#include "gui/windowkit/helppages.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

namespace HelpKey {

namespace {

struct Entry {
    QPointer<QWidget> window;
    PageSource page;
};

Opener &opener()
{
    static Opener open;
    return open;
}

void open(QWidget *window, const QString &page)
{
    ExceptionReporter::contain("HelpKey", [&] {
        if (opener())
            opener()(window, page);
        else
            HelpPages::showHelpPage(window, page);
    });
}

bool isHelpKey(const QEvent *event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
        return false;
    const int key = static_cast<const QKeyEvent *>(event)->key();
    return key == Qt::Key_F1 || key == Qt::Key_Help;
}

// Sees every key before the control with the focus does, so no control can
// take F1 for itself and no window needs a handler of its own.
class Filter : public QObject {
public:
    QList<Entry> entries;

    // The innermost registered widget that holds the widget, within its own
    // window: a dialog, message box or file dialog without a page of its own
    // opens none, rather than its parent's. A pop-up (a menu, a combo box's
    // list) is part of the window it drops from.
    const Entry *entryFor(QWidget *widget)
    {
        entries.removeIf([](const Entry &e) { return e.window.isNull(); });
        for (QWidget *w = widget; w; w = w->parentWidget()) {
            for (const Entry &e : std::as_const(entries)) {
                if (e.window == w)
                    return &e;
            }
            if (w->isWindow() && w->windowType() != Qt::Popup)
                break;
        }
        return nullptr;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!watched->isWidgetType() || !isHelpKey(event))
            return false;
        const Entry *entry = entryFor(static_cast<QWidget *>(watched));
        if (!entry)
            return false;
        // The override only claims the key, so that no shortcut takes it.
        if (event->type() == QEvent::KeyPress)
            open(entry->window->window(), entry->page());
        event->accept();
        return true;
    }
};

Filter *filter()
{
    static QPointer<Filter> instance;
    if (!instance) {
        instance = new Filter;
        instance->setParent(qApp);
        qApp->installEventFilter(instance);
    }
    return instance;
}

} // namespace

void install(QWidget *window, PageSource page)
{
    filter()->entries.append({ window, std::move(page) });
}

void openFor(QWidget *widget)
{
    if (const Entry *entry = filter()->entryFor(widget))
        open(entry->window->window(), entry->page());
}

void setOpener(Opener open)
{
    opener() = std::move(open);
}

} // namespace HelpKey

#include "gui/windowkit/helpkey.h"

#include "core/undo/exceptionreporter.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

namespace HelpKey {

namespace {

struct Entry {
    QPointer<QWidget> window;
    PageSource page;
    Opener open;
};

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

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!watched->isWidgetType() || !isHelpKey(event))
            return false;
        const Entry *entry = entryFor(static_cast<QWidget *>(watched));
        if (!entry)
            return false;
        // The override only claims the key, so that no shortcut takes it.
        if (event->type() == QEvent::KeyPress) {
            ExceptionReporter::contain("HelpKey", [&] { entry->open(entry->page()); });
        }
        event->accept();
        return true;
    }

private:
    // The innermost registered window that holds the widget.
    const Entry *entryFor(QWidget *widget)
    {
        entries.removeIf([](const Entry &e) { return e.window.isNull(); });
        for (QWidget *w = widget; w; w = w->parentWidget()) {
            for (const Entry &e : std::as_const(entries)) {
                if (e.window == w)
                    return &e;
            }
        }
        return nullptr;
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

void install(QWidget *window, PageSource page, Opener open)
{
    filter()->entries.append({ window, std::move(page), std::move(open) });
}

} // namespace HelpKey

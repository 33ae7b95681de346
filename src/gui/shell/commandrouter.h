#pragma once

#include <QHash>
#include <QString>

#include <functional>
#include <optional>

class QWidget;

// Sends a menu command to the first of three levels that handles it: the
// control with the keyboard focus, then the class window, then the
// application. A handler that yields false passes the command on.
class CommandRouter {
public:
    using Handler = std::function<bool()>;

    void setWindowHandler(const QString &item, Handler handler);
    void setAppHandler(const QString &item, Handler handler);

    // True when some level handled the command.
    bool route(const QString &item) const;
    // From the window level on, for items whose window handler has already
    // run and declined.
    bool routeToApp(const QString &item) const;

    // The focused control's own answer to an Edit command; none when the
    // control has no handler for it.
    static std::optional<bool> focusedControlHandles(QWidget *focus, const QString &item);

private:
    QHash<QString, Handler> m_window;
    QHash<QString, Handler> m_app;
};

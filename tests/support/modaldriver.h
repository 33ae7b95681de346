#pragma once

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

// Answers a modal window or a pop-up menu from inside the loop that shows
// it, so a test can drive a real exec(). The answer waits until the window
// is the active one: a key sent to a window that is merely visible misses
// its shortcuts, and exec() would then never return. Every wait has a time
// limit after which the test fails and the window is closed, so a fault
// fails fast instead of hanging until CTest kills the test.
namespace ModalDriver {

// Far longer than any answer takes under the sanitizers, far shorter than
// CTest's limit for a whole test.
constexpr int TimeLimitMs = 20000;

inline QWidget *activeWindow()
{
    if (QWidget *popup = QApplication::activePopupWidget())
        return popup;
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal->isActiveWindow() ? modal : nullptr;
    return QApplication::activeWindow();
}

// The way out: every pop-up and modal window is closed, the innermost first.
inline void closeEveryModal()
{
    for (int i = 0; i < 20; ++i) {
        if (QWidget *popup = QApplication::activePopupWidget()) {
            popup->close();
            continue;
        }
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
        else
            modal->close();
        QCoreApplication::processEvents();
    }
}

inline void failAndEscape(const char *why)
{
    QTest::qFail(why, __FILE__, __LINE__);
    closeEveryModal();
}

// A modal window the answer left open is closed after the time limit, and
// the test fails.
inline void watchUntilClosed(QWidget *window, int limitMs)
{
    QPointer<QWidget> guarded(window);
    QTimer::singleShot(limitMs, window, [guarded] {
        if (guarded && guarded->isVisible()
            && (guarded == QApplication::activeModalWidget()
                || guarded == QApplication::activePopupWidget()))
            failAndEscape("a modal window was still open long after the test answered it");
    });
}

} // namespace ModalDriver

// Runs action on the first Window to become active (a modal dialog, a
// pop-up menu or a plain window), then watches that it closes.
template <typename Window>
void whenActive(std::function<void(Window *)> action, int limitMs = ModalDriver::TimeLimitMs)
{
    auto *timer = new QTimer;
    timer->setInterval(5);
    auto waited = std::make_shared<QElapsedTimer>();
    waited->start();
    QObject::connect(timer, &QTimer::timeout, timer, [timer, action, waited, limitMs] {
        auto *window = qobject_cast<Window *>(ModalDriver::activeWindow());
        if (!window && !waited->hasExpired(limitMs))
            return;
        timer->stop();
        timer->deleteLater();
        if (!window) {
            ModalDriver::failAndEscape("the window to answer never became active");
            return;
        }
        action(window);
        ModalDriver::watchUntilClosed(window, limitMs);
    });
    timer->start();
}

#pragma once

#include <QString>

#include <functional>

class QWidget;

// F1 and the Help key, for every window in one place. A window, or a
// control, says which page explains it (a function, for a window whose page
// follows its tab); the key pressed anywhere inside it then opens that page,
// whichever control has the focus. The innermost window or control that named
// one wins. The key never reaches past a window's edge, so a dialog that
// registers nothing opens no page.
//
// Pages are opened by the one opener the application gives, so no window
// needs to know who shows help or pass the request on.
namespace HelpKey {

using PageSource = std::function<QString()>;
// Opens page over window, the top-level window in which help was asked
// for.
using Opener = std::function<void(QWidget *window, const QString &page)>;

void install(QWidget *window, PageSource page);

// Opens the page of the innermost window holding widget, as F1 pressed in
// widget would; for a window's Help button.
void openFor(QWidget *widget);

// The opener for every window; an empty one restores the default, which
// shows the page in the web browser (HelpPages::showHelpPage).
void setOpener(Opener open);

} // namespace HelpKey

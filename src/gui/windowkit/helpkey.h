#pragma once

#include <QString>

#include <functional>

class QWidget;

// F1 and the Help key, for every window in one place. A window says which
// page explains it (a function, for a window whose page follows its tab)
// and how a page is opened; the key pressed anywhere inside the window then
// opens that page, whichever control has the focus.
namespace HelpKey {

using PageSource = std::function<QString()>;
using Opener = std::function<void(const QString &page)>;

void install(QWidget *window, PageSource page, Opener open);

} // namespace HelpKey

#pragma once

#include <QString>

#include <functional>

class QAction;
class QWidget;

// Whether tool tips are shown is one application-wide state, kept as the
// caption of the Options menu item "Turn Tool Tips Off" / "Turn Tool Tips
// On". Windows give their controls tips through setTip; a change of the
// state shows or hides the tips of every open window at once.
namespace ToolTipSwitch {

// The two captions, in the language of the translation installed.
QString OffCaption();
QString OnCaption();

// The menu item that holds the state; the application registers it.
void setItem(QAction *item);
QAction *item();

// True while the caption reads "Turn Tool Tips Off" (tips are shown). With
// no item registered, tips are on.
bool areOn();
void setCaption(const QString &caption);

// The application's toggleToolTips, for windows that switch the state.
void setToggler(std::function<void()> toggler);
void toggle();

// A window's tip text as shown, or the empty text while tips are off.
QString tip(const QString &text);

// Gives widget its tip text, shown while tips are on and hidden while they
// are off, now and after every change of the state.
void setTip(QWidget *widget, const QString &text);

} // namespace ToolTipSwitch

/*
 * Holds one menu item and one toggler in function-local statics; tips show while no item is
 * registered or its caption equals OffCaption, so the caption carries the on/off state.
 */
#include "gui/shell/tooltipswitch.h"

#include <QAction>
#include <QPointer>

namespace ToolTipSwitch {

namespace {

QPointer<QAction> &registeredItem()
{
    static QPointer<QAction> item;
    return item;
}

std::function<void()> &registeredToggler()
{
    static std::function<void()> toggler;
    return toggler;
}

} // namespace

void setItem(QAction *item)
{
    registeredItem() = item;
}

QAction *item()
{
    return registeredItem();
}

bool areOn()
{
    const QAction *item = registeredItem();
    // A deleted item turns the QPointer null, which counts as on.
    return !item || item->text() == OffCaption;
}

void setCaption(const QString &caption)
{
    if (QAction *item = registeredItem())
        item->setText(caption);
}

void setToggler(std::function<void()> toggler)
{
    registeredToggler() = std::move(toggler);
}

void toggle()
{
    if (registeredToggler())
        registeredToggler()();
}

QString lines(QString text)
{
    // Carriage returns become newlines for multi-line tips.
    return text.replace(QChar(13), QChar(u'\n'));
}

QString tip(const QString &text)
{
    return areOn() ? lines(text) : QString();
}

} // namespace ToolTipSwitch

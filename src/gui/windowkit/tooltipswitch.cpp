#include "gui/windowkit/tooltipswitch.h"

#include "core/model/linebreaks.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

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

// The text a widget shows while tips are on; kept with the widget, so that
// nothing outlives it.
const char *const TipProperty = "quilloryToolTip";

void showTips()
{
    const bool on = areOn();
    for (QWidget *widget : QApplication::allWidgets()) {
        const QVariant text = widget->property(TipProperty);
        if (text.isValid())
            widget->setToolTip(on ? LineBreaks::shown(text.toString()) : QString());
    }
}

} // namespace

QString OffCaption()
{
    //: An Options menu item, shown while tool tips are on.
    return QCoreApplication::translate("ToolTipSwitch", "Turn Tool Tips Off");
}

QString OnCaption()
{
    //: An Options menu item, shown while tool tips are off.
    return QCoreApplication::translate("ToolTipSwitch", "Turn Tool Tips On");
}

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
    return !item || item->text() == OffCaption();
}

void setCaption(const QString &caption)
{
    QAction *item = registeredItem();
    if (!item || item->text() == caption)
        return;
    item->setText(caption);
    showTips();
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

QString tip(const QString &text)
{
    return areOn() ? LineBreaks::shown(text) : QString();
}

void setTip(QWidget *widget, const QString &text)
{
    widget->setProperty(TipProperty, text);
    widget->setToolTip(tip(text));
}

} // namespace ToolTipSwitch

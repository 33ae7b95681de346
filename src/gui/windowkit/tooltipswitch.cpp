#include "gui/windowkit/tooltipswitch.h"

#include <QAction>
#include <QApplication>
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
            widget->setToolTip(on ? lines(text.toString()) : QString());
    }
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
    return !item || item->text() == OffCaption;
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

QString lines(QString text)
{
    return text.replace(QChar(13), QChar(u'\n'));
}

QString tip(const QString &text)
{
    return areOn() ? lines(text) : QString();
}

void setTip(QWidget *widget, const QString &text)
{
    widget->setProperty(TipProperty, text);
    widget->setToolTip(tip(text));
}

} // namespace ToolTipSwitch

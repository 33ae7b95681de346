#include "gui/windowkit/tooltipswitch.h"

#include "core/model/appsettings.h"
#include "core/model/linebreaks.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace {

// The text a widget shows while tips are on; kept with the widget, so that
// nothing outlives it.
const char *const TipProperty = "quilloryToolTip";

} // namespace

// The switch watches every widget's tip change, so that a tip given by a
// window opened while tips are off is hidden the moment it is given,
// without the window knowing of the switch.
ToolTipSwitch::ToolTipSwitch(AppSettings &settings, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
{
    connect(&m_settings, &AppSettings::changed, this, &ToolTipSwitch::follow);
    qApp->installEventFilter(this);
    showTips();
}

QString ToolTipSwitch::OffCaption()
{
    //: An Options menu item, shown while tool tips are on.
    return QCoreApplication::translate("ToolTipSwitch", "Turn Tool Tips Off");
}

QString ToolTipSwitch::OnCaption()
{
    //: An Options menu item, shown while tool tips are off.
    return QCoreApplication::translate("ToolTipSwitch", "Turn Tool Tips On");
}

bool ToolTipSwitch::areOn() const
{
    return m_settings.value(AppSettings::ToolTipsShown);
}

void ToolTipSwitch::toggle()
{
    m_settings.setValue(AppSettings::ToolTipsShown, !areOn());
}

void ToolTipSwitch::showOn(QAction *item)
{
    m_item = item;
    showCaption();
}

void ToolTipSwitch::setTip(QWidget *widget, const QString &text)
{
    widget->setProperty(TipProperty, text);
    widget->setToolTip(LineBreaks::shown(text));
}

bool ToolTipSwitch::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ToolTipChange && watched->isWidgetType() && !areOn()) {
        auto *widget = static_cast<QWidget *>(watched);
        if (!widget->toolTip().isEmpty() && widget->property(TipProperty).isValid())
            widget->setToolTip(QString());
    }
    return false;
}

void ToolTipSwitch::follow(const QString &key)
{
    if (key != AppSettings::ToolTipsShown.key)
        return;
    showTips();
    showCaption();
}

void ToolTipSwitch::showTips()
{
    const bool on = areOn();
    for (QWidget *widget : QApplication::allWidgets()) {
        const QVariant text = widget->property(TipProperty);
        if (text.isValid())
            widget->setToolTip(on ? LineBreaks::shown(text.toString()) : QString());
    }
}

void ToolTipSwitch::showCaption()
{
    if (m_item)
        m_item->setText(areOn() ? OffCaption() : OnCaption());
}

#pragma once

#include <QString>

namespace WidgetNames {

// Gives a control the name tests and the window's code find it by and the
// name a screen reader announces, as it is made:
//     auto *ok = named(new QPushButton(tr("OK")), "okButton", tr("OK"));
template <typename Widget>
Widget *named(Widget *widget, const QString &name, const QString &accessibleName)
{
    widget->setObjectName(name);
    widget->setAccessibleName(accessibleName);
    return widget;
}

} // namespace WidgetNames

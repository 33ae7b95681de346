#include "gui/platform/valuelabelaccessible.h"

#include <QLabel>

namespace {

// The property that marks a value label and holds what its value is. The
// label's own accessible name stays empty, so that QLabel announces every
// change of its text as a change of name.
const char *const whatProperty = "accessibleValueOf";

QAccessibleInterface *valueLabelFactory(const QString &, QObject *object)
{
    auto *label = qobject_cast<QLabel *>(object);
    if (!label || !label->property(whatProperty).isValid())
        return nullptr;
    return new ValueLabelAccessible(label);
}

} // namespace

ValueLabelAccessible::ValueLabelAccessible(QLabel *label)
    : QAccessibleWidget(label, QAccessible::StaticText)
{
}

void ValueLabelAccessible::describe(QLabel *label, const QString &what)
{
    static const bool installed = [] {
        QAccessible::installFactory(valueLabelFactory);
        return true;
    }();
    Q_UNUSED(installed);
    label->setProperty(whatProperty, what);
    // Setting the label's first text, while QLabel was still being made,
    // may already have made and kept a plain label's interface; the next
    // question must find this one.
    QAccessibleInterface *made = QAccessible::queryAccessibleInterface(label);
    if (made && !dynamic_cast<ValueLabelAccessible *>(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

QLabel *ValueLabelAccessible::label() const
{
    return static_cast<QLabel *>(widget());
}

QString ValueLabelAccessible::shownValue() const
{
    return label()->text().trimmed();
}

QString ValueLabelAccessible::text(QAccessible::Text t) const
{
    const QString what = label()->property(whatProperty).toString();
    switch (t) {
    case QAccessible::Name:
        return shownValue().isEmpty() ? what : what + QStringLiteral(": ") + shownValue();
    case QAccessible::Value:
        return shownValue();
    default:
        return QAccessibleWidget::text(t);
    }
}

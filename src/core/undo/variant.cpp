/*
 * Wraps one std::variant and turns the alternative it holds into a kind and into each reading:
 * text, Boolean, styled text or control. Each reading checks which alternative is held and
 * otherwise falls back to an empty, false or null value.
 */
#include "core/undo/variant.h"

#include "core/undo/styledtext.h"

Variant::Variant(const QString &text)
    : m_value(text)
{
}

Variant::Variant(const char *text)
    : m_value(QString::fromUtf8(text))
{
}

Variant::Variant(bool value)
    : m_value(value)
{
}

Variant::Variant(std::shared_ptr<StyledText> styledText)
    : m_value(std::move(styledText))
{
}

Variant::Variant(UndoProvider *control)
    : m_value(UndoProviderRef(control))
{
}

Variant::Variant(const UndoProviderRef &control)
    : m_value(control)
{
}

Variant::Kind Variant::kind() const
{
    // The indexes follow the order of alternatives in m_value. Index 3 (styled texts) and index 4
    // (control references) both read as Object.
    switch (m_value.index()) {
    case 0:
        return Kind::Empty;
    case 1:
        return Kind::Text;
    case 2:
        return Kind::Boolean;
    default:
        return Kind::Object;
    }
}

bool Variant::isStyledText() const
{
    // A null shared pointer stored as a styled text also reads as not one.
    return toStyledText() != nullptr;
}

QString Variant::toText() const
{
    if (const auto *text = std::get_if<QString>(&m_value))
        return *text;
    if (const auto *value = std::get_if<bool>(&m_value))
        return *value ? QStringLiteral("True") : QStringLiteral("False");
    if (const auto styled = toStyledText())
        return styled->text();
    return QString();
}

bool Variant::toBoolean() const
{
    if (const auto *value = std::get_if<bool>(&m_value))
        return *value;
    // Only "true" in some letter case reads as true, so "1" or "yes" read as false.
    if (const auto *text = std::get_if<QString>(&m_value))
        return text->compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
    return false;
}

std::shared_ptr<StyledText> Variant::toStyledText() const
{
    if (const auto *styled = std::get_if<std::shared_ptr<StyledText>>(&m_value))
        return *styled;
    return nullptr;
}

UndoProvider *Variant::toControl() const
{
    // A control that has since been destroyed reads as null.
    if (const auto *control = std::get_if<UndoProviderRef>(&m_value))
        return control->get();
    return nullptr;
}

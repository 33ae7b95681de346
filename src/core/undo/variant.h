#pragma once

#include "core/undo/undoproviderref.h"

#include <QString>

#include <memory>
#include <type_traits>
#include <variant>

class StyledText;
class UndoProvider;

// The tagged value that actions hold: empty, a text, a Boolean or an object
// reference. The objects referred to are the shared styled texts, held
// strongly so that an action keeps its text alive, and controls, held
// through UndoProviderRef: the window owns a control, so a value can only
// watch it, and reads as none once it is gone.
//
// Reading rules: empty reads as "", false and none. A Boolean reads as
// "True"/"False", a text as true only when it is "true" in any letter case,
// a styled text as its plain text; an object reads as false.
class Variant
{
public:
    enum class Kind { Empty, Text, Boolean, Object };

    Variant() = default;
    Variant(const QString &text);
    Variant(const char *text);
    Variant(bool value);
    Variant(std::shared_ptr<StyledText> styledText);
    Variant(UndoProvider *control);
    Variant(const UndoProviderRef &control);
    // A number or a stray pointer would otherwise quietly become a Boolean.
    template<typename T>
        requires(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>)
    Variant(T) = delete;
    template<typename T>
        requires(!std::is_convertible_v<T *, UndoProvider *>
                 && !std::is_same_v<std::remove_cv_t<T>, char>)
    Variant(T *) = delete;

    Kind kind() const;
    bool isEmpty() const { return kind() == Kind::Empty; }
    bool isStyledText() const;

    QString toText() const;
    bool toBoolean() const;
    std::shared_ptr<StyledText> toStyledText() const;
    UndoProvider *toControl() const;

    // Texts and Booleans by value, objects by identity.
    friend bool operator==(const Variant &a, const Variant &b) = default;

private:
    std::variant<std::monostate, QString, bool, std::shared_ptr<StyledText>, UndoProviderRef>
        m_value;
};

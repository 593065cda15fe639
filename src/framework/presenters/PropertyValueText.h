#pragma once

#include "EnumNames.h"

#include <QString>
#include <concepts>
#include <memory>
#include <string_view>
#include <type_traits>

namespace pneumora {

// The equality by which an observable property decides whether a write changes it: the type's own
// equality, except that a float that is not a number equals itself. Array values are held as shared
// pointers, which compare by identity: a new array with the same contents is a change.
template <typename Value> bool propertyValuesEqual(const Value& left, const Value& right) {
    if constexpr (std::floating_point<Value>) {
        return left == right || (left != left && right != right);
    } else {
        return left == right;
    }
}

template <typename Enum>
concept NamedEnum = std::is_enum_v<Enum> && requires {
    EnumNames<Enum>::table();
};

// The text form of a property's value: numbers as digits, texts as they are, named enumerations by name.
template <typename Value> QString propertyValueText(const Value& value) {
    if constexpr (std::is_same_v<Value, QString>) {
        return value;
    } else if constexpr (std::is_same_v<Value, bool>) {
        return value ? QStringLiteral("True") : QStringLiteral("False");
    } else if constexpr (std::is_arithmetic_v<Value>) {
        return QString::number(value);
    } else if constexpr (NamedEnum<Value>) {
        const std::string_view name = enumName(value);
        return name.empty() ? QString::number(static_cast<long long>(value))
                            : QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
    } else if constexpr (std::is_enum_v<Value>) {
        return QString::number(static_cast<long long>(value));
    } else {
        return QString(); // an object without a text form of its own
    }
}

} // namespace pneumora

#pragma once

#include <algorithm>
#include <iterator>
#include <optional>
#include <span>
#include <string_view>

// Name <-> value tables for enumerations. QML sees only enumerators that start with a capital, and data
// files name settings and outputs as text, so both use the names as strings and go through these tables.
//
// An enumeration is written once, as a list macro of X(name, value) rows, and PNEUMORA_DECLARE_ENUM turns
// that list into the `enum class` and its table, so the two cannot drift apart.

// X11 defines these as macros; they would silently replace enumerators such as mdlVentilatorManeuver::None.
#if defined(None) || defined(Bool) || defined(Status)
#error "X11 headers define None, Bool or Status: include them after the enumerations"
#endif

namespace pneumora {

template <typename Enum> struct EnumName {
    Enum value;
    std::string_view name;
};

// Specialised by PNEUMORA_DECLARE_ENUM; `table()` answers the enumeration's rows in declaration order.
template <typename Enum> struct EnumNames;

template <typename Enum> constexpr std::span<const EnumName<Enum>> enumTable() {
    return EnumNames<Enum>::table();
}

// The name of a value, or the empty text for a value that the enumeration does not list.
template <typename Enum> constexpr std::string_view enumName(Enum value) {
    const auto table = enumTable<Enum>();
    const auto found =
        std::find_if(table.begin(), table.end(), [value](const auto& row) { return row.value == value; });
    return found == table.end() ? std::string_view{} : found->name;
}

// The value of an exact, case-sensitive name.
template <typename Enum> constexpr std::optional<Enum> enumFromName(std::string_view name) {
    const auto table = enumTable<Enum>();
    const auto found =
        std::find_if(table.begin(), table.end(), [name](const auto& row) { return row.name == name; });
    if (found == table.end()) {
        return std::nullopt;
    }
    return found->value;
}

template <typename Enum> constexpr bool isEnumValue(Enum value) {
    return !enumName(value).empty();
}

} // namespace pneumora

// The names are identifiers, which cannot take parentheses.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define PNEUMORA_ENUMERATOR(name, value) name = (value),
#define PNEUMORA_ENUM_ROW(name, value) EnumName<Type>{Type::name, #name},

// Declares `enum class Enum : Underlying` and its name table; use inside namespace pneumora.
#define PNEUMORA_DECLARE_ENUM(Enum, Underlying, LIST)                                                        \
    enum class Enum : Underlying { LIST(PNEUMORA_ENUMERATOR) };                                              \
    template <> struct EnumNames<Enum> {                                                                     \
        using Type = Enum;                                                                                   \
        static constexpr EnumName<Enum> rows[] = {LIST(PNEUMORA_ENUM_ROW)};                                  \
        static constexpr std::span<const EnumName<Enum>> table() { return rows; }                            \
    }
// NOLINTEND(bugprone-macro-parentheses)

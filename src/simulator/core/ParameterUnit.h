/*
 * Numbers the display units from a single X-macro list and defines the bit flags that tell a
 * change handler what changed on a display parameter. The list feeds PNEUMORA_DECLARE_ENUM, so an
 * entry added there reaches the enum by itself, while the count below is kept by hand. Flags are
 * joined with operator| and tested through ParameterEventsExtension, which has one test for a
 * shared bit and one for a complete mask.
 */
#pragma once

#include "EnumNames.h"

#include <cstdint>

namespace pneumora {

// The display units of the display parameters; each has one formatter and one unit text.
// clang-format off
#define PNEUMORA_PARAMETER_UNITS(X)                                                                          \
    X(UNDEF, 0)                                                                                              \
    X(INT, 1)                                                                                                \
    X(I2E, 2)                                                                                                \
    X(PERCENT, 3)                                                                                            \
    X(CENTIMETERS, 4)                                                                                        \
    X(INCHES, 5)                                                                                             \
    X(MILLISECONDS, 6)                                                                                       \
    X(SECONDS_2F, 7)                                                                                         \
    X(SECONDS_1F, 8)                                                                                         \
    X(SECONDS, 9)                                                                                            \
    X(MINUTES, 10)                                                                                           \
    X(HOURS_MINUTES, 11)                                                                                     \
    X(MILLIBARS, 12)                                                                                         \
    X(MMHG, 13)                                                                                              \
    X(MILLILITRES, 14)                                                                                       \
    X(MILLIBARS_PER_SECOND, 15)                                                                              \
    X(ONE_PER_MINUTE, 16)                                                                                    \
    X(BREATHS_PER_MINUTE, 17)                                                                                \
    X(LITRES_PER_MINUTE, 18)                                                                                 \
    X(MILLILITRES_PER_MINUTE, 19)                                                                            \
    X(MMILLIBARS_PER_LITRES_PER_SECOND, 20)                                                                  \
    X(MILLILITRES_PER_MILLIBAR, 21)                                                                          \
    X(MILLILITRES_PER_KILOGRAMM, 22)                                                                         \
    X(MILLIBARS_SECOND, 23)                                                                                  \
    X(PERCENTCO2_PER_LITRE, 24)                                                                              \
    X(ONE_PER_LITRES_PER_MINUTE, 25)                                                                         \
    X(GRAMMS_PER_DECILITRE, 26)                                                                              \
    X(MILLILITRES_PER_DECILITRE, 27)                                                                         \
    X(KILOGRAMS, 28)
// clang-format on
PNEUMORA_DECLARE_ENUM(ParamUnit, std::int32_t, PNEUMORA_PARAMETER_UNITS);

// Written by hand: the list runs without gaps from 0 (UNDEF) to 28 (KILOGRAMS), which makes 29
// values. A new unit means raising this too, or a loop or array sized by it misses the last one.
inline constexpr int ParamUnitCount = 29;

// What changed on a display parameter; a change handler receives the flags of one update together.
enum class ParameterEvents : std::uint32_t {
    // Each flag has its own bit, so one value can carry several: VALUE | ALARM is 1 | 2 = 3. The
    // next free bit is 256.
    VALUE = 1,
    ALARM = 2,
    USER = 4,
    ACTIVEVALUE = 8,
    RANGE = 16,
    EVENTLOG = 32,
    STATE = 64,
    DISPLAY = 128,
    // The low 16 bits. It covers the eight flags above (together 255) with room for eight more.
    // Use it with contains; containsAll with this mask fails even when those eight are set, since
    // bits 8 to 15 have no flag.
    _ANY = 65535,
};

// A scoped enum has no built-in bitwise operators, so the flags are joined as unsigned integers
// and cast back.
constexpr ParameterEvents operator|(ParameterEvents left, ParameterEvents right) {
    return static_cast<ParameterEvents>(static_cast<std::uint32_t>(left) | static_cast<std::uint32_t>(right));
}

struct ParameterEventsExtension {
    // Any bit shared.
    static constexpr bool contains(ParameterEvents events, ParameterEvents test) {
        // Events 3 (VALUE | ALARM) tested with 6 (ALARM | USER) give 3 & 6 = 2, so true. An empty
        // test mask gives false.
        return (static_cast<std::uint32_t>(events) & static_cast<std::uint32_t>(test)) != 0;
    }
    // Every bit of test present.
    static constexpr bool containsAll(ParameterEvents events, ParameterEvents test) {
        // The same 3 and 6 give 2, which is not 6, so false. An empty test mask gives true here,
        // unlike in contains.
        const auto bits = static_cast<std::uint32_t>(test);
        return (static_cast<std::uint32_t>(events) & bits) == bits;
    }
};

} // namespace pneumora

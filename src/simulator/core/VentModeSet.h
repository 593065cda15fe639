#pragma once

#include "VentModeID.h"

#include <cstdint>
#include <initializer_list>

namespace pneumora {

// A set of ventilation modes, for the mode column of the rule tables (limits, carry-over, control
// values): a row reads "these modes" as the device's tables do, and the set is a compile-time constant.
class VentModeSet {
public:
    constexpr VentModeSet(std::initializer_list<VentModeID> modes) {
        for (const VentModeID mode : modes) {
            bits_ |= bitOf(mode);
        }
    }

    // Every mode: the "all" of a table.
    static constexpr VentModeSet All() {
        VentModeSet all{};
        all.bits_ = ~std::uint32_t{0};
        return all;
    }

    constexpr bool contains(VentModeID mode) const { return (bits_ & bitOf(mode)) != 0; }

private:
    static constexpr std::uint32_t bitOf(VentModeID mode) {
        return std::uint32_t{1} << static_cast<std::uint32_t>(mode);
    }

    std::uint32_t bits_ = 0;
};

static_assert(static_cast<int>(VentModeID::_COUNT) <= 32, "VentModeSet holds a mode a bit");

} // namespace pneumora

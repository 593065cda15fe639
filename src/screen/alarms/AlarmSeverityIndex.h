#pragma once

#include "AlarmID.h"

#include <cstddef>

namespace pneumora {

// The position of a priority in the tone tables (clips, their lengths and the repeat timings, indexed
// low, medium, high). The alarm list sends table priorities only; anything else plays as low.
constexpr std::size_t SeverityIndex(mdlAlarmSeverity severity) {
    const auto index = static_cast<int>(severity);
    return index >= 0 && index <= 2 ? static_cast<std::size_t>(index) : 0;
}

} // namespace pneumora

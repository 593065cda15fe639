#pragma once

#include "EnumNames.h"

#include <cstdint>

namespace pneumora {

// Waveform channels. `DV` has no data bus slot.
// clang-format off
#define PNEUMORA_VENT_CURVES(X)                                                                              \
    X(None, -1)                                                                                              \
    X(Paw, 0)                                                                                                \
    X(Ptrach, 1)                                                                                             \
    X(Peso, 2)                                                                                               \
    X(Flow, 3)                                                                                               \
    X(Volume, 4)                                                                                             \
    X(PCO2, 5)                                                                                               \
    X(FCO2, 6)                                                                                               \
    X(Ptp, 7)                                                                                                \
    X(DV, 8)                                                                                                 \
    X(Plethys, 9)                                                                                            \
    X(_COUNT, 10)
// clang-format on
PNEUMORA_DECLARE_ENUM(VentCurveID, std::int32_t, PNEUMORA_VENT_CURVES);

} // namespace pneumora

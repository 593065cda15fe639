#pragma once

#include "EnumNames.h"

#include <cstdint>

namespace pneumora {

// Maneuver commands (1 to 4, 7 to 9) and maneuver notifications (5, 6, 10, 11). A maneuver event carries
// one of these with a bool; for `SpirexBegin` the bool keeps the end PEEP after the maneuver.
// clang-format off
#define PNEUMORA_VENTILATOR_MANEUVERS(X)                                                                     \
    X(None, 0)                                                                                               \
    X(HoldBeginInspiration, 1)                                                                               \
    X(HoldBeginExpiration, 2)                                                                                \
    X(SpirexBegin, 3)                                                                                        \
    X(HoldAbort, 4)                                                                                          \
    X(HoldManeuverStarted, 5)                                                                                \
    X(HoldManeuverExecuted, 6)                                                                               \
    X(SpirexMidPoint, 7)                                                                                     \
    X(SpirexConfirm, 8)                                                                                      \
    X(SpirexAbort, 9)                                                                                        \
    X(SpirexManeuverStarted, 10)                                                                             \
    X(SpirexManeuverExecuted, 11)
// clang-format on
PNEUMORA_DECLARE_ENUM(mdlVentilatorManeuver, std::int32_t, PNEUMORA_VENTILATOR_MANEUVERS);

// Results of the pressure-volume maneuver.
// clang-format off
#define PNEUMORA_SPIREX_PARAMETERS(X)                                                                        \
    X(Maneuvertime, 0)                                                                                       \
    X(LIP, 1)                                                                                                \
    X(PDR, 2)                                                                                                \
    X(UIP, 3)                                                                                                \
    X(VPeep, 4)                                                                                              \
    X(_count, 5)
// clang-format on
PNEUMORA_DECLARE_ENUM(mdlSpirexParameter, std::int32_t, PNEUMORA_SPIREX_PARAMETERS);

} // namespace pneumora

#pragma once

#include "EnumNames.h"

#include <cstdint>

namespace pneumora {

// The screens' view of the simulation.
// clang-format off
#define PNEUMORA_SIMULATOR_STATUSES(X)                                                                       \
    X(Standby, 0)                                                                                            \
    X(Running, 1)                                                                                            \
    X(Paused, 2)
// clang-format on
PNEUMORA_DECLARE_ENUM(mdlSimulatorStatus, std::int32_t, PNEUMORA_SIMULATOR_STATUSES);

// The settings model's ventilator state.
// clang-format off
#define PNEUMORA_VENT_STATUSES(X)                                                                            \
    X(Standby, 0)                                                                                            \
    X(Running, 1)
// clang-format on
PNEUMORA_DECLARE_ENUM(VentStatus, std::int32_t, PNEUMORA_VENT_STATUSES);

} // namespace pneumora

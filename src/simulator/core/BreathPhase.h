#pragma once

#include "EnumNames.h"

#include <cstdint>

namespace pneumora {

// The patient model's breath phase as last reported; the last four are phases of the pressure-volume
// maneuver.
// clang-format off
#define PNEUMORA_BREATH_PHASES(X)                                                                            \
    X(None, -1)                                                                                              \
    X(Inspiration, 0)                                                                                        \
    X(Expiration, 1)                                                                                         \
    X(PVProlongedExpiration, 2)                                                                              \
    X(PVInflating, 3)                                                                                        \
    X(PVPause, 4)                                                                                            \
    X(PVFall, 5)
// clang-format on
PNEUMORA_DECLARE_ENUM(mdlState, std::int32_t, PNEUMORA_BREATH_PHASES);

} // namespace pneumora

#pragma once

#include "EnumNames.h"

#include <cstdint>

namespace pneumora {

// Optional features that the user's rights gate.
// clang-format off
#define PNEUMORA_FEATURES(X)                                                                                 \
    X(Maneuver, 0) /* hold maneuvers */                                                                      \
    X(Spirex, 1)   /* pressure-volume maneuver */
// clang-format on
PNEUMORA_DECLARE_ENUM(mdlFeature, std::int32_t, PNEUMORA_FEATURES);

} // namespace pneumora

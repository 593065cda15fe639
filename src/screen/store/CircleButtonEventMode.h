#pragma once

#include "EnumNames.h"

#include <cstdint>

namespace pneumora {

// Where a circle button's edits go: `VentilatorParameter` edits the live settings, `Custom` stages them in
// the store while the closed-loop mode is being set up.
// clang-format off
#define PNEUMORA_CIRCLE_BUTTON_EVENT_MODES(X)                                                                \
    X(VentilatorParameter, 0)                                                                                \
    X(Custom, 1)
// clang-format on
PNEUMORA_DECLARE_ENUM(CircleButtonEventMode, std::int32_t, PNEUMORA_CIRCLE_BUTTON_EVENT_MODES);

} // namespace pneumora

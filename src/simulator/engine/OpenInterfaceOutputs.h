#pragma once

#include "ModelOutput.h"

#include <span>

namespace pneumora::breath {

// Oxygen therapy runs on an open interface: no airway pressure, flow, volume or CO2 reaches the device,
// so the per-breath values it would measure there are marked invalid. The labels then read "---" and
// the alarm checks of these values hold still, as they do for any invalid value.
std::span<const mdl_outNum_full_set> AirwayOutputs();

} // namespace pneumora::breath

#pragma once

#include <span>

namespace pneumora {

// The volume and rate bounds a safe adaptive breath keeps for the patient's size and mechanics. The
// closed-loop law applies its own; nothing calls this one.
struct KRLSafetyLimits {
    float maximumVolume = 0; // ml
    float minimumVolume = 0; // ml
    float minimumRate = 0;   // 1/min
    float maximumRate = 0;   // 1/min
};

// From the model outputs (compliance, expiratory time constant, IBW) and the closed-loop law's output
// array (PEEP and the pressure limit the front end wrote into it). Arrays too short for those entries
// count them as 0.
KRLSafetyLimits calculateKRLSafetyLimits(std::span<const float> outputs, std::span<const float> controller);

} // namespace pneumora

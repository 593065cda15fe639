/*
 * Bounds volume and rate by body size, lung mechanics and driving pressure. Inputs are clamped
 * first, and each maximum is raised to its minimum at the end, so a result never has a maximum
 * below its minimum.
 */
#include "KRLSafetyLimits.h"

#include "ClosedLoopArrays.h"
#include "ModelOutput.h"
#include "NumberText.h"

#include <algorithm>

namespace pneumora {

namespace {
// The sign is tested before the cast, since a negative index would turn into a huge unsigned one.
float at(std::span<const float> values, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < values.size() ? values[index] : 0.0F;
}

// The smallest rate for a body size: a small patient breathes faster.
float lowestRate(float ibw) {
    if (ibw >= 60) {
        return 5;
    }
    if (ibw >= 40) {
        return 6;
    }
    return ibw >= 30 ? 7.0F : 8.0F;
}
} // namespace

KRLSafetyLimits calculateKRLSafetyLimits(std::span<const float> outputs, std::span<const float> controller) {
    const float ibw = at(outputs, static_cast<int>(mdl_outNum_full_set::MDL_O_IBW));
    const float compliance =
        std::clamp(at(outputs, static_cast<int>(mdl_outNum_full_set::MDL_O_C)), 5.0F, 120.0F);
    const float rc = std::clamp(at(outputs, static_cast<int>(mdl_outNum_full_set::MDL_O_RC_EXP)), 0.1F, 3.0F);
    const float drivingPressure = at(controller, _AKRL_P_LIMIT) - at(controller, AKRL_PEEP);

    KRLSafetyLimits limits;
    // For an IBW of 70 this is 308 ml; the 20 ml floor takes over below about 4.5.
    limits.minimumVolume = std::max(4.4F * ibw, 20.0F);
    limits.maximumVolume = std::max(std::min({drivingPressure * compliance, 22 * ibw, 150000.0F, 15 * ibw}),
                                    limits.minimumVolume);
    limits.minimumRate = lowestRate(ibw);
    // Room for an inspiration of one time constant and an expiration of two.
    const float fastest = std::min(60.0F, 60 / (std::max(0.5F, rc) + std::max(0.5F, 2 * rc)));
    // An rc of 3 s gives 60 / 9, rounded to 7; with an IBW below 30 the minimum of 8 replaces it.
    limits.maximumRate = std::max(static_cast<float>(roundHalfToEven(fastest)), limits.minimumRate);
    return limits;
}

} // namespace pneumora

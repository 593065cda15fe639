#pragma once

#include "EnumNames.h"

#include <cstdint>

namespace pneumora {

// The inspiratory flow shapes of volume-controlled breaths.
// clang-format off
#define PNEUMORA_FLOW_PATTERNS(X)                                                                            \
    X(RECT, 0)        /* constant flow */                                                                    \
    X(sawtooth50, 1)  /* decelerating to half the peak */                                                    \
    X(SINE, 2)        /* half a sine wave */                                                                 \
    X(sawtooth100, 3) /* decelerating to zero */
// clang-format on
PNEUMORA_DECLARE_ENUM(mdlFlowPattern, std::int32_t, PNEUMORA_FLOW_PATTERNS);

namespace breath {

// The peak flow (ml/s) that delivers a volume (ml) over a flow time (ms) with the pattern. A pattern
// outside the four takes the constant-flow formula.
float calculatePeakFlow(float volumeMl, float flowTimeMs, int pattern);

// The flow time (ms, truncated) that delivers a volume (ml) at a peak flow (ml/s). A pattern outside the
// four takes the sine formula.
int calculateFlowTime(float volumeMl, float peakFlowMlPerS, int pattern);

} // namespace breath

} // namespace pneumora

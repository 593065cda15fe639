/*
 * The conversion between volume, flow time and peak flow rests on the mean flow of each shape as a
 * fraction of its peak: 1 for constant, 3/4 for sawtooth50, 2/pi for the sine and 1/2 for
 * sawtooth100.
 */
#include "FlowPattern.h"

#include "BreathArithmetic.h"

#include <numbers>

namespace pneumora::breath {

// For 500 ml in 1000 ms the peaks are 500 (RECT), about 667 (sawtooth50), about 785 (SINE) and
// 1000 ml/s (sawtooth100).
float calculatePeakFlow(float volumeMl, float flowTimeMs, int pattern) {
    const float seconds = flowTimeMs * 0.001F;
    switch (static_cast<mdlFlowPattern>(pattern)) {
    case mdlFlowPattern::sawtooth50:
        return 4.0F * volumeMl / (3.0F * seconds);
    case mdlFlowPattern::SINE:
        return std::numbers::pi_v<float> * volumeMl / (2.0F * seconds);
    case mdlFlowPattern::sawtooth100:
        return 2.0F * volumeMl / seconds;
    case mdlFlowPattern::RECT:
        break;
    }
    return volumeMl / seconds;
}

// Solves the same relations for the time: 500 ml at 1000 ml/s with sawtooth50 gives 666.67, cut to
// 666 ms.
int calculateFlowTime(float volumeMl, float peakFlowMlPerS, int pattern) {
    switch (static_cast<mdlFlowPattern>(pattern)) {
    case mdlFlowPattern::RECT:
        return truncToInt(volumeMl / peakFlowMlPerS * 1000.0F);
    case mdlFlowPattern::sawtooth50:
        return truncToInt(4.0F * volumeMl / (3.0F * peakFlowMlPerS) * 1000.0F);
    case mdlFlowPattern::sawtooth100:
        return truncToInt(2.0F * volumeMl / peakFlowMlPerS * 1000.0F);
    case mdlFlowPattern::SINE:
        break;
    }
    return truncToInt(std::numbers::pi_v<float> * volumeMl / (2.0F * peakFlowMlPerS) * 1000.0F);
}

} // namespace pneumora::breath

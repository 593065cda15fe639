/*
 * Counts DoRamp calls to place each sample, so an object serves a single rise.
 */
#include "mdlRamp.h"

#include <algorithm>

namespace pneumora {

mdlRamp::mdlRamp(float baseValue, float topValue, float rampSpeedTime, float sampleFreq)
    : _rampSpeedTime(rampSpeedTime)
    , _topvalue(topValue)
    , _baseValue(baseValue)
    , _sampleFreq(sampleFreq)
    , _rampNumberOfSamples(rampSpeedTime * 0.001F * sampleFreq) {}

float mdlRamp::DoRamp() {
    const auto sample = static_cast<float>(_sampleRampCounter);
    ++_sampleRampCounter;
    // A ramp time of 0 gives 0 < 0, so the top value is returned at once and the division is never
    // reached.
    if (sample < _rampNumberOfSamples) {
        return std::min(_topvalue, _topvalue * sample / _rampNumberOfSamples + _baseValue);
    }
    return _topvalue;
}

} // namespace pneumora

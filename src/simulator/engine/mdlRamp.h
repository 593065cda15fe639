#pragma once

namespace pneumora {

// The inspiratory pressure ramp of one breath, sampled once per 20-ms sample. It starts at the base
// value and rises by top / n per sample (not (top - base) / n) until it is capped at the top value, n
// being the number of samples in the ramp time.
class mdlRamp {
public:
    mdlRamp() = default;
    mdlRamp(float baseValue, float topValue, float rampSpeedTime, float sampleFreq);

    float DoRamp();

private:
    int _sampleRampCounter = 0;
    float _rampSpeedTime = 0.0F;
    float _topvalue = 0.0F;
    float _baseValue = 0.0F;
    float _sampleFreq = 0.0F;
    float _rampNumberOfSamples = 0.0F;
};

} // namespace pneumora

#pragma once

#include "BreathPhase.h"
#include "VentCurveID.h"
#include "VentModeID.h"
#include "VentilatorParameterType.h"

namespace pneumora {

// What the waveforms read of the simulation at each sample: the connector in the application, a table
// in tests.
class CurveSampleSource {
public:
    virtual ~CurveSampleSource() = default;

    virtual bool running() const = 0;
    // The breath engine's phase: 0 inspiration, 1 expiration, -1 without simulator.
    virtual int ventilatorStatus() const = 0;
    virtual float curveTimeMs() const = 0;
    virtual float curveValue(VentCurveID curve) const = 0;
    virtual float spirexValue(VentCurveID curve) const = 0;
    virtual float setting(mdlVentilatorParameterType type) const = 0;
    virtual VentModeID activeMode() const = 0;
};

} // namespace pneumora

#pragma once

#include "SimulatorSeams.h"

namespace pneumora {

// The data bus as the facade and the settings model read it. Waveform channels are looked up through
// their `Graph` slots, never by their own numbers.
class mdlDataBusReader final : public IDataBusReader {
public:
    // One reader serves the whole process, as the bus does.
    static mdlDataBusReader& Shared();

    float patientOutput(int output) const override;
    // A channel or slot outside the bus throws std::out_of_range.
    float value(int channel, int slot) const override;
    float curveValue(int curve) const override;
    float curveTime() const override;
    // Throws std::logic_error ("The buffer is empty.") while no sample is buffered.
    float loopValue(int curve) const override;
    int ventilatorStatus() const override;
};

} // namespace pneumora

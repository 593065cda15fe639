#pragma once

#include "ModelOutput.h"

#include <optional>
#include <vector>

namespace pneumora {

// One sample as the curves draw it: airway pressure (cmH2O), flow at the airway opening (ml/s, into the
// patient positive, a leak included), whether the ventilator is in its inspiratory phase, whether an
// inspiratory or expiratory hold closes the valves, and whether the flow is held at zero at the end of
// the inspiration (a pause or an inspiratory hold), which makes a plateau.
struct DrawnSample {
    float pressure = 0.0F;
    float flow = 0.0F;
    bool inspiration = false;
    bool hold = false;
    bool pause = false;
};

// What the breath start knows of the breath that just ended, besides its samples.
struct BreathContext {
    bool spontaneous = false;
    float leakVolume = 0.0F; // ml lost at the interface over the breath
};

// The monitored values of one breath, measured on its drawn samples as the device's sensors measure them:
// peak, mean and plateau pressure, peak flows, inspired and expired volumes, rates and times. A plateau
// exists only where a pause or a hold stopped the flow at the end of the inspiration. Holds stop the
// breath's clock: their samples count for the pressures, not for rates and times.
class BreathMeasurement {
public:
    // A new breath begins; the samples so far belonged to the one before.
    void Restart(float samplePeriodMs);
    // The breath was cut short (a mode change, the maneuver tool): it is not measured.
    void Discard();
    void Add(const DrawnSample& sample);
    // A whole breath with both phases has been drawn since the last restart.
    bool Complete() const;
    // The outputs that the measurement writes.
    static const std::vector<mdl_outNum_full_set>& MeasuredOutputs();
    // Writes the measured values into the 98 monitored values; outputs that it does not measure stay.
    void WriteTo(std::vector<float>& outputs, const BreathContext& context) const;

private:
    float m_periodMs = 20.0F;
    bool m_open = false;
    int m_inspirationSamples = 0;
    int m_expirationSamples = 0;
    int m_samples = 0;
    double m_pressureSum = 0.0;
    float m_peakPressure = 0.0F;
    float m_peakInspiratoryFlow = 0.0F;
    float m_peakExpiratoryFlow = 0.0F;
    double m_inspiredVolume = 0.0;
    double m_expiredVolume = 0.0;
    // The pressure at the end of a pause or an inspiratory hold long enough to settle.
    std::optional<float> m_plateau;
    float m_pauseMs = 0.0F;
    // The last expiratory pressure: PEEP, or the total PEEP at the end of an expiratory hold.
    float m_endExpiratoryPressure = 0.0F;
};

} // namespace pneumora

// One simulated patient: the lung and gas models advanced sample by sample, the breath that the library
// times at each breath start, and the per-breath values measured from the samples.
#pragma once

#include "BreathForecast.h"
#include "GasExchange.h"
#include "ParameterSet.h"
#include "PatientProfile.h"
#include "PatientUnits.h"

#include <cstdint>

namespace patient {

enum class SampleState { none = 0, inspiration = 1, expiration = 2 };
enum class Maneuver {
    cpapOnly = 0,
    volume = 1,
    pressure = 2,
    inspiratoryHold = 3,
    expiratoryHold = 4,
    pressureVolume = 5
};

// One sample as the ventilator measures it at the airway.
struct SampleResult {
    units::MlPerS flow;          // into the patient
    units::Ml volume;            // above the reference that the volume curve starts from
    units::CmH2O oesophageal;    // as the oesophageal balloon sees it
    units::CmH2O airway;         // at the airway opening
    units::CmH2O transpulmonary; // airway less oesophageal
    units::MmHg capnogram;       // CO2 at the airway opening
    double plethysmogram = 0;    // pulse wave, 0..100
};

// The ventilator's settings for the breath now beginning, already checked.
struct BreathRequest {
    units::PerMin rate;    // 0 for none
    units::Ml tidalVolume; // 0 for a pressure breath
    units::CmH2O pressure; // above PEEP
    double fio2 = 0.21;    // fraction
    units::CmH2O peep{5};
    double ratio = 0.5; // Ti/Te
    double ets = -1;    // share of peak flow, -1 for none
    units::Seconds longestInspiration{60};
    double pause = 0;             // share of the cycle
    units::CmH2O pressureMaximum; // absolute, 0 for none
    units::CmH2O pressureLimit;   // absolute, 0 for none
};

struct BreathTiming {
    double cycle = 4, inspiration = 1.33;
    bool spontaneous = false;
    bool apneic = false;
};

// What the per-breath outputs are made of.
struct BreathSummary {
    BreathRequest request;
    BreathPlan plan;
    BreathForecast forecast;
    BreathTiming timing;
    double compliance = 60;                     // ml/cmH2O, chord over the tidal volume
    double rateTotal = 12, rateSpontaneous = 0; // 1/min, smoothed
    double meanTidalVolume = 0, meanSpontaneousVolume = 0;
    double endTidalCO2 = 38;     // mmHg, measured
    double co2Elimination = 200; // ml STPD/min, measured
    double co2ProductionEstimate = 200;
    double expiredCo2Volume = 0; // ml of the last breath
    double meanAlveolarCO2 = 40; // mmHg in perfused alveoli over the last breath
    double leakVolumeMeasured = 0;
};

class Patient {
public:
    Patient();

    ParameterSet& parameters() { return parameters_; }
    const ParameterSet& parameters() const { return parameters_; }
    const PatientProfile& profile();

    void setSampleTime(double seconds);
    double sampleTime() const { return sampleTime_; }

    // Rest at the last PEEP with settled gases; clocks and breath records start again.
    void restart();
    // Sets the volume reference to the present volume.
    void resetVolumeReference();

    // One sample with the ventilator's control value: the airway pressure in cmH2O, or in the inspiration
    // of a volume-controlled breath the delivered flow in ml/s (the maneuver and state say which); a value
    // that is not finite repeats the last control pressure.
    SampleResult step(double controlValue, SampleState state, Maneuver maneuver);

    // A counted breath changes rates, the apnea state and the records; a priming call does not.
    const BreathSummary& beginBreath(const BreathRequest& request, bool counted);
    const BreathSummary& summary() const { return summary_; }

    const GasState& gases() const { return gas_; }
    double openLungShare() const;
    bool apneic() const;
    double ownRate() const;
    double lastFio2() const { return summary_.request.fio2; }
    double pulse() const { return pulse_; }
    double elapsed() const { return samples_ * sampleTime_; }

private:
    void refreshProfile();
    BreathTiming timeBreath(const BreathRequest& request, BreathPlan& plan);
    void planTrigger(BreathPlan& plan, const BreathTiming& timing) const;
    void adaptCirculation(const BreathForecast& forecast);
    void followHeart(double dt);
    void closeMeasuredBreath();
    double nextSpread();

    ParameterSet parameters_;
    PatientProfile profile_;
    unsigned profileRevision_ = ~0u;
    double sampleTime_ = 0.02;
    LungState lung_;
    GasState gas_;
    BreathSummary summary_;
    BreathPlan effort_; // the patient's effort in the breath that runs now, and its trigger phase

    std::int64_t samples_ = 0;
    std::int64_t breathStart_ = 0;
    double volumeReference_ = 0;
    double heartPhase_ = 0;
    double pulse_ = 75;              // 1/min now
    double hypoxicSeconds_ = 0;      // time spent below the saturation the heart tolerates
    double perfusion_ = 1;           // share of the normal pulse wave
    std::int64_t triggerOnset_ = -1; // sample of the breath at which the next breath's effort begins
    double lastControl_ = 5;
    // Measured in the breath's samples.
    double endExpiratoryCapnogram_ = -1;
    double eliminatedAtBreathStart_ = 0;
    double leakInBreath_ = 0;
    double alveolarCO2Sum_ = 0;
    int alveolarCO2Samples_ = 0;
    bool everBreathed_ = false;
    std::uint64_t random_ = 0x9e3779b97f4a7c15ull;
};

} // namespace patient

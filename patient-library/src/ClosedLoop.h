// The closed loop around the adaptive law. %MinVol follows PetCO2 into its band: the steady PetCO2 is
// predicted from the present one and the ratio of CO2 production to elimination, so the loop does not
// wait for the slow CO2 store and does not overshoot. With a spontaneously breathing patient it follows
// the spontaneous rate instead. Oxygen and PEEP follow SpO2 into its band: FiO2 in small steps every
// half minute, PEEP by 1 cmH2O every three minutes along the PEEP/FiO2 tables, 100 % oxygen at once
// below the very-low limit.
#pragma once

#include "AdaptiveLaw.h"
#include "PatientUnits.h"
#include "ThresholdTables.h"
#include "WeaningTrial.h"

namespace patient {

// The closed-loop settings of the ventilator at one call.
struct ClosedLoopRequest {
    double percentMinuteVolume = 100;
    units::CmH2O pressureLimit{35};
    units::Ml volumeAlarm; // 0 for none
    units::CmH2O peep{5};
    double fio2 = 0.21;
    bool minuteVolumeOn = false, peepOn = false, oxygenOn = false;
    double co2Shift = 0, o2Shift = 0; // mmHg, fraction
    units::Seconds untilWindow;       // 0 inside the weaning window
};

struct PatientReading {
    LungReading lung;
    double spo2 = 0.97, endTidalCO2 = 40, co2Elimination = 200, co2Production = 200;
    double peakPressure = 20, rate = 15, spontaneousRate = 0, pressure = 10;
    bool spontaneous = false;
    double elapsed = 0; // s of simulated time
};

class ClosedLoop {
public:
    Conditions conditions;

    void restart();
    void step(const ClosedLoopRequest& request, const PatientReading& reading, WeaningTrial& trial,
              float* out);
    AdaptiveTargets standardStart(double percentMinuteVolume, const PatientReading& reading);

private:
    void steerVentilation(const ClosedLoopRequest& request, const PatientReading& reading, double dt);
    void steerOxygen(const ClosedLoopRequest& request, const PatientReading& reading, double dt);
    void track(double dt, double previousPercent, double previousPeep, double previousFio2);

    bool started_ = false;
    double lastTime_ = 0;
    double percent_ = 100, peep_ = 5, fio2_ = 0.21, pressure_ = 10;
    double fio2Wait_ = 0, peepWait_ = 0;
    bool peepPending_ = false;
    bool escape_ = false, oxygenAtLimit_ = false, ventilationAtLimit_ = false, followsSpontaneous_ = false;
    double percentTrend_ = 0, peepTrend_ = 0, fio2Trend_ = 0;
    OxygenBand oxygenBand_{};
    CarbonDioxideBand co2Band_{};
};

} // namespace patient

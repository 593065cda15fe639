// Runs the breath that is about to begin on a copy of the lung, with the same mechanics the samples use,
// so that the per-breath values (tidal volume, peak, plateau, total PEEP, timing of a flow-cycled breath)
// describe the breath now beginning and agree with its samples.
#pragma once

#include "BreathingDrive.h"
#include "LungMechanics.h"

namespace patient {

struct BreathPlan {
    bool volumeControl = false;
    double pressureAbovePeep = 0; // cmH2O
    double tidalVolume = 0;       // ml (volume control)
    double peep = 5;              // cmH2O
    double cycle = 4;             // s
    double inspiration = 1.33;    // s; for a flow-cycled breath the longest one
    double flowTime = 1.33;       // s of inspiratory flow (volume control)
    double pressureMaximum = 0;   // cmH2O absolute, 0 for none
    bool flowCycled = false;
    double cycleFlowShare = 0.25; // of the peak flow
    BreathingIntent intent;       // the patient's effort in this breath
    double effortOffset = 0;      // s the effort had run when the breath began (its trigger phase)
    double triggerOnset = -1;     // s into the breath when the next breath's effort begins, -1 for none
    bool triggerOccludes = false; // pressure trigger: the circuit stays closed until the ventilator answers
};

// The patient's muscle pressure t seconds into the planned breath: this breath's effort (begun
// effortOffset earlier) and, from the trigger onset on, the next one's.
double plannedMuscle(const BreathPlan& plan, double t);

struct BreathForecast {
    double inspiration = 0;     // s actually used
    double tidalVolume = 0;     // ml, inspired
    double expiredVolume = 0;   // ml
    double peakPressure = 0;    // cmH2O absolute
    double plateauPressure = 0; // cmH2O, alveolar at the end of inspiration
    double totalPeep = 0;       // cmH2O, alveolar at the end of expiration
    double meanPressure = 0;
    double peakInspiratoryFlow = 0, peakExpiratoryFlow = 0; // ml/s, both positive
    double pleuralHighest = 0, pleuralLowest = 0;
    double pleuralSwing = 0;
    double endInspiratoryTranspulmonary = 0, endExpiratoryTranspulmonary = 0;
    double musclePressureTime = 0; // cmH2O s over the breath
    double occlusionPressure = 0;  // cmH2O, muscle pressure after 100 ms
    double leakVolume = 0;         // ml
    double deliveredVolume = 0;    // ml from the ventilator
    double highestVolume = 0;      // ml, the lung's volume at the end of inspiration
};

BreathForecast forecastBreath(const MechanicsProfile& profile, LungState lung, const BreathPlan& plan,
                              double dt);

} // namespace patient

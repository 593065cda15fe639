// Turns the named parameters into the numbers the models use, scaled to the patient's current ideal body
// weight. Rebuilt whenever a parameter changes, so a height change acts at once.
#pragma once

#include "BreathingDrive.h"
#include "GasExchange.h"
#include "LungMechanics.h"
#include "ParameterSet.h"

namespace patient {

struct PatientProfile {
    MechanicsProfile mechanics;
    GasProfile gas;
    DriveProfile drive;
    double idealWeight = 70; // kg
    double resistance = 10;  // cmH2O/(l/s), as reported
    double pulse = 75;       // 1/min
    double heartLungConstant = 0.04, heartLungSlope = 0.004;
    double qualitySpo2 = 1, qualityCo2 = 1, qualityHli = 1;
    double startEndTidalCO2 = 38; // mmHg
    double triggerPressure = 0;   // cmH2O below PEEP that the ventilator waits for, 0 for a flow trigger
    double triggerFlow = 33;      // ml/s of the flow trigger
};

PatientProfile buildProfile(const ParameterSet& parameters, double sampleTime);

} // namespace patient

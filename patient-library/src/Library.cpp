/*
 * Keeps one patient for the whole process, condenses its last breath into a reading for the closed
 * loop, and restarts it with a scenario's parameters and any overrides that survive.
 */
#include "Library.h"

#include "ModelOutputs.h"
#include "OxygenDissociation.h"

#include <algorithm>

namespace patient {

Library::Library() {
    lastOutputs.fill(absent);
}

Library& library() {
    static Library instance;
    return instance;
}

PatientReading Library::reading() {
    const PatientProfile& profile = patient.profile();
    const BreathSummary& s = patient.summary();
    PatientReading r;
    r.lung.idealWeight = profile.idealWeight;
    r.lung.compliance = s.compliance;
    r.lung.timeConstant = profile.mechanics.expiratoryResistance * s.compliance;
    r.lung.deadSpace = profile.gas.deadSpace;
    r.lung.tidalVolume = s.forecast.tidalVolume;
    // In volume control the pressure is a result, so plateau minus PEEP is used. At 0.5 or less
    // volumePerPressure is 0, as a tiny divisor would inflate it; 450 ml over 15 gives 30.
    double applied =
        s.plan.volumeControl ? s.forecast.plateauPressure - s.request.peep.value : s.plan.pressureAbovePeep;
    r.lung.volumePerPressure = applied > 0.5 ? s.forecast.tidalVolume / applied : 0;
    r.spo2 = oxygenSaturation(patient.gases().sampledO2);
    r.endTidalCO2 = s.endTidalCO2;
    r.co2Elimination = s.co2Elimination;
    r.co2Production = s.co2ProductionEstimate;
    r.peakPressure = s.forecast.peakPressure;
    r.rate = s.rateTotal;
    r.spontaneousRate = s.rateSpontaneous;
    r.pressure = s.plan.pressureAbovePeep;
    r.spontaneous = s.timing.spontaneous;
    r.elapsed = patient.elapsed();
    return r;
}

void Library::startScenario(int number) {
    ParameterSet& parameters = patient.parameters();
    if (number != overridesScenario) {
        parameters.clearInitialOverrides();
    }
    // Defaults, then scenario, then overrides: each step can overwrite the one before, and the
    // patient restarts only once the parameters are complete.
    parameters.resetToDefaults();
    scenarios.start(number, parameters);
    parameters.applyInitialOverrides();
    overridesScenario = number;
    patient.restart();
}

} // namespace patient

// The bands the closed loop steers to. SpO2 bands fall a little as PEEP rises (a sicker lung is allowed
// less); PetCO2 bands rise with peak pressure (permissive hypercapnia when ventilation costs pressure).
// Both follow the patient's condition and automatic weaning. The PEEP/FiO2 tables pair PEEP with
// oxygen on the way up and, with more PEEP kept, on the way down.
#pragma once

#include <cstddef>
#include <span>

namespace patient {

struct Conditions {
    bool ards = false, copd = false, brainInjury = false;
    bool weaning = false;     // automatic weaning on
    double lowestFio2 = 0.21; // the oxygen controller's floor
    double lowestPeep = 5, highestPeep = 15;
};

struct OxygenBand {
    double peep, veryLow, low, high; // SpO2 as fractions
};
struct CarbonDioxideBand {
    double peakPressure, low, high; // PetCO2 mmHg
};
struct PeepOxygenPair {
    double peep, fio2;
};

std::span<const OxygenBand> oxygenBands(const Conditions& conditions);
std::span<const CarbonDioxideBand> carbonDioxideBands(const Conditions& conditions);
std::span<const PeepOxygenPair> risingPairs(const Conditions& conditions);
std::span<const PeepOxygenPair> fallingPairs(const Conditions& conditions);

// A row with the target shifts applied (SpO2 shift as a fraction, PetCO2 shift in mmHg).
OxygenBand shiftedOxygenBand(const OxygenBand& band, double shift);
CarbonDioxideBand shiftedCarbonDioxideBand(const CarbonDioxideBand& band, double shift, bool weaning);
PeepOxygenPair flooredPair(const PeepOxygenPair& pair, const Conditions& conditions);

// Bands at an operating point, interpolated between rows.
OxygenBand oxygenBandAt(const Conditions& conditions, double peep, double shift);
CarbonDioxideBand carbonDioxideBandAt(const Conditions& conditions, double peakPressure, double shift);

// PEEP that a table pairs with a FiO2, interpolated.
double peepForOxygen(std::span<const PeepOxygenPair> pairs, const Conditions& conditions, double fio2);

} // namespace patient

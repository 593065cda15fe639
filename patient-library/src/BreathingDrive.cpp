#include "BreathingDrive.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace patient {

namespace {
constexpr double lowestChemicalDrive = 0.35; // an awake patient keeps breathing at low CO2
constexpr double supportHalfDrive = 20;      // cmH2O of support that halve the drive
constexpr double dutyCycle = 0.4;
constexpr double relaxationTime = 0.2; // s
constexpr double highestOwnRate = 45;
constexpr double lowestOwnRate = 4;
constexpr double stiffnessDrive = 0.3; // drive added per unit of elastic load (normal C / C - 1)
constexpr double stiffnessRate = 1.2;  // rate added per unit of elastic load
constexpr double onsetSteepness = 6;   // neural inspirations per time constant of the muscle's rise
// The muscle's rise follows the drive's ramp, which the respiratory centres start at much the same pace
// however long the breath will last: a slow breath levels off sooner, it does not start slower.
constexpr double longestOnset = 0.25; // s

double elasticLoad(const DriveProfile& profile, const BreathingSituation& situation) {
    return std::clamp(profile.normalCompliance / std::max(situation.compliance, 1.0) - 1, 0.0, 3.0);
}
} // namespace

double leastWorkRate(double alveolarVentilation, double deadSpace, double timeConstant) {
    double rcMinutes = std::max(timeConstant, 0.05) / 60;
    double ratio = std::max(alveolarVentilation, 1.0) / std::max(deadSpace, 10.0);
    double a = 2 * std::numbers::pi * std::numbers::pi * rcMinutes;
    return (std::sqrt(1 + 2 * a * ratio) - 1) / a;
}

BreathingIntent intendBreath(const DriveProfile& profile, const BreathingSituation& situation,
                             double spread) {
    BreathingIntent intent;
    if (profile.motivation <= passiveMotivation) {
        return intent;
    }
    double chemical =
        1 + profile.carbonDioxideSensitivity * (situation.arterialCO2 - profile.carbonDioxideSetPoint) +
        profile.oxygenImpact * std::max(0.0, 60 - situation.arterialO2) / 30;
    chemical = std::max(chemical, lowestChemicalDrive);
    double load = elasticLoad(profile, situation);
    double relief = 1 / (1 + std::max(situation.support, 0.0) / supportHalfDrive);
    intent.active = true;
    intent.drive = profile.motivation / 5 * chemical * (1 + stiffnessDrive * load) * relief;
    double ventilation = intent.drive * profile.restingVentilation;
    double rate =
        leastWorkRate(ventilation, profile.normalDeadSpace, situation.timeConstant) * profile.rateFactor;
    rate *= (1 + stiffnessRate * load) * (1 + profile.variability * spread);
    intent.rate = std::clamp(rate, std::max(lowestOwnRate, profile.lowestRate), highestOwnRate);
    // Sized for a normal dead space: a larger one holds back CO2, and the drive that rises with it asks
    // for more.
    intent.tidalVolume = ventilation / intent.rate + profile.normalDeadSpace;
    intent.neuralInspiration = std::clamp(dutyCycle * 60 / intent.rate, 0.4, 2.5);
    double needed = intent.tidalVolume / std::max(situation.compliance, 1.0) +
                    situation.resistance * intent.tidalVolume / intent.neuralInspiration;
    double effort = std::max(needed - 0.5 * std::max(situation.support, 0.0), 0.3 * needed);
    intent.muscleAmplitude =
        std::clamp(effort * profile.muscleUse * (1 + 0.5 * profile.variability * spread), 0.0, 60.0);
    return intent;
}

double musclePressure(const BreathingIntent& intent, double t) {
    if (!intent.active || t < 0) {
        return 0;
    }
    if (t < intent.neuralInspiration) {
        // The inspiratory muscles pull hardest at first and level off towards the end of the neural
        // inspiration.
        double onset = std::min(intent.neuralInspiration / onsetSteepness, longestOnset);
        double rise = (1 - std::exp(-t / onset)) / (1 - std::exp(-intent.neuralInspiration / onset));
        return intent.muscleAmplitude * rise;
    }
    return intent.muscleAmplitude * std::exp(-(t - intent.neuralInspiration) / relaxationTime);
}

double amplitudeReaching(const BreathingIntent& intent, double pressure, double t) {
    BreathingIntent unit = intent;
    unit.muscleAmplitude = 1;
    return pressure / std::max(musclePressure(unit, t), 1e-6);
}

} // namespace patient

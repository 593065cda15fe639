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
    double relief = 1 / (1 + std::max(situation.support, 0.0) / supportHalfDrive);
    intent.active = true;
    intent.drive = profile.motivation / 5 * chemical * relief;
    double ventilation = intent.drive * profile.restingVentilation;
    double rate =
        leastWorkRate(ventilation, situation.deadSpace, situation.timeConstant) * profile.rateFactor;
    rate *= 1 + profile.variability * spread;
    intent.rate = std::clamp(rate, std::max(lowestOwnRate, profile.lowestRate), highestOwnRate);
    intent.tidalVolume = ventilation / intent.rate + situation.deadSpace;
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
        return intent.muscleAmplitude * std::sin(0.5 * std::numbers::pi * t / intent.neuralInspiration);
    }
    return intent.muscleAmplitude * std::exp(-(t - intent.neuralInspiration) / relaxationTime);
}

} // namespace patient

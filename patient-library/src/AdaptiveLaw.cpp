/*
 * Turns a %MinVol and the last breath's lung reading into rate, volume, inspiratory share and
 * pressure for the next breath. adaptiveTargets takes its bounds from protectionLimits, settles
 * rate and volume inside them, then the timing, and last moves the pressure. No state is kept
 * between calls, so the caller has to pass the resulting pressure back in as previousPressure.
 */
#include "AdaptiveLaw.h"

#include "BreathingDrive.h"
#include "PatientSize.h"

#include <algorithm>
#include <cmath>

namespace patient {

namespace {
constexpr double largestPressureStep = 2;   // cmH2O per breath
constexpr double pressureGain = 0.7;        // share of the volume error corrected per breath
constexpr double lowestPressure = 3;        // cmH2O above PEEP
constexpr double shortestInspiration = 0.5; // s
} // namespace

ProtectionLimits protectionLimits(double pressureLimit, double peep, const LungReading& lung) {
    ProtectionLimits limits;
    double ibw = lung.idealWeight;
    double compliance = std::clamp(lung.compliance, 5.0, 120.0);
    // For 70 kg, 50 ml/cmH2O, a limit of 35 and PEEP 5, the pressure allows 30 * 50 = 1500 ml, so
    // 15 ml/kg decides: 1050 ml.
    limits.volumeHighest = std::min({(pressureLimit - peep) * compliance, 22 * ibw, 150000.0, 15 * ibw});
    limits.volumeLowest = std::max(4.4 * ibw, 20.0);
    // Keeps the range ordered when little pressure is left above PEEP; std::clamp in
    // adaptiveTargets needs low <= high.
    limits.volumeHighest = std::max(limits.volumeHighest, limits.volumeLowest);
    limits.rateLowest = ibw >= 60 ? 5 : ibw >= 40 ? 6 : ibw >= 30 ? 7 : 8;
    double rc = std::clamp(lung.timeConstant, 0.1, 3.0);
    limits.rateHighest = std::round(std::min(60.0, 60 / (std::max(0.5, rc) + std::max(0.5, 2 * rc))));
    limits.rateHighest = std::max(limits.rateHighest, limits.rateLowest);
    return limits;
}

AdaptiveTargets adaptiveTargets(double percentMinuteVolume, double pressureLimit, double peep,
                                double volumeAlarm, const LungReading& lung, double previousPressure) {
    AdaptiveTargets t;
    t.limits = protectionLimits(pressureLimit, peep, lung);
    // An alarm at or below the lowest volume is ignored, so 0 means none and the range stays
    // ordered.
    if (volumeAlarm > t.limits.volumeLowest) {
        t.limits.volumeHighest = std::min(t.limits.volumeHighest, volumeAlarm);
    }
    t.minuteVolume = lung.idealWeight * minuteVolumeFactor(lung.idealWeight) * percentMinuteVolume;

    // Otis: the rate of least work for the alveolar part of the minute volume.
    double rate = 15;
    // Rate and alveolar share depend on each other, hence the iteration; the 20 % floor keeps the
    // share positive when dead space would use it up.
    for (int i = 0; i < 8; ++i) {
        double alveolar = std::max(t.minuteVolume - rate * lung.deadSpace, 0.2 * t.minuteVolume);
        rate = leastWorkRate(alveolar, lung.deadSpace, lung.timeConstant);
    }
    rate = std::clamp(rate, t.limits.rateLowest, t.limits.rateHighest);
    double volume = t.minuteVolume / rate;
    // Rate is traded for volume to hold the minute volume: 7000 ml/min at 28/min gives 250 ml,
    // raised to 308 ml for 70 kg, and the rate drops to 22.7.
    if (volume < t.limits.volumeLowest || volume > t.limits.volumeHighest) {
        volume = std::clamp(volume, t.limits.volumeLowest, t.limits.volumeHighest);
        rate = std::clamp(t.minuteVolume / volume, t.limits.rateLowest, t.limits.rateHighest);
    }
    t.rate = rate;
    t.tidalVolume = volume;

    // A third of the cycle for inspiration, unless expiration then gets less than 2.5 time constants
    // (air trapping); inspiration keeps at least one time constant, so that the lung fills.
    double cycle = 60 / rate;
    double inspiration = cycle / 3;
    // At 15/min with a 1.2 s time constant, a third leaves 2.67 s to expire where 3 s are wanted;
    // inspiration becomes max(4 - 3, 1.2) = 1.2 s.
    if (cycle - inspiration < 2.5 * lung.timeConstant) {
        double filling = std::min(std::max(lung.timeConstant, shortestInspiration), cycle / 2);
        inspiration = std::max(cycle - 2.5 * lung.timeConstant, filling);
    }
    t.ratio = inspiration / (cycle - inspiration);

    double highest = std::max(pressureLimit - peep, 0.0);
    double pressure = std::isfinite(previousPressure) ? previousPressure : 10;
    double gain = lung.volumePerPressure > 1 ? lung.volumePerPressure : std::max(lung.compliance, 5.0);
    // A volume of 0 means no breath to learn from, so the pressure is not corrected. Otherwise 100
    // ml missing at 50 ml/cmH2O adds 1.4 cmH2O, and 200 ml would add 2.8 but is held to 2.
    if (lung.tidalVolume > 0) {
        double step = pressureGain * (t.tidalVolume - lung.tidalVolume) / gain;
        pressure += std::clamp(step, -largestPressureStep, largestPressureStep);
    }
    // The inner min keeps the bounds ordered when less than 3 cmH2O is left between PEEP and the
    // limit.
    pressure = std::clamp(pressure, std::min(lowestPressure, highest), highest);
    t.pressureLimited = pressure >= highest - 1e-6 && lung.tidalVolume < 0.95 * t.tidalVolume;
    t.pressure = pressure;
    double reachable = t.rate * std::min(t.tidalVolume, gain * highest);
    t.targetNotMet = reachable < 0.9 * t.minuteVolume || t.rate * t.tidalVolume < 0.9 * t.minuteVolume;
    return t;
}

} // namespace patient

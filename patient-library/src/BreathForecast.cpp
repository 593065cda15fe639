#include "BreathForecast.h"

#include <algorithm>
#include <cmath>

namespace patient {

namespace {

constexpr double occlusionTime = 0.1; // s
constexpr int longestBreathSamples = 60 * 50 * 4;

struct Inspiration {
    const MechanicsProfile& profile;
    const BreathPlan& plan;
    double dt;
    double peakFlow = 0;
    bool ended = false;

    // The control of one inspiratory sample, or ended when the breath has cycled.
    Control control(double t, double lastAirway, double& value) {
        if (plan.volumeControl) {
            if (plan.pressureMaximum > 0 && lastAirway >= plan.pressureMaximum) {
                ended = true;
            }
            value = t < plan.flowTime ? plan.tidalVolume / std::max(plan.flowTime, dt) : 0;
            return Control::flow;
        }
        value = plan.peep + plan.pressureAbovePeep;
        return Control::pressure;
    }

    void cycleOnFlow(double t, double flow) {
        peakFlow = std::max(peakFlow, flow);
        bool pastPeak = t > 0.1 && flow < plan.cycleFlowShare * peakFlow;
        if (plan.flowCycled && pastPeak) {
            ended = true;
        }
    }
};

} // namespace

BreathForecast forecastBreath(const MechanicsProfile& profile, LungState lung, const BreathPlan& plan,
                              double dt) {
    BreathForecast result;
    int total = std::clamp(static_cast<int>(std::lround(plan.cycle / dt)), 2, longestBreathSamples);
    int inspiratorySamples = std::clamp(static_cast<int>(std::lround(plan.inspiration / dt)), 1, total - 1);
    Inspiration inspiration{profile, plan, dt};
    double start = lung.volume;
    double highest = start;
    double lastAirway = plan.peep;
    bool inspiring = true;
    int used = inspiratorySamples;
    double pressureSum = 0;
    result.pleuralHighest = -1e9;
    result.pleuralLowest = 1e9;
    for (int k = 0; k < total; ++k) {
        double t = k * dt;
        double muscle = musclePressure(plan.intent, t);
        if (inspiring && (k >= inspiratorySamples || inspiration.ended)) {
            inspiring = false;
            used = k;
            result.plateauPressure = alveolarPressure(profile, lung, muscle);
            result.endInspiratoryTranspulmonary = lungRecoil(profile, lung);
        }
        MechanicsSample sample;
        if (inspiring) {
            double value = 0;
            Control control = inspiration.control(t, lastAirway, value);
            if (inspiration.ended) {
                --k;
                continue;
            }
            sample = stepMechanics(profile, lung, control, value, muscle, dt);
            inspiration.cycleOnFlow(t, sample.flow);
            result.deliveredVolume += (sample.flow + sample.leak) * dt;
            result.peakInspiratoryFlow = std::max(result.peakInspiratoryFlow, sample.flow);
            result.peakPressure = std::max(result.peakPressure, sample.airway);
        } else {
            sample = stepMechanics(profile, lung, Control::pressure, plan.peep, muscle, dt);
            result.peakExpiratoryFlow = std::max(result.peakExpiratoryFlow, -sample.flow);
        }
        if (k == static_cast<int>(std::lround(occlusionTime / dt))) {
            result.occlusionPressure = muscle;
        }
        lastAirway = sample.airway;
        highest = std::max(highest, lung.volume);
        pressureSum += sample.airway;
        result.leakVolume += sample.leak * dt;
        result.musclePressureTime += muscle * dt;
        result.pleuralHighest = std::max(result.pleuralHighest, sample.pleural);
        result.pleuralLowest = std::min(result.pleuralLowest, sample.pleural);
    }
    result.inspiration = used * dt;
    result.tidalVolume = highest - start;
    result.expiredVolume = highest - lung.volume;
    result.totalPeep = alveolarPressure(profile, lung, 0);
    result.endExpiratoryTranspulmonary = lungRecoil(profile, lung);
    result.meanPressure = pressureSum / total;
    result.pleuralSwing = result.pleuralHighest - result.pleuralLowest;
    result.peakPressure = std::max(result.peakPressure, plan.peep);
    return result;
}

} // namespace patient

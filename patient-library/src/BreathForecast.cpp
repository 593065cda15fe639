/*
 * Simulates one whole breath sample by sample and condenses it into per-breath values. For each
 * inspiratory sample forecastBreath asks Inspiration what to control, steps the lung, then lets
 * the measured flow decide whether inspiration ends; after that it holds PEEP until the cycle is
 * over. Muscle pressure comes from plannedMuscle at both ends of each sample. The lung state
 * carries over from sample to sample, so the order of the steps matters.
 */
#include "BreathForecast.h"

#include <algorithm>
#include <cmath>

namespace patient {

namespace {

constexpr double occlusionTime = 0.1; // s
constexpr int longestBreathSamples = 60 * 50 * 4;

// Decides how inspiration is driven and when it ends early. It refers to the profile and plan
// without owning them, so both must outlive it.
struct Inspiration {
    const MechanicsProfile& profile;
    const BreathPlan& plan;
    double dt;
    double peakFlow = 0;
    bool ended = false;

    // The control of one inspiratory sample, or ended when the breath has cycled.
    Control control(double t, double lastAirway, double& value) {
        if (plan.volumeControl) {
            // Checks the airway pressure of the sample before, since this one is not yet computed;
            // the first sample sees PEEP.
            if (plan.pressureMaximum > 0 && lastAirway >= plan.pressureMaximum) {
                ended = true;
            }
            // 500 ml over 1 s gives 500 ml/s, then zero flow: an inspiratory pause until the
            // planned inspiration is over.
            value = t < plan.flowTime ? plan.tidalVolume / std::max(plan.flowTime, dt) : 0;
            return Control::flow;
        }
        value = plan.peep + plan.pressureAbovePeep;
        return Control::pressure;
    }

    void cycleOnFlow(double t, double flow) {
        peakFlow = std::max(peakFlow, flow);
        // The first 0.1 s is skipped because flow may still be building up. With a share of 0.25
        // and a peak of 800 ml/s, inspiration ends below 200 ml/s.
        bool pastPeak = t > 0.1 && flow < plan.cycleFlowShare * peakFlow;
        if (plan.flowCycled && pastPeak) {
            ended = true;
        }
    }
};

} // namespace

// Both efforts use the same intent and simply add up, so the relaxation of the first may overlap
// the rise of the next.
double plannedMuscle(const BreathPlan& plan, double t) {
    double muscle = musclePressure(plan.intent, plan.effortOffset + t);
    if (plan.triggerOnset >= 0 && t >= plan.triggerOnset) {
        muscle += musclePressure(plan.intent, t - plan.triggerOnset);
    }
    return muscle;
}

BreathForecast forecastBreath(const MechanicsProfile& profile, LungState lung, const BreathPlan& plan,
                              double dt) {
    BreathForecast result;
    // At least two samples, so that inspiration and expiration get one each. This also guarantees
    // that the switch to expiration happens and the plateau is set.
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
        double muscle = plannedMuscle(plan, t);
        double muscleEnd = plannedMuscle(plan, t + dt);
        // Plateau and transpulmonary pressure have to be read here, before the first expiratory
        // sample empties the lung.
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
            // The pressure maximum ended the breath before this sample was stepped, so the same k
            // is run again as expiration. ended stays true, so this happens once at most.
            if (inspiration.ended) {
                --k;
                continue;
            }
            sample = stepMechanics(profile, lung, control, value, muscle, muscleEnd, dt);
            inspiration.cycleOnFlow(t, sample.flow);
            result.deliveredVolume += (sample.flow + sample.leak) * dt;
            result.peakInspiratoryFlow = std::max(result.peakInspiratoryFlow, sample.peakInspiratoryFlow);
            result.peakPressure = std::max(result.peakPressure, sample.airway);
        } else {
            bool triggering = plan.triggerOnset >= 0 && t >= plan.triggerOnset && plan.triggerOccludes;
            sample = stepMechanics(profile, lung, triggering ? Control::occluded : Control::pressure,
                                   plan.peep, muscle, muscleEnd, dt);
            result.peakExpiratoryFlow = std::max(result.peakExpiratoryFlow, sample.peakExpiratoryFlow);
        }
        lastAirway = sample.airway;
        highest = std::max(highest, lung.volume);
        pressureSum += sample.airway;
        result.leakVolume += sample.leak * dt;
        result.musclePressureTime += muscle * dt;
        result.pleuralHighest = std::max(result.pleuralHighest, sample.pleural);
        result.pleuralLowest = std::min(result.pleuralLowest, sample.pleural);
    }
    result.occlusionPressure = musclePressure(plan.intent, occlusionTime);
    result.inspiration = used * dt;
    // Measured to the highest volume, not to the switch, as the lung may still fill briefly
    // afterwards. Starting at 100 ml, peaking at 600 and ending at 150 gives 500 ml inspired but
    // 450 ml expired.
    result.tidalVolume = highest - start;
    result.highestVolume = highest;
    result.expiredVolume = highest - lung.volume;
    // Passes zero muscle pressure so that an effort already under way does not distort the total
    // PEEP.
    result.totalPeep = alveolarPressure(profile, lung, 0);
    result.endExpiratoryTranspulmonary = lungRecoil(profile, lung);
    result.meanPressure = pressureSum / total;
    result.pleuralSwing = result.pleuralHighest - result.pleuralLowest;
    result.peakPressure = std::max(result.peakPressure, plan.peep);
    return result;
}

} // namespace patient

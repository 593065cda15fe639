/*
 * Moves the lung volume through one sample and derives the pressures from where it ends.
 * stepMechanics cuts the sample into sub-steps that change only the volume, with an implicit solve
 * for a set pressure and an explicit step for a set flow. The recruited share is held meanwhile
 * and updated once at the end, so it acts from the next sample on. Two searches find resting
 * states from the same recoil curves.
 */
#include "LungMechanics.h"

#include <algorithm>
#include <cmath>

namespace patient {

namespace {

// The logarithm in recoilAt has no finite value at shares 0 and 1; the straight ends keep the
// recoil finite for a volume below zero or beyond capacity.
constexpr double emptiestShare = 0.02; // outside these the recoil curve continues as a straight line
constexpr double stiffestShare = 0.98;
constexpr double logisticScale = 1.702; // logistic curve that matches a normal distribution's
constexpr int newtonIterations = 3;
constexpr double highestPressure = 200; // cmH2O, any control value is clamped to this range
constexpr double highestFlow = 5000;    // ml/s

// With 4000 ml and a recruitable share of 0.1, full collapse leaves 3600 ml. The floor of 1 ml
// keeps divisions by the capacity defined.
double capacity(const MechanicsProfile& profile, double open) {
    double share = 1 - profile.recruitableShare + profile.recruitableShare * open;
    return std::max(profile.openCapacity * share, 1.0);
}

double cumulative(double pressure, double mean, double spread) {
    return 1 / (1 + std::exp(-logisticScale * (pressure - mean) / spread));
}

void recruit(const MechanicsProfile& profile, LungState& state, double dt) {
    state.openingPressure +=
        (lungRecoil(profile, state) - state.openingPressure) * (1 - std::exp(-dt / profile.pressureMemory));
    double recoil = state.openingPressure;
    // At a recoil of 6 the default opening curve demands 0.5 open and the closing curve allows
    // 0.97, so a share between them stays as it is: this band is the hysteresis. The max keeps the
    // clamp's bounds in order should the two curves cross.
    double mustBeOpen = cumulative(recoil, profile.openingMean, profile.openingSpread);
    double mayStayOpen = std::max(mustBeOpen, cumulative(recoil, profile.closingMean, profile.closingSpread));
    double target = std::clamp(state.open, mustBeOpen, mayStayOpen);
    if (target == state.open) {
        return;
    }
    double time = target > state.open ? profile.recruitmentTime : profile.derecruitmentTime;
    // The exponential keeps the step at or below 1 however long dt is, so the share never
    // overshoots its target.
    double step = 1 - std::exp(-dt / std::max(time, 1e-3));
    state.open = std::clamp(state.open + (target - state.open) * step, 0.0, 1.0);
}

double recoilAt(const MechanicsProfile& profile, double share) {
    return profile.offset + profile.shape * std::log(share / (1 - share));
}

// Derivative of recoilAt by share. At half capacity 11.5 / 0.25 = 46 cmH2O, which over 4000 ml is
// 0.0115 cmH2O/ml.
double recoilSlope(const MechanicsProfile& profile, double share) {
    return profile.shape / (share * (1 - share));
}

} // namespace

double lungRecoil(const MechanicsProfile& profile, const LungState& state) {
    double share = state.volume / capacity(profile, state.open);
    if (share < emptiestShare) {
        return recoilAt(profile, emptiestShare) +
               recoilSlope(profile, emptiestShare) * (share - emptiestShare);
    }
    if (share > stiffestShare) {
        return recoilAt(profile, stiffestShare) +
               recoilSlope(profile, stiffestShare) * (share - stiffestShare);
    }
    return recoilAt(profile, share);
}

double chestRecoil(const MechanicsProfile& profile, double volume) {
    return (volume - profile.chestRestVolume) / profile.chestCompliance + profile.chestPrePressure;
}

double alveolarPressure(const MechanicsProfile& profile, const LungState& state, double muscle) {
    return lungRecoil(profile, state) + chestRecoil(profile, state.volume) - muscle;
}

double elastance(const MechanicsProfile& profile, const LungState& state) {
    double size = capacity(profile, state.open);
    // The clamped share also gives the slope of the straight ends, so Newton's slope in
    // pressureStep matches the recoil being solved.
    double share = std::clamp(state.volume / size, emptiestShare, stiffestShare);
    double lung = recoilSlope(profile, share) / size;
    return lung + 1 / profile.chestCompliance;
}

namespace {

// Small airways narrow as the lung empties: below this share of the open capacity the expiratory
// resistance grows by the collapse factor per tenth of capacity (dynamic airway compression).
constexpr double collapseShare = 0.6;

double expiratoryResistance(const MechanicsProfile& profile, const LungState& state) {
    if (profile.airwayCollapse <= 0) {
        return profile.expiratoryResistance;
    }
    // At a share of 0.5 and a collapse factor of 2 the resistance triples. A negative volume
    // counts as empty, which bounds the growth.
    double share = std::max(state.volume / capacity(profile, state.open), 0.0);
    return profile.expiratoryResistance *
           (1 + profile.airwayCollapse * std::max(0.0, collapseShare - share) / 0.1);
}

// One pressure-controlled sub-step; returns the flow into the lung.
double pressureStep(const MechanicsProfile& profile, LungState& state, double airway, double muscle,
                    double h) {
    double start = state.volume;
    double drive = airway - alveolarPressure(profile, state, muscle);
    // Resistance is chosen once from the state at the start of the sub-step, so only the volume
    // changes in the iterations below.
    double resistance = drive >= 0 ? profile.inspiratoryResistance : expiratoryResistance(profile, state);
    // Implicit Euler: V1 = V0 + h * (Paw - Palv(V1)) / R, solved by Newton's method.
    LungState next = state;
    for (int i = 0; i < newtonIterations; ++i) {
        double residual =
            next.volume - start - h * (airway - alveolarPressure(profile, next, muscle)) / resistance;
        double slope = 1 + h * elastance(profile, next) / resistance;
        next.volume -= residual / slope;
    }
    double flow = (next.volume - start) / h;
    state.volume = next.volume;
    return flow;
}

// One volume-controlled sub-step: the leak at the airway takes its share of the delivered flow,
// Q = Qset - G * (Palv + R * Q).
double flowStep(const MechanicsProfile& profile, LungState& state, double delivered, double muscle,
                double h) {
    double alveolar = alveolarPressure(profile, state, muscle);
    // The equation above solved for Q: 500 ml/s set, G = 5, R = 0.01 and 20 cmH2O in the alveoli
    // give 400 / 1.05 = 381 ml/s. A leak above the delivery stops the filling but does not empty
    // the lung.
    double flow = (delivered - profile.leakConductance * std::max(alveolar, 0.0)) /
                  (1 + profile.leakConductance * profile.inspiratoryResistance);
    flow = std::max(flow, 0.0);
    state.volume += flow * h;
    return flow;
}

} // namespace

MechanicsSample stepMechanics(const MechanicsProfile& profile, LungState& state, Control control,
                              double value, double muscleStart, double muscleEnd, double dt) {
    MechanicsSample sample;
    int steps = std::max(profile.substeps, 1);
    double h = dt / steps;
    double airway = std::clamp(value, -highestPressure, highestPressure);
    double delivered = std::clamp(value, 0.0, highestFlow);
    for (int i = 1; i <= steps; ++i) {
        double muscle = muscleStart + (muscleEnd - muscleStart) * i / steps;
        // Stays zero when occluded: the volume holds and the effort shows only as a change of
        // pressure.
        double flow = 0;
        if (control == Control::pressure) {
            flow = pressureStep(profile, state, airway, muscle, h);
        } else if (control == Control::flow) {
            flow = flowStep(profile, state, delivered, muscle, h);
        }
        sample.flow = flow;
        sample.peakInspiratoryFlow = std::max(sample.peakInspiratoryFlow, flow);
        sample.peakExpiratoryFlow = std::max(sample.peakExpiratoryFlow, -flow);
    }
    double muscle = muscleEnd;
    sample.alveolar = alveolarPressure(profile, state, muscle);
    if (control == Control::pressure) {
        sample.airway = airway;
        sample.leak = profile.leakConductance * std::max(airway, 0.0);
    } else if (control == Control::flow) {
        sample.airway = sample.alveolar + profile.inspiratoryResistance * sample.flow;
        sample.leak = delivered - sample.flow;
    } else {
        sample.airway = sample.alveolar;
        sample.leak = profile.leakConductance * std::max(sample.airway, 0.0);
    }
    sample.pleural = chestRecoil(profile, state.volume) - muscle;
    recruit(profile, state, dt);
    return sample;
}

double equilibriumVolume(const MechanicsProfile& profile, double open, double pressure) {
    LungState state{0, open, 0};
    double low = -capacity(profile, open);
    double high = capacity(profile, open) * 1.5;
    // Bisection works because pressure rises with volume at a fixed open share. A pressure beyond
    // what the bracket covers ends at the nearer limit.
    for (int i = 0; i < 60; ++i) {
        state.volume = 0.5 * (low + high);
        (alveolarPressure(profile, state, 0) < pressure ? low : high) = state.volume;
    }
    return state.volume;
}

double settledOpenShare(const MechanicsProfile& profile, double pressure) {
    LungState state{0, 0, 0};
    // Alternates between the volume for the present share and the share for that volume's recoil.
    // Only the opening curve is used, and the recoil acts at once, without the lag of
    // openingPressure.
    for (int i = 0; i < 20; ++i) {
        state.volume = equilibriumVolume(profile, state.open, pressure);
        double recoil = lungRecoil(profile, state);
        state.open = cumulative(recoil, profile.openingMean, profile.openingSpread);
    }
    return state.open;
}

} // namespace patient

#include "LungMechanics.h"

#include <algorithm>
#include <cmath>

namespace patient {

namespace {

constexpr double emptiestShare = 0.02; // outside these the recoil curve continues as a straight line
constexpr double stiffestShare = 0.98;
constexpr double logisticScale = 1.702; // logistic curve that matches a normal distribution's
constexpr int newtonIterations = 4;
constexpr double highestPressure = 200; // cmH2O, any control value is clamped to this range
constexpr double highestFlow = 5000;    // ml/s

double capacity(const MechanicsProfile& profile, double open) {
    double share = 1 - profile.recruitableShare + profile.recruitableShare * open;
    return std::max(profile.openCapacity * share, 1.0);
}

double cumulative(double pressure, double mean, double spread) {
    return 1 / (1 + std::exp(-logisticScale * (pressure - mean) / spread));
}

void recruit(const MechanicsProfile& profile, LungState& state) {
    double recoil = lungRecoil(profile, state);
    double mustBeOpen = cumulative(recoil, profile.openingMean, profile.openingSpread);
    double mayStayOpen = std::max(mustBeOpen, cumulative(recoil, profile.closingMean, profile.closingSpread));
    double target = std::clamp(state.open, mustBeOpen, mayStayOpen);
    double step = target > state.open ? profile.recruitStep : profile.derecruitStep;
    state.open = std::clamp(state.open + (target - state.open) * step, 0.0, 1.0);
}

double recoilAt(const MechanicsProfile& profile, double share) {
    return profile.offset + profile.shape * std::log(share / (1 - share));
}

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
    double share = std::clamp(state.volume / size, emptiestShare, stiffestShare);
    double lung = recoilSlope(profile, share) / size;
    return lung + 1 / profile.chestCompliance;
}

MechanicsSample stepMechanics(const MechanicsProfile& profile, LungState& state, Control control,
                              double value, double muscle, double dt) {
    MechanicsSample sample;
    double start = state.volume;
    if (control == Control::pressure) {
        double airway = std::clamp(value, -highestPressure, highestPressure);
        double drive = airway - alveolarPressure(profile, state, muscle);
        double resistance = drive >= 0 ? profile.inspiratoryResistance : profile.expiratoryResistance;
        // Implicit Euler: V1 = V0 + dt * (Paw - Palv(V1)) / R, solved by Newton's method.
        LungState next = state;
        for (int i = 0; i < newtonIterations; ++i) {
            double residual =
                next.volume - start - dt * (airway - alveolarPressure(profile, next, muscle)) / resistance;
            double slope = 1 + dt * elastance(profile, next) / resistance;
            next.volume -= residual / slope;
        }
        state.volume = next.volume;
        sample.flow = (state.volume - start) / dt;
        sample.airway = airway;
        sample.leak = profile.leakConductance * std::max(airway, 0.0);
    } else if (control == Control::flow) {
        double delivered = std::clamp(value, 0.0, highestFlow);
        double alveolar = alveolarPressure(profile, state, muscle);
        double resistance = profile.inspiratoryResistance;
        // The leak at the airway takes its share of the delivered flow: Q = Qset - G * (Palv + R * Q).
        double flow = (delivered - profile.leakConductance * std::max(alveolar, 0.0)) /
                      (1 + profile.leakConductance * resistance);
        flow = std::max(flow, 0.0);
        state.volume += flow * dt;
        sample.flow = flow;
        sample.airway = alveolarPressure(profile, state, muscle) + resistance * flow;
        sample.leak = delivered - flow;
    } else {
        sample.airway = alveolarPressure(profile, state, muscle);
        sample.leak = profile.leakConductance * std::max(sample.airway, 0.0);
    }
    sample.alveolar = alveolarPressure(profile, state, muscle);
    sample.pleural = chestRecoil(profile, state.volume) - muscle;
    recruit(profile, state);
    return sample;
}

double equilibriumVolume(const MechanicsProfile& profile, double open, double pressure) {
    LungState state{0, open};
    double low = -capacity(profile, open);
    double high = capacity(profile, open) * 1.5;
    for (int i = 0; i < 60; ++i) {
        state.volume = 0.5 * (low + high);
        (alveolarPressure(profile, state, 0) < pressure ? low : high) = state.volume;
    }
    return state.volume;
}

double settledOpenShare(const MechanicsProfile& profile, double pressure) {
    LungState state{0, 0};
    for (int i = 0; i < 20; ++i) {
        state.volume = equilibriumVolume(profile, state.open, pressure);
        double recoil = lungRecoil(profile, state);
        state.open = cumulative(recoil, profile.openingMean, profile.openingSpread);
    }
    return state.open;
}

} // namespace patient

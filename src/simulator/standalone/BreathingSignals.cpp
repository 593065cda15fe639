/*
 * Generates the breathing signals of a simulated patient: the muscle pressure of each breath and
 * the CO2 curve that follows the flow. For muscle pressure, percentages of the breath become
 * corner points, the corners become a sampled curve, and a low-pass filter smooths it.
 * PmusGetSample hands the curve out one sample at a time and makes the next breath when the
 * current one is used up. The CO2 simulator is independent of this and advances one step per
 * update call, driven by the sign of the flow.
 */
#include "BreathingSignals.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace pneumora::breathing {

// Uses the first four corner times and the size of y[1] only, so the curve is never positive and
// is zero from x[3] on. The times start at 0; a phase of zero length is skipped by the comparisons
// before its division is reached.
double mdlMathHelper::InterpSin(const std::vector<double>& x, const std::vector<double>& y, double xi) {
    const double a = -std::abs(y[1]);
    if (xi < x[1]) {
        return a * std::sin(xi * std::numbers::pi / (2.0 * (x[1] - x[0])));
    }
    if (xi < x[2]) {
        return a;
    }
    if (xi < x[3]) {
        // Runs the sine from a quarter to a half turn: at x[2] the phase is pi/2 and gives the
        // full amplitude, at x[3] it is pi and gives 0.
        const double k = std::numbers::pi / (2.0 * (x[3] - x[2]));
        return a * std::sin(xi * k - (x[3] * k - std::numbers::pi));
    }
    return 0.0;
}

// The corners must be in ascending order; a time outside them gives NaN. Between corners (0, 0)
// and (0.4, -10), a time of 0.1 gives a slope of -25 and a value of -2.5.
double mdlMathHelper::InterpLinear(const std::vector<double>& x, const std::vector<double>& y, double xi) {
    if (x.empty() || xi < x.front() || xi > x.back()) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    // The last corner at or before xi; a corner itself gives its own value.
    const auto upper = std::upper_bound(x.begin(), x.end(), xi);
    const auto i = static_cast<std::size_t>(std::distance(x.begin(), upper)) - 1;
    if (xi == x[i] || i + 1 >= x.size()) {
        return y[i];
    }
    const double slope = (y[i + 1] - y[i]) / (x[i + 1] - x[i]);
    return y[i] + slope * (xi - x[i]);
}

std::vector<double> mdlFilters::pt1_filt(const std::vector<double>& signal, double t, double rc) {
    std::vector<double> out(signal.size());
    for (std::size_t i = 0; i < signal.size(); ++i) {
        // The first output is the first input, so the filter does not ramp up from zero. Each
        // later step needs the output before it.
        out[i] = i == 0 ? static_cast<float>(signal[0]) : pt1_filt_step(signal[i], out[i - 1], t, rc);
    }
    return out;
}

void PressureMuscleGen::Init(bool useLastPmus) {
    if (useLastPmus) {
        // Replays all breaths cached since the last clearing: two breaths of 200 samples give 400
        // samples before a new one is generated.
        pmusCurrent = pmusCache;
    } else {
        pmusCache.clear();
        pmusCurrent.clear();
    }
    pMusSampleCounter = 0;
}

double PressureMuscleGen::PmusGetSample(bool randomPmus, bool isPassivePatient, bool isSinInterp) {
    if (isPassivePatient) {
        // A passive patient does not use up samples, so the breath continues where it stopped once
        // the patient is active again.
        return 0.0;
    }
    if (pMusSampleCounter >= static_cast<int>(pmusCurrent.size())) {
        PmusGenerateBreathCurve(randomPmus, isSinInterp);
        // The whole breath is cached as soon as it is made, even if Init comes before its last
        // sample is read.
        pmusCache.insert(pmusCache.end(), pmusCurrent.begin(), pmusCurrent.end());
        if (pmusCurrent.empty()) {
            return 0.0;
        }
    }
    return pmusCurrent[static_cast<std::size_t>(pMusSampleCounter++)];
}

void PressureMuscleGen::corners(double period, double amplitude, bool keepInside, std::vector<double>& t,
                                std::vector<double>& p) const {
    const PMuscleSetting& m = MuscleSetting;
    // The phases are percentages of the period, added up: with a 4 s period, a rise of 10 and a
    // hold of 5 end at 0.4 s and 0.6 s.
    const double k1 = m.in_rise * 0.01 * period;
    const double k2 = k1 + m.in_hold * 0.01 * period;
    const double k3 = k2 + m.in_rel * 0.01 * period;
    const double k4 = keepInside ? idealTi : ti;
    double k5 = k4 + m.ex_rise * 0.01 * period;
    double k6 = k5 + m.ex_hold * 0.01 * period;
    double k7 = k6 + m.ex_rel * 0.01 * period;
    if (keepInside) {
        // A corner at or past the end is moved back inside the breath: for 4 s and steps of 0.02
        // s, to 3.94, 3.96 or 3.98 s.
        const double dt = samplingTime;
        k5 = k5 >= period ? period - 3 * dt : k5;
        k6 = k6 >= period ? period - 2 * dt : k6;
        k7 = k7 >= period ? period - dt : k7;
    }
    // The expiratory push is positive, against the negative inspiratory effort: 20 percent of an
    // amplitude of 10 gives 2.
    const double push = m.ex_pmus_prz * 0.01 * amplitude;
    t = {0.0, k1, k2, k3, k4, k5, k6, k7, period};
    p = {0.0, -amplitude, -amplitude, 0.0, 0.0, push, push, 0.0, 0.0};
}

std::vector<double> PressureMuscleGen::shape(const std::vector<double>& t, const std::vector<double>& p,
                                             double period, bool isSinInterp,
                                             std::vector<double>& times) const {
    // Rounds down, so 4.01 s at 0.02 s gives 200 samples, the last at 3.98 s. A period shorter
    // than one step gives an empty curve.
    const auto count = static_cast<std::size_t>(std::floor(period / samplingTime));
    times.resize(count);
    std::vector<double> curve(count);
    for (std::size_t i = 0; i < count; ++i) {
        times[i] = static_cast<double>(i) * samplingTime;
        curve[i] = isSinInterp ? mdlMathHelper::InterpSin(t, p, times[i])
                               : mdlMathHelper::InterpLinear(t, p, times[i]);
    }
    return curve;
}

void PressureMuscleGen::PmusGenerateBreathCurve(bool isRandom, bool isSinInterp) {
    // A random breath is shaped with amplitude 1 and scaled afterwards. An amplitude of zero or
    // less is also replaced by 1.
    double amplitude = isRandom ? 1.0 : MuscleSetting.pmus_std;
    amplitude = amplitude <= 0.0 ? 1.0 : amplitude;
    std::vector<double> t;
    std::vector<double> p;
    corners(tBreath, amplitude, false, t, p);
    pmusWaveForm = shape(t, p, tBreath, isSinInterp, pmusTimes);
    pmusCurrent = mdlFilters::pt1_filt(pmusWaveForm, samplingTime, MuscleSetting.rc_pmus);
    pMusSampleCounter = 0;
    if (isRandom && !pmusRandomness.empty()) {
        // The factors are used in turn, starting over at the end, and their sign is ignored. Only
        // negative samples are scaled: a factor of -8 turns -0.5 into -4 and leaves the expiratory
        // push as it is.
        const double r = std::abs(pmusRandomness[pmusRandomnessIndex]);
        pmusRandomnessIndex = (pmusRandomnessIndex + 1) % pmusRandomness.size();
        for (double& sample : pmusCurrent) {
            sample = sample < 0.0 ? sample * r : sample;
        }
    }
    const auto lowest = std::min_element(pmusCurrent.begin(), pmusCurrent.end());
    // Stores the deepest effort as a positive number: a lowest sample of -7.6 gives 7.6.
    min_pmus = lowest == pmusCurrent.end() ? 0.0F : static_cast<float>(-*lowest);
}

std::vector<double> PressureMuscleGen::getPmusCurveDesign(bool isSinInterp) {
    const double period = 60.0 / MuscleSetting.rr_trgt;
    // Must be set before corners is called, which reads it for the design curve. A rate of 15 and
    // a ratio of 0.5 give 4 s and 1.33 s. The running breath and its cache are not touched here.
    idealTi = MuscleSetting.ie_trgt / (MuscleSetting.ie_trgt + 1.0) * period;
    const double amplitude = MuscleSetting.pmus_std <= 0.0F ? 1.0 : MuscleSetting.pmus_std;
    corners(period, amplitude, true, tPointsDesign, pPointsDesign);
    PmusDesignRaw = shape(tPointsDesign, pPointsDesign, period, isSinInterp, PmusTimeDesign);
    PmusDesignFiltered = mdlFilters::pt1_filt(PmusDesignRaw, samplingTime, MuscleSetting.rc_pmus);
    return PmusDesignFiltered;
}

// mt1 and mt2 are phase lengths in update calls: with dt 0.02, 1.8 / 0.02 is 90. The slopes are
// computed from them, so both must be declared before the slopes in the class.
mdlCO2Simulator::mdlCO2Simulator(double dt)
    : mt1(0.15 / dt)
    , mdy1(35.0 / mt1)
    , mt2(1.8 / dt)
    , mdy2(5.0 / (mt2 - mt1)) {}

void mdlCO2Simulator::setEtCO2(double value) {
    m_etCO2 = value;
    // The rise covers all but the last 5, which the plateau slope is meant to add: 40 gives a rise
    // of 35. At 5 or below there is no rise.
    mdy1 = value > 5.0 ? (value - 5.0) / mt1 : 0.0;
}

// Negative flow starts an expiration and positive flow ends it; zero flow changes neither. mt
// counts the calls since expiration began, so both time limits are measured from that moment.
void mdlCO2Simulator::update(double flow, double& pCO2, double& fCO2) {
    mt += 1;
    switch (mStatus) {
    case eStatus::inspiration:
        my = 0;
        if (flow < 0) {
            mStatus = eStatus::exp_rising;
            mt = 0;
        }
        break;
    case eStatus::exp_rising:
        if (flow > 0) {
            mStatus = eStatus::inspiration;
            my = 0;
        } else {
            my += mdy1;
            mStatus = mt >= mt1 ? eStatus::exp_plateau : mStatus;
        }
        break;
    case eStatus::exp_plateau:
        if (flow > 0) {
            mStatus = eStatus::inspiration;
            my = 0;
        } else {
            my += mdy2;
            // The plateau ends at its time limit or as soon as the smoothed value exceeds the set
            // one, whichever comes first.
            mStatus = mt >= mt2 || m_pCO2 > m_etCO2 ? eStatus::exp_falling : mStatus;
        }
        break;
    case eStatus::exp_falling:
        // my keeps its last value in this state, and it takes a flow above 0.1 to leave, so a
        // slight positive flow does not start an inspiration.
        mStatus = flow > 0.1 ? eStatus::inspiration : mStatus;
        break;
    }
    // Each call closes a fifth of the gap to my: from 0 towards 35 the output goes to 7 and then
    // 12.6, which rounds off the jumps between states.
    m_pCO2 += (my - m_pCO2) * 0.2;
    pCO2 = m_pCO2;
    fCO2 = m_pCO2 * 0.14;
}

} // namespace pneumora::breathing

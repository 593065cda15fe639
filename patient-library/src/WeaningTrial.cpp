/*
 * Steps the trial as a state machine: `evaluate` refreshes the condition flags from a reading,
 * then moves the state by those flags and the timers that `dt` advances. A trial that ends waits
 * out the pause before it returns to idle. `updateSettings` can also force a start or switch the
 * trial off between steps, using the reading `evaluate` stored last.
 */
#include "WeaningTrial.h"

#include <algorithm>
#include <cmath>

namespace patient {

namespace {

// The order is the layout of the float arrays read and written below and of the defaults, so all
// must change together.
enum Setting : std::size_t {
    start,
    automatic,
    maximumFio2,
    minimumVolume,
    maximumPeep,
    maximumSupport,
    minimumSupport,
    maximumRapidShallow,
    maximumRate,
    minimumSpontaneousRate,
    maximumCo2Rise,
    maximumRateRise,
    startTolerance,
    abortTolerance,
    conditionsFirst,
    duration,
    pause,
    trialPeepSetting,
    trialPercentMinuteVolumeSetting,
};

constexpr std::array<double, 19> defaultSettings{-1, 0,  0.40, 5,   8,   15,   5,    105, 35, 0,
                                                 8,  50, 180,  180, 300, 1800, 3600, 5,   25};
constexpr double lowestTrialSaturation = 0.90;

} // namespace

WeaningTrial::WeaningTrial()
    : settings_(defaultSettings) {}

void WeaningTrial::updateSettings(const float* settings) {
    if (settings == nullptr) {
        return;
    }
    // Reads 19 floats; a NaN or infinite entry leaves the earlier value in place.
    for (std::size_t i = 0; i < settings_.size(); ++i) {
        if (std::isfinite(settings[i])) {
            settings_[i] = std::clamp(static_cast<double>(settings[i]), -1e6, 1e6);
        }
    }
    double command = settings_[start];
    if (command >= 0.5) {
        if (!running()) {
            begin();
        }
    } else if (command <= -0.5) {
        state_ = TrialState::off;
    } else if (state_ == TrialState::off) {
        state_ = TrialState::idle;
    }
}

// The baselines come from the latest reading. `evaluate` stores it before it can call this; a
// forced start uses the one from the step before, or the defaults of 15 and 40 if there was none.
void WeaningTrial::begin() {
    state_ = TrialState::running;
    runningTime_ = 0;
    failingFor_ = 0;
    baselineRate_ = last_.rate;
    baselineCO2_ = last_.endTidalCO2;
}

double WeaningTrial::trialPeep() const {
    return settings_[trialPeepSetting];
}

double WeaningTrial::trialPercentMinuteVolume() const {
    return settings_[trialPercentMinuteVolumeSetting];
}

bool WeaningTrial::readyToStart() const {
    // Takes the flags declared before `rateRise`, so the order of `Condition` matters: the two
    // rise checks need a baseline and stay out.
    return std::all_of(met_.begin(), met_.begin() + Condition::rateRise, [](bool met) { return met; });
}

// PEEP, FiO2, support and spontaneous rate count for the start only and cannot abort a running
// trial.
bool WeaningTrial::failing() const {
    return !met_[rapidShallow] || !met_[rate] || !met_[spo2] || !met_[rateRise] || !met_[co2Rise] ||
           !met_[volume];
}

void WeaningTrial::evaluate(const WeaningReading& r, double dt) {
    last_ = r;
    const auto& s = settings_;
    // The margin absorbs float rounding: a limit sent as 0.35f is stored as about 0.34999999, and
    // a reading of 0.35 must still pass.
    met_[peep] = r.peep <= s[maximumPeep] + 1e-6;
    met_[fio2] = r.fio2 <= s[maximumFio2] + 1e-6;
    met_[volume] = r.volumePerKg >= s[minimumVolume];
    met_[support] = r.support <= s[maximumSupport] + 1e-6;
    met_[rapidShallow] = r.rapidShallow <= s[maximumRapidShallow];
    met_[rate] = s[maximumRate] <= 0 || r.rate <= s[maximumRate];
    met_[spontaneousRate] = r.spontaneousRate >= s[minimumSpontaneousRate];
    met_[spo2] = r.spo2 >= lowestTrialSaturation;
    // With a baseline of 20 and the default 50 percent, a rate up to 30 passes; a baseline of zero
    // sets no limit.
    met_[rateRise] =
        !running() || baselineRate_ <= 0 || r.rate <= baselineRate_ * (1 + s[maximumRateRise] / 100);
    met_[co2Rise] = !running() || r.endTidalCO2 <= baselineCO2_ + s[maximumCo2Rise];
    conditionsMetSince_ = readyToStart() ? conditionsMetSince_ + dt : 0;

    switch (state_) {
    case TrialState::idle:
        sinceLastTrial_ += dt;
        if (s[automatic] > 0 && r.insideWindow && sinceLastTrial_ >= s[pause] &&
            conditionsMetSince_ >= s[conditionsFirst]) {
            state_ = TrialState::evaluating;
            evaluatingSince_ = 0;
        }
        break;
    case TrialState::evaluating:
        evaluatingSince_ += dt;
        if (!readyToStart()) {
            state_ = TrialState::idle;
        } else if (evaluatingSince_ >= s[startTolerance]) {
            begin();
        }
        break;
    case TrialState::running:
        runningTime_ += dt;
        // One passing step clears the failing time, so only unbroken failure aborts. Abort is
        // tested first and wins when both times run out together.
        failingFor_ = failing() ? failingFor_ + dt : 0;
        if (failingFor_ >= s[abortTolerance]) {
            state_ = TrialState::aborted;
            sinceLastTrial_ = 0;
        } else if (runningTime_ >= s[duration]) {
            state_ = TrialState::succeeded;
            sinceLastTrial_ = 0;
        }
        break;
    case TrialState::aborted:
    case TrialState::succeeded:
        sinceLastTrial_ += dt;
        if (sinceLastTrial_ >= s[pause]) {
            state_ = TrialState::idle;
        }
        break;
    default:
        break;
    }
}

void WeaningTrial::information(float* out) const {
    if (out == nullptr) {
        return;
    }
    const auto& s = settings_;
    double startsIn = 0;
    if (state_ == TrialState::evaluating) {
        startsIn = s[startTolerance] - evaluatingSince_;
    } else if (state_ == TrialState::idle && s[automatic] > 0) {
        // With the defaults and conditions met for 120, this gives 180 + 180 = 360.
        startsIn = std::max(0.0, s[conditionsFirst] - conditionsMetSince_) + s[startTolerance];
    }
    out[0] = state_ == TrialState::off ? 0.0f : 1.0f;
    out[1] = static_cast<float>(conditionsMetSince_);
    out[2] = static_cast<float>(static_cast<int>(state_));
    out[3] = static_cast<float>(runningTime_);
    for (std::size_t i = 0; i < met_.size(); ++i) {
        // Ten flags fill out[4] to out[13]; another condition would collide with out[14].
        out[4 + i] = met_[i] ? 1.0f : 0.0f;
    }
    out[14] = static_cast<float>(startsIn);
    out[15] = static_cast<float>(running() ? s[duration] - runningTime_ : 0);
    out[16] = static_cast<float>(std::max(0.0, s[conditionsFirst] - conditionsMetSince_));
    out[17] = static_cast<float>(state_ == TrialState::evaluating ? evaluatingSince_ : 0);
    out[18] = static_cast<float>(conditionsMetSince_);
}

void WeaningTrial::copySettings(float* out) const {
    if (out == nullptr) {
        return;
    }
    for (std::size_t i = 0; i < settings_.size(); ++i) {
        out[i] = static_cast<float>(settings_[i]);
    }
}

} // namespace patient

// The spontaneous-breathing (weaning) trial. Armed, it waits until the readiness conditions (PEEP,
// oxygen, volume, support, rapid shallow breathing, rates, SpO2) have held for a while inside the time
// window, evaluates them for the start tolerance, then runs with trial PEEP and %MinVol; it aborts when
// the patient fails for the abort tolerance (rate or CO2 rising too much included) and succeeds after
// its duration. A forced start runs at once and goes on after the force is withdrawn.
#pragma once

#include <array>
#include <cstddef>

namespace patient {

enum class TrialState { off = -1, idle = 0, evaluating = 1, running = 3, aborted = 4, succeeded = 5 };

struct WeaningReading {
    double peep = 5, fio2 = 0.21, volumePerKg = 7, support = 10;
    double rapidShallow = 50, rate = 15, spontaneousRate = 0, spo2 = 0.97, endTidalCO2 = 40;
    bool insideWindow = true;
};

class WeaningTrial {
public:
    WeaningTrial();

    void updateSettings(const float* settings);
    void evaluate(const WeaningReading& reading, double dt);
    void information(float* out) const;
    void copySettings(float* out) const;

    TrialState state() const { return state_; }
    bool running() const { return state_ == TrialState::running; }
    double trialPeep() const;
    double trialPercentMinuteVolume() const;

private:
    enum Condition : std::size_t {
        peep,
        fio2,
        volume,
        support,
        rapidShallow,
        rate,
        spontaneousRate,
        spo2,
        rateRise,
        co2Rise,
        count
    };
    void begin();
    bool readyToStart() const;
    bool failing() const;

    std::array<double, 19> settings_{};
    std::array<bool, Condition::count> met_{};
    TrialState state_ = TrialState::off;
    double runningTime_ = 0, evaluatingSince_ = 0, conditionsMetSince_ = 0, sinceLastTrial_ = 1e9;
    double failingFor_ = 0, baselineRate_ = 0, baselineCO2_ = 0;
    WeaningReading last_;
};

} // namespace patient

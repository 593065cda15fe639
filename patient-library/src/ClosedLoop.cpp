/*
 * Steers %MinVol, PEEP and FiO2 from the patient's readings and turns them into ventilator
 * targets. Each step first adopts the requested value for every loop that is off, lets the weaning
 * trial judge the readings, steers ventilation and then oxygen, updates the trends, and finally
 * runs adaptiveTargets and fills the output array. Settings, waiting times and the last pressure
 * persist between steps; restart makes the next step begin from the request again.
 */
#include "ClosedLoop.h"

#include "OutputIndex.h"

#include <algorithm>
#include <cmath>

namespace patient {

namespace {

constexpr double lowestPercent = 25, highestPercent = 350;
constexpr double percentSlewPerMinute = 8;
constexpr double predictionTime = 90;                     // s to close a predicted CO2 error
constexpr double oxygenInterval = 30, peepInterval = 180; // s
constexpr double oxygenStepDown = 0.03;
constexpr double spontaneousUpper = 25, spontaneousLower = 12; // b/min
constexpr double trendSmoothing = 30;                          // s

float flag(bool on) {
    return on ? 1.0f : 0.0f;
}

// Low-pass filter of the rate of change, in multiples of unitPerMinute: %MinVol rising by 4 per
// minute with a unit of 5 tends to 0.8. A 3 s step closes a tenth of the gap. The first step of a
// run has dt 0, which must not reach the division.
double trendUpdate(double trend, double change, double dt, double unitPerMinute) {
    if (dt <= 0) {
        return trend;
    }
    double perMinute = change / dt * 60 / unitPerMinute;
    return trend + (perMinute - trend) * std::min(1.0, dt / trendSmoothing);
}

} // namespace

// The settings themselves stay until the next step, which overwrites them because started_ is
// false. Zero waits let the first correction happen at once.
void ClosedLoop::restart() {
    started_ = false;
    escape_ = oxygenAtLimit_ = ventilationAtLimit_ = followsSpontaneous_ = false;
    percentTrend_ = peepTrend_ = fio2Trend_ = 0;
    fio2Wait_ = peepWait_ = 0;
}

AdaptiveTargets ClosedLoop::standardStart(double percentMinuteVolume, const PatientReading& reading) {
    // The standard start opens a new run of the law: its first step takes PEEP, FiO2 and %MinVol as sent.
    restart();
    LungReading lung = reading.lung;
    // Zero volume keeps adaptiveTargets from correcting the pressure by a breath that belongs to
    // the earlier run.
    lung.tidalVolume = 0;
    AdaptiveTargets targets = adaptiveTargets(percentMinuteVolume, 35, 5, 0, lung, 10);
    // With no breath to learn from, the pressure is estimated from compliance: 500 ml at 50
    // ml/cmH2O gives 10 cmH2O. Storing it in pressure_ makes the next step continue from here.
    targets.pressure = std::clamp(targets.tidalVolume / std::max(lung.compliance, 5.0), 5.0, 25.0);
    pressure_ = targets.pressure;
    return targets;
}

void ClosedLoop::steerVentilation(const ClosedLoopRequest& request, const PatientReading& reading,
                                  double dt) {
    // The band and flags are refreshed even with the loop off, since step reports them either way.
    co2Band_ = carbonDioxideBandAt(conditions, reading.peakPressure, request.co2Shift);
    followsSpontaneous_ = reading.spontaneous;
    ventilationAtLimit_ = false;
    if (!request.minuteVolumeOn) {
        return;
    }
    double change = 0;
    bool outside = false;
    if (followsSpontaneous_) {
        // Fast shallow breathing asks for more support, slow breathing for less.
        outside = reading.spontaneousRate > spontaneousUpper || reading.spontaneousRate < spontaneousLower;
        // Support moves at half the slew, 4 % per minute, and stays put from 12 to 25 breaths per
        // minute.
        if (reading.spontaneousRate > spontaneousUpper) {
            change = 0.5 * percentSlewPerMinute * dt / 60;
        } else if (reading.spontaneousRate < spontaneousLower) {
            change = -0.5 * percentSlewPerMinute * dt / 60;
        }
    } else {
        // More CO2 produced than eliminated means the stores are filling and the end-tidal value
        // will rise: 40 mmHg at a ratio of 1.2 is treated as 48.
        double ratio = std::clamp(reading.co2Production / std::max(reading.co2Elimination, 1.0), 0.7, 1.5);
        double predicted = reading.endTidalCO2 * ratio;
        // Aim for the inner half of the band, so that the slow store settles well inside it.
        double margin = 0.25 * (co2Band_.high - co2Band_.low);
        // A band of 35 to 45 mmHg has a margin of 2.5, so nothing changes between 37.5 and 42.5.
        outside = predicted > co2Band_.high - margin || predicted < co2Band_.low + margin;
        if (outside) {
            double middle = 0.5 * (co2Band_.low + co2Band_.high);
            // At 100 %, a predicted 48 against a middle of 40 asks for 120 %. A 3 s step would
            // take 20 * 3 / 90 = 0.67 of that, but the slew limit allows 0.4.
            double wanted = percent_ * predicted / middle;
            double limit = percentSlewPerMinute * dt / 60;
            change = std::clamp((wanted - percent_) * std::min(1.0, dt / predictionTime), -limit, limit);
        }
    }
    percent_ = std::clamp(percent_ + change, lowestPercent, highestPercent);
    ventilationAtLimit_ = outside && (percent_ <= lowestPercent || percent_ >= highestPercent);
}

void ClosedLoop::steerOxygen(const ClosedLoopRequest& request, const PatientReading& reading, double dt) {
    // Uses the PEEP from before this step's adjustment. The band is needed with both loops off
    // too, because step outputs it.
    oxygenBand_ = oxygenBandAt(conditions, peep_, request.o2Shift);
    double spo2 = reading.spo2;
    bool low = spo2 < oxygenBand_.low;
    bool high = spo2 > oxygenBand_.high;
    if (request.oxygenOn) {
        // Emergency oxygen skips the waiting time. The wait is renewed on every step spent this
        // low, so ordinary corrections start only after recovery. Clearing escape_ does not lower
        // FiO2; it comes down in small steps once SpO2 is above the band.
        if (spo2 < oxygenBand_.veryLow) {
            fio2_ = 1.0;
            escape_ = true;
            fio2Wait_ = 2 * oxygenInterval;
        } else if (escape_ && !low) {
            escape_ = false;
        }
        fio2Wait_ -= dt;
        if (fio2Wait_ <= 0 && (low || high)) {
            // The step grows with the shortfall: SpO2 0.88 against a low bound of 0.90 adds 0.09,
            // and from 0.05 short the cap of 0.15 applies.
            double up = std::clamp(0.05 + 2 * (oxygenBand_.low - spo2), 0.05, 0.15);
            fio2_ = low ? std::min(1.0, fio2_ + up) : std::max(conditions.lowestFio2, fio2_ - oxygenStepDown);
            // The wait restarts only after a change. Inside the band it runs on below zero, so the
            // next departure is answered at once.
            fio2Wait_ = oxygenInterval;
        }
    } else {
        escape_ = false;
    }
    if (request.peepOn) {
        // PEEP follows the oxygen it is paired with: up along the rising table unless SpO2 is high, down
        // along the falling table (which keeps more PEEP) only when SpO2 is high.
        peepWait_ -= dt;
        // Reads the FiO2 just updated above, so PEEP must be steered after it. Without the oxygen
        // loop there is no pair to follow, and SpO2 alone moves PEEP by 1.
        double up = request.oxygenOn ? peepForOxygen(risingPairs(conditions), conditions, fio2_)
                                     : peep_ + (low ? 1 : 0);
        double down = request.oxygenOn ? peepForOxygen(fallingPairs(conditions), conditions, fio2_)
                                       : peep_ - (high ? 1 : 0);
        // At most 1 cmH2O per interval, however far away the table value lies; differences up to
        // 0.5 are left alone.
        if (peepWait_ <= 0) {
            if (!high && up > peep_ + 0.5) {
                peep_ += 1;
                peepWait_ = peepInterval;
            } else if (high && down < peep_ - 0.5) {
                peep_ -= 1;
                peepWait_ = peepInterval;
            }
        }
        // PEEP is kept in whole cmH2O, so a requested 7.5 continues as 7 once this loop is on.
        peep_ = std::clamp(std::trunc(peep_), conditions.lowestPeep, conditions.highestPeep);
        peepPending_ = (!high && up > peep_ + 0.5) || (high && down < peep_ - 0.5);
    }
    // A loop that is off cannot help, so it counts as being at both its ends. The limit is
    // reported only when no active loop has room left in the needed direction.
    bool fio2AtTop = !request.oxygenOn || fio2_ >= 1.0;
    bool fio2AtFloor = !request.oxygenOn || fio2_ <= conditions.lowestFio2 + 1e-6;
    bool peepAtTop = !request.peepOn || peep_ >= conditions.highestPeep;
    bool peepAtFloor = !request.peepOn || peep_ <= conditions.lowestPeep;
    bool active = request.oxygenOn || request.peepOn;
    oxygenAtLimit_ = active && ((low && fio2AtTop && peepAtTop) || (high && fio2AtFloor && peepAtFloor));
}

void ClosedLoop::track(double dt, double previousPercent, double previousPeep, double previousFio2) {
    percentTrend_ = trendUpdate(percentTrend_, percent_ - previousPercent, dt, 5);
    peepTrend_ = trendUpdate(peepTrend_, peep_ - previousPeep, dt, 0.5);
    fio2Trend_ = trendUpdate(fio2Trend_, fio2_ - previousFio2, dt, 0.05);
}

void ClosedLoop::step(const ClosedLoopRequest& request, const PatientReading& reading, WeaningTrial& trial,
                      float* out) {
    // A clock that runs backwards counts as no time, and a long gap as 120 s, which bounds how far
    // one step can move the settings.
    double dt = started_ ? std::clamp(reading.elapsed - lastTime_, 0.0, 120.0) : 0;
    lastTime_ = reading.elapsed;
    // While a loop is off its setting follows the request, so switching it on continues from the
    // last requested value without a jump.
    if (!started_ || !request.minuteVolumeOn) {
        percent_ = request.percentMinuteVolume;
    }
    if (!started_ || !request.peepOn) {
        peep_ = request.peep.value;
    }
    if (!started_ || !request.oxygenOn) {
        fio2_ = request.fio2;
    }
    started_ = true;
    // Taken after the requested values are adopted, so a change made by the user does not show up
    // as a trend.
    double previousPercent = percent_, previousPeep = peep_, previousFio2 = fio2_;

    WeaningReading weaning;
    weaning.peep = request.peep.value;
    weaning.fio2 = request.fio2;
    weaning.volumePerKg = reading.lung.tidalVolume / std::max(reading.lung.idealWeight, 1.0);
    weaning.support = reading.pressure;
    weaning.rate = reading.rate;
    // Rate over tidal volume in litres: 20/min at 500 ml gives 40. The floor of 0.01 l avoids
    // dividing by zero before the first breath.
    weaning.rapidShallow = reading.rate / std::max(reading.lung.tidalVolume * 0.001, 0.01);
    weaning.spontaneousRate = reading.spontaneousRate;
    weaning.spo2 = reading.spo2;
    weaning.endTidalCO2 = reading.endTidalCO2;
    weaning.insideWindow = request.untilWindow.value <= 0;
    // Has to come before the trial is queried below, so that a trial starting or ending now
    // already affects this step's output.
    trial.evaluate(weaning, dt);

    steerVentilation(request, reading, dt);
    steerOxygen(request, reading, dt);
    track(dt, previousPercent, previousPeep, previousFio2);

    // A running trial replaces the steered values only in what is used and sent; percent_ and
    // peep_ go on being steered underneath.
    double percent = trial.running() ? trial.trialPercentMinuteVolume() : percent_;
    double peep = trial.running() ? trial.trialPeep() : peep_;
    AdaptiveTargets t = adaptiveTargets(percent, request.pressureLimit.value, request.peep.value,
                                        request.volumeAlarm.value, reading.lung, pressure_);
    // Stored before the null check, so a step without an output array still advances the law.
    pressure_ = t.pressure;
    if (out == nullptr) {
        return;
    }
    // Clears the block first so that indexes not written below read 0; out must have room for
    // closedLoopFilledCount floats.
    std::fill(out, out + closedLoopFilledCount, 0.0f);
    out[0] = static_cast<float>(t.rate);
    out[1] = static_cast<float>(t.ratio);
    out[2] = static_cast<float>(t.pressure);
    out[3] = static_cast<float>(t.tidalVolume);
    out[4] = static_cast<float>(t.minuteVolume);
    // Inspiratory time from rate and Ti/Te: 15/min at 0.5 gives 4 s * 0.5 / 1.5 = 1.33 s.
    out[5] = static_cast<float>(60 / t.rate * t.ratio / (1 + t.ratio));
    out[6] = static_cast<float>(std::trunc(std::clamp(peep, 0.0, 50.0)));
    out[7] = static_cast<float>(std::clamp(fio2_, 0.21, 1.0));
    out[8] = static_cast<float>(percent);
    out[11] = flag(t.pressureLimited);
    bool oxygenPending =
        oxygenBand_.low > 0 && (reading.spo2 < oxygenBand_.low || reading.spo2 > oxygenBand_.high);
    out[13] = static_cast<float>(request.oxygenOn && oxygenPending ? std::max(fio2Wait_, 1.0) : 0);
    // Seconds until the next FiO2 change, shown as at least 1 while one is due, so that 0 clearly
    // means nothing is pending.
    out[14] = static_cast<float>(request.peepOn && peepPending_ ? std::max(peepWait_, 1.0) : 0);
    out[15] = static_cast<float>(std::clamp(percentTrend_, -3.0, 3.0));
    out[16] = static_cast<float>(std::clamp(peepTrend_, -3.0, 3.0));
    out[17] = static_cast<float>(std::clamp(fio2Trend_, -3.0, 3.0));
    out[19] = flag(followsSpontaneous_);
    out[20] = flag(escape_);
    out[21] = static_cast<float>(t.rate);
    out[22] = static_cast<float>(oxygenBand_.high);
    out[23] = static_cast<float>(oxygenBand_.low);
    out[24] = static_cast<float>(co2Band_.high);
    out[25] = static_cast<float>(co2Band_.low);
    out[26] = flag(followsSpontaneous_);
    out[27] = static_cast<float>(spontaneousUpper);
    out[28] = static_cast<float>(spontaneousLower);
    out[29] = flag(t.targetNotMet);
    out[30] = static_cast<float>(t.limits.volumeLowest);
    out[31] = static_cast<float>(t.limits.volumeHighest);
    out[32] = static_cast<float>(t.limits.rateLowest);
    out[33] = static_cast<float>(t.limits.rateHighest);
    // Inverted: 1 means the oxygen loop is off, and index 38 does the same for the minute volume.
    out[35] = flag(!request.oxygenOn);
    out[36] = flag(escape_);
    out[37] = flag(oxygenAtLimit_);
    out[38] = flag(!request.minuteVolumeOn);
    out[39] = flag(ventilationAtLimit_);
    out[40] = flag(trial.state() == TrialState::aborted);
    out[41] = flag(trial.state() == TrialState::succeeded);
}

} // namespace patient

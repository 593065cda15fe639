#include "Patient.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace patient {

namespace {

constexpr std::uint64_t firstRandom = 0x9e3779b97f4a7c15ull;
constexpr double apneaCycle = 20; // s reported while nothing breathes
constexpr double apneaLimit = 15; // s; a longer cycle without drive is apnea
constexpr double longestInspiratoryShare = 0.8;
constexpr double rateSmoothing = 0.3;
constexpr double highestPressureVolumeControl = 60; // cmH2O during the pressure-volume sweep
constexpr double lowestPressureVolumeControl = -10;

double finiteOr(double value, double fallback) {
    return std::isfinite(value) ? value : fallback;
}

} // namespace

Patient::Patient() {
    restart();
}

const PatientProfile& Patient::profile() {
    refreshProfile();
    return profile_;
}

void Patient::refreshProfile() {
    if (parameters_.revision() != profileRevision_) {
        profile_ = buildProfile(parameters_, sampleTime_);
        profileRevision_ = parameters_.revision();
    }
}

void Patient::setSampleTime(double seconds) {
    if (std::isfinite(seconds) && seconds > 0) {
        sampleTime_ = std::clamp(seconds, 0.001, 0.1);
        profileRevision_ = ~0u;
    }
}

double Patient::openLungShare() const {
    return 1 - profile_.mechanics.recruitableShare * (1 - lung_.open);
}

void Patient::restart() {
    refreshProfile();
    double peep = summary_.request.peep;
    lung_.open = settledOpenShare(profile_.mechanics, peep);
    lung_.volume = equilibriumVolume(profile_.mechanics, lung_.open, peep);
    settleGases(profile_.gas, gas_, lung_.volume, summary_.request.fio2, profile_.startEndTidalCO2 + 3,
                openLungShare());
    BreathRequest request = summary_.request;
    summary_ = BreathSummary{};
    summary_.request = request;
    summary_.endTidalCO2 = profile_.startEndTidalCO2;
    summary_.co2Elimination = profile_.gas.carbonDioxideOutput * 60;
    summary_.co2ProductionEstimate = summary_.co2Elimination;
    summary_.meanAlveolarCO2 = alveolarCO2(profile_.gas, gas_, lung_.volume);
    alveolarCO2Sum_ = 0;
    alveolarCO2Samples_ = 0;
    intent_ = BreathingIntent{};
    random_ = firstRandom; // a scenario plays the same breaths every time it starts
    breathStart_ = samples_;
    volumeReference_ = lung_.volume;
    endExpiratoryCapnogram_ = -1;
    eliminatedAtBreathStart_ = gas_.eliminatedCO2;
    leakInBreath_ = 0;
    everBreathed_ = false;
    lastControl_ = peep;
}

void Patient::resetVolumeReference() {
    volumeReference_ = lung_.volume;
}

SampleResult Patient::step(double data, SampleState state, Maneuver maneuver) {
    refreshProfile();
    double dt = sampleTime_;
    double muscle = musclePressure(intent_, static_cast<double>(samples_ - breathStart_) * dt);
    double value = finiteOr(data, lastControl_);
    Control control = Control::pressure;
    switch (maneuver) {
    case Maneuver::volume:
        control = state == SampleState::inspiration ? Control::flow : Control::pressure;
        break;
    case Maneuver::inspiratoryHold:
    case Maneuver::expiratoryHold:
        control = Control::occluded;
        break;
    case Maneuver::pressureVolume:
        value = std::clamp(value, lowestPressureVolumeControl, highestPressureVolumeControl);
        break;
    default:
        break;
    }
    if (control == Control::pressure) {
        lastControl_ = value;
    }
    double before = lung_.volume;
    MechanicsSample sample = stepMechanics(profile_.mechanics, lung_, control, value, muscle, dt);
    stepGasExchange(profile_.gas, gas_, before, lung_.volume, summary_.request.fio2, openLungShare(), dt);
    if (gas_.expiring) {
        endExpiratoryCapnogram_ = gas_.capnogram;
    }
    leakInBreath_ += sample.leak * dt;
    alveolarCO2Sum_ += alveolarCO2(profile_.gas, gas_, lung_.volume);
    ++alveolarCO2Samples_;
    ++samples_;

    heartPhase_ = std::fmod(heartPhase_ + dt * profile_.pulse / 60, 1.0);
    double beat = std::max(0.0, std::sin(2 * std::numbers::pi * heartPhase_));
    double venousReturn =
        std::max(0.0, 1 - profile_.heartLungSlope * std::max(0.0, sample.airway - summary_.request.peep));

    SampleResult result;
    result.flow = sample.flow;
    result.volume = lung_.volume - volumeReference_;
    result.oesophageal = sample.pleural;
    result.airway = sample.airway;
    result.transpulmonary = sample.airway - sample.pleural;
    result.capnogram = gas_.capnogram;
    result.plethysmogram = 50 + 50 * beat * beat * venousReturn;
    return result;
}

double Patient::nextSpread() {
    random_ ^= random_ << 13;
    random_ ^= random_ >> 7;
    random_ ^= random_ << 17;
    return static_cast<double>(random_ >> 11) / static_cast<double>(1ull << 53) * 2 - 1;
}

BreathTiming Patient::timeBreath(const BreathRequest& request, BreathPlan& plan) {
    BreathingSituation situation;
    situation.arterialCO2 = gas_.sampledCO2;
    situation.arterialO2 = gas_.sampledO2;
    situation.support = request.tidalVolume > 0 ? 0 : request.pressure;
    situation.compliance = summary_.compliance;
    situation.resistance = profile_.mechanics.expiratoryResistance;
    situation.timeConstant = situation.resistance * situation.compliance;
    situation.deadSpace = profile_.gas.deadSpace;
    BreathingIntent intent = intendBreath(profile_.drive, situation, nextSpread());

    BreathTiming timing;
    double setCycle = request.rate > 0.1 ? 60 / request.rate : 0;
    double setInspiration = setCycle * request.ratio / (1 + request.ratio);
    double ownCycle = intent.active ? 60 / intent.rate : 0;
    if (intent.active && (setCycle <= 0 || ownCycle < setCycle)) {
        timing.spontaneous = true;
        timing.cycle = ownCycle;
    } else if (setCycle > 0) {
        timing.cycle = setCycle;
        intent = BreathingIntent{}; // the machine breathes first: the patient rests in this breath
    } else {
        timing.cycle = apneaCycle;
    }
    timing.apneic = !intent.active && (request.rate <= 0.1 || timing.cycle > apneaLimit);

    plan.volumeControl = request.tidalVolume > 0;
    plan.tidalVolume = request.tidalVolume;
    plan.pressureAbovePeep = request.pressure;
    if (request.pressureLimit > request.peep) {
        plan.pressureAbovePeep = std::min(plan.pressureAbovePeep, request.pressureLimit - request.peep);
    }
    plan.peep = request.peep;
    plan.cycle = timing.cycle;
    plan.pressureMaximum = request.pressureMaximum;
    plan.intent = intent;
    double longest = longestInspiratoryShare * timing.cycle;
    bool supported = timing.spontaneous && !plan.volumeControl && request.ets > 0;
    if (supported) {
        plan.flowCycled = true;
        plan.cycleFlowShare = request.ets;
        timing.inspiration = std::min(request.longestInspiration, longest);
    } else if (setInspiration > 0) {
        timing.inspiration = std::min(setInspiration, longest);
    } else {
        timing.inspiration = std::min(intent.active ? intent.neuralInspiration : 1.0, longest);
    }
    plan.inspiration = timing.inspiration;
    double pause = std::clamp(request.pause, 0.0, 0.9) * timing.cycle;
    plan.flowTime = std::max(timing.inspiration - pause, 0.1 * timing.inspiration);
    return timing;
}

void Patient::closeMeasuredBreath() {
    double duration = static_cast<double>(samples_ - breathStart_) * sampleTime_;
    if (duration > 0.2) {
        double eliminated = gas_.eliminatedCO2 - eliminatedAtBreathStart_;
        double perMinute = eliminated / duration * 60;
        summary_.co2Elimination += (perMinute - summary_.co2Elimination) * std::min(1.0, duration / 60);
        summary_.co2ProductionEstimate +=
            (perMinute - summary_.co2ProductionEstimate) * std::min(1.0, duration / 600);
        summary_.expiredCo2Volume = eliminated;
        summary_.leakVolumeMeasured = leakInBreath_;
        if (endExpiratoryCapnogram_ >= 0) {
            summary_.endTidalCO2 = endExpiratoryCapnogram_;
        }
        if (alveolarCO2Samples_ > 0) {
            summary_.meanAlveolarCO2 = alveolarCO2Sum_ / alveolarCO2Samples_;
        }
    }
    alveolarCO2Sum_ = 0;
    alveolarCO2Samples_ = 0;
    eliminatedAtBreathStart_ = gas_.eliminatedCO2;
    leakInBreath_ = 0;
    endExpiratoryCapnogram_ = -1;
}

const BreathSummary& Patient::beginBreath(const BreathRequest& request, bool counted) {
    refreshProfile();
    if (counted) {
        closeMeasuredBreath();
    }
    summary_.request = request;
    BreathPlan plan;
    BreathTiming timing = timeBreath(request, plan);
    BreathForecast forecast = forecastBreath(profile_.mechanics, lung_, plan, sampleTime_);
    if (plan.flowCycled) {
        timing.inspiration = forecast.inspiration;
    }
    LungState low = lung_;
    LungState high = lung_;
    double chord = std::max(forecast.tidalVolume, 50.0);
    high.volume += chord;
    double rise =
        alveolarPressure(profile_.mechanics, high, 0) - alveolarPressure(profile_.mechanics, low, 0);
    // A passive breath reports what its own plateau and total PEEP give (recruitment during the breath
    // included); with muscle effort or a tiny breath the static chord stands in.
    double driving = forecast.plateauPressure - forecast.totalPeep;
    bool passive = !plan.intent.active;
    double compliance = passive && driving > 1 && forecast.tidalVolume > 50 ? forecast.tidalVolume / driving
                                                                            : chord / std::max(rise, 0.01);
    summary_.compliance = std::clamp(compliance, 0.5, 1000.0);
    summary_.plan = plan;
    summary_.forecast = forecast;
    volumeReference_ = lung_.volume;
    if (counted) {
        summary_.timing = timing;
        intent_ = plan.intent;
        breathStart_ = samples_;
        double rate = 60 / timing.cycle;
        double weight = everBreathed_ ? rateSmoothing : 1.0;
        summary_.rateTotal += (rate - summary_.rateTotal) * weight;
        summary_.rateSpontaneous += ((timing.spontaneous ? rate : 0) - summary_.rateSpontaneous) * weight;
        summary_.meanTidalVolume += (forecast.tidalVolume - summary_.meanTidalVolume) * weight;
        if (timing.spontaneous) {
            summary_.meanSpontaneousVolume +=
                (forecast.tidalVolume - summary_.meanSpontaneousVolume) * weight;
        }
        everBreathed_ = true;
    } else if (!everBreathed_) {
        summary_.timing = timing;
        summary_.meanTidalVolume = forecast.tidalVolume;
        summary_.rateTotal = 60 / timing.cycle;
    }
    return summary_;
}

// A patient who turns passive during an unsupported expiration gets no further breath start, so the flag
// of the last breath would stay "breathing" for good: a passive patient without a set rate (or with a set
// cycle longer than the apnea limit) is apneic now, not only from the next breath on.
bool Patient::apneic() const {
    if (parameters_[Parameter::pt_motiv] > passiveMotivation) {
        return false;
    }
    const double rate = summary_.request.rate;
    return summary_.timing.apneic || rate <= 0.1 || 60 / rate > apneaLimit;
}

double Patient::ownRate() const {
    if (parameters_[Parameter::pt_motiv] <= passiveMotivation) {
        return 0;
    }
    if (intent_.active) {
        return intent_.rate;
    }
    BreathingSituation situation;
    situation.arterialCO2 = gas_.sampledCO2;
    situation.arterialO2 = gas_.sampledO2;
    situation.compliance = summary_.compliance;
    situation.resistance = profile_.mechanics.expiratoryResistance;
    situation.timeConstant = situation.resistance * situation.compliance;
    situation.deadSpace = profile_.gas.deadSpace;
    return intendBreath(profile_.drive, situation, 0).rate;
}

} // namespace patient

#include "Patient.h"

#include "OxygenDissociation.h"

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
// The effort of a triggered breath runs until it reaches the trigger before the ventilator answers (the
// trigger delay): at least this long, and a weak effort at most this long.
constexpr int shortestTriggerSamples = 3;
constexpr int longestTriggerSamples = 15;
// A patient who breathes against a trigger pulls as hard as it takes to reach it within the usual delay
// (a less sensitive trigger costs effort), up to an effort that can be kept up breath after breath (about
// 40 % of a ventilated patient's maximal inspiratory pressure); a weaker patient takes longer.
constexpr double usualTriggerDelay = 0.12; // s
constexpr double sustainableEffort = 20;   // cmH2O
constexpr double triggerTolerance = 1e-6;  // cmH2O; an effort sized for the trigger reaches it
// Overdistension: the share of the fully recruited capacity filled at the end of inspiration above which
// compressed capillaries turn alveoli into dead space, and the dead space added when the lung is full.
constexpr double overdistensionStart = 0.75;
constexpr double overdistensionSpan = 0.2;
constexpr double overdistensionDeadSpace = 0.25;
// Venous return falls with the mean airway pressure above this, by this share per cmH2O.
constexpr double venousReturnPressure = 10;
constexpr double venousReturnLoss = 0.015;
constexpr double lowestCardiacOutput = 0.6;
// Below this saturation the heart fails after a while: bradycardia and a weak pulse wave.
constexpr double hypoxicSaturation = 0.6;
constexpr double hypoxicTolerance = 60; // s
constexpr double hypoxicFailure = 120;  // s from the first slowing to the lowest pulse
constexpr double failingPulse = 30;     // 1/min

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
    double peep = summary_.request.peep.value;
    lung_.open = settledOpenShare(profile_.mechanics, peep);
    lung_.volume = equilibriumVolume(profile_.mechanics, lung_.open, peep);
    lung_.openingPressure = lungRecoil(profile_.mechanics, lung_);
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
    effort_ = BreathPlan{};
    triggerOnset_ = -1;
    hypoxicSeconds_ = 0;
    perfusion_ = 1;
    pulse_ = profile_.pulse;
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

SampleResult Patient::step(double controlValue, SampleState state, Maneuver maneuver) {
    refreshProfile();
    double dt = sampleTime_;
    double t = static_cast<double>(samples_ - breathStart_) * dt;
    double value = finiteOr(controlValue, lastControl_);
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
    // A pressure trigger keeps the circuit closed while the patient's effort pulls the airway pressure
    // down to it; a flow trigger holds PEEP and lets the patient draw the trigger flow.
    bool triggering = triggerOnset_ >= 0 && samples_ - breathStart_ >= triggerOnset_;
    if (triggerOnset_ >= 0 && samples_ - breathStart_ == triggerOnset_) {
        // The volume curve starts again where the patient's effort starts, as the device's does at the
        // trigger: the gas drawn while triggering belongs to the coming breath.
        volumeReference_ = lung_.volume;
    }
    if (triggering && effort_.triggerOccludes && control == Control::pressure &&
        state != SampleState::inspiration) {
        control = Control::occluded;
    }
    double before = lung_.volume;
    MechanicsSample sample = stepMechanics(profile_.mechanics, lung_, control, value,
                                           plannedMuscle(effort_, t), plannedMuscle(effort_, t + dt), dt);
    stepGasExchange(profile_.gas, gas_, before, lung_.volume, summary_.request.fio2, openLungShare(), dt);
    if (gas_.expiring) {
        endExpiratoryCapnogram_ = gas_.capnogram;
    }
    leakInBreath_ += sample.leak * dt;
    alveolarCO2Sum_ += alveolarCO2(profile_.gas, gas_, lung_.volume);
    ++alveolarCO2Samples_;
    ++samples_;
    followHeart(dt);

    double beat = std::max(0.0, std::sin(2 * std::numbers::pi * heartPhase_));
    double venousReturn = std::max(0.0, 1 - profile_.heartLungSlope *
                                                std::max(0.0, sample.airway - summary_.request.peep.value));

    SampleResult result;
    result.flow = units::MlPerS{sample.flow};
    result.volume = units::Ml{lung_.volume - volumeReference_};
    result.oesophageal = units::CmH2O{sample.pleural};
    result.airway = units::CmH2O{sample.airway};
    result.transpulmonary = units::CmH2O{sample.airway - sample.pleural};
    result.capnogram = units::MmHg{gas_.capnogram};
    result.plethysmogram = 50 + 50 * beat * beat * venousReturn * perfusion_;
    return result;
}

// The pulse follows the gases; a saturation below what the heart tolerates, held, slows it and weakens
// the pulse wave (hypoxic bradycardia before arrest).
void Patient::followHeart(double dt) {
    double saturation = oxygenSaturation(gas_.sampledO2);
    if (saturation < hypoxicSaturation) {
        hypoxicSeconds_ += dt;
    } else {
        hypoxicSeconds_ = std::max(0.0, hypoxicSeconds_ - 4 * dt);
    }
    double failing = std::clamp((hypoxicSeconds_ - hypoxicTolerance) / hypoxicFailure, 0.0, 1.0);
    double answering = profile_.pulse * (1 + 0.01 * std::max(0.0, 90 - saturation * 100)) +
                       0.3 * std::max(0.0, gas_.sampledCO2 - 50);
    pulse_ = answering + (std::min(failingPulse, answering) - answering) * failing;
    perfusion_ = 1 - 0.8 * failing;
    heartPhase_ = std::fmod(heartPhase_ + dt * pulse_ / 60, 1.0);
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
    situation.support = request.tidalVolume.value > 0 ? 0 : request.pressure.value;
    situation.compliance = summary_.compliance;
    situation.resistance = profile_.mechanics.expiratoryResistance;
    situation.timeConstant = situation.resistance * situation.compliance;
    situation.deadSpace = profile_.gas.deadSpace;
    BreathingIntent intent = intendBreath(profile_.drive, situation, nextSpread());

    BreathTiming timing;
    double setCycle = request.rate.value > 0.1 ? 60 / request.rate.value : 0;
    double setInspiration = setCycle * request.ratio / (1 + request.ratio);
    double ownCycle = intent.active ? 60 / intent.rate : 0;
    if (intent.active && (setCycle <= 0 || ownCycle < setCycle)) {
        timing.spontaneous = true;
        // Whole samples, so that the trigger phase ends where the ventilator answers.
        timing.cycle = std::max(std::round(ownCycle / sampleTime_), 1.0) * sampleTime_;
    } else if (setCycle > 0) {
        timing.cycle = setCycle;
        intent = BreathingIntent{}; // the machine breathes first: the patient rests in this breath
    } else {
        timing.cycle = apneaCycle;
    }
    timing.apneic = !intent.active && (request.rate.value <= 0.1 || timing.cycle > apneaLimit);

    plan.volumeControl = request.tidalVolume.value > 0;
    plan.tidalVolume = request.tidalVolume.value;
    plan.pressureAbovePeep = request.pressure.value;
    if (request.pressureLimit.value > request.peep.value) {
        plan.pressureAbovePeep =
            std::min(plan.pressureAbovePeep, request.pressureLimit.value - request.peep.value);
    }
    plan.peep = request.peep.value;
    plan.cycle = timing.cycle;
    plan.pressureMaximum = request.pressureMaximum.value;
    plan.intent = intent;
    double longest = longestInspiratoryShare * timing.cycle;
    bool supported = timing.spontaneous && !plan.volumeControl && request.ets > 0;
    if (supported) {
        plan.flowCycled = true;
        plan.cycleFlowShare = request.ets;
        timing.inspiration = std::min(request.longestInspiration.value, longest);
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

// The next breath of a patient who breathes at an own cycle is triggered by the patient: its effort
// begins before the cycle ends, as long before as it takes to reach the trigger (within the usual
// trigger delay), and the ventilator answers at the end of the cycle.
void Patient::planTrigger(BreathPlan& plan, const BreathTiming& timing) const {
    plan.triggerOnset = -1;
    plan.triggerOccludes = profile_.triggerPressure > 0;
    if (!timing.spontaneous || !plan.intent.active) {
        return;
    }
    double threshold = plan.triggerOccludes ? profile_.triggerPressure
                                            : profile_.mechanics.inspiratoryResistance * profile_.triggerFlow;
    double& amplitude = plan.intent.muscleAmplitude;
    if (amplitude > 0) {
        double reaching = amplitudeReaching(plan.intent, threshold, usualTriggerDelay);
        amplitude = std::max(amplitude, std::min(reaching, sustainableEffort));
    }
    int lead = shortestTriggerSamples;
    while (lead < longestTriggerSamples &&
           musclePressure(plan.intent, lead * sampleTime_) < threshold - triggerTolerance) {
        ++lead;
    }
    auto cycle = static_cast<int>(std::lround(timing.cycle / sampleTime_));
    auto inspiration = static_cast<int>(std::ceil(timing.inspiration / sampleTime_));
    if (cycle - lead > inspiration + 2) {
        plan.triggerOnset = (cycle - lead) * sampleTime_;
    }
}

// Overdistended alveoli lose their perfusion (dead space grows), and a high mean airway pressure holds
// back venous return (cardiac output falls).
void Patient::adaptCirculation(const BreathForecast& forecast) {
    double filled = forecast.highestVolume / std::max(profile_.mechanics.openCapacity, 1.0);
    double overdistension = std::clamp((filled - overdistensionStart) / overdistensionSpan, 0.0, 1.0);
    setAlveolarDeadShare(gas_, profile_.gas.alveolarDeadShare + overdistensionDeadSpace * overdistension,
                         lung_.volume, profile_.gas);
    double output =
        std::clamp(1 - venousReturnLoss * std::max(0.0, forecast.meanPressure - venousReturnPressure),
                   lowestCardiacOutput, 1.0);
    gas_.flowShare += (output - gas_.flowShare) * rateSmoothing;
}

const BreathSummary& Patient::beginBreath(const BreathRequest& request, bool counted) {
    refreshProfile();
    if (counted) {
        closeMeasuredBreath();
    }
    // The effort that has already begun in the trigger phase goes on into this breath.
    std::int64_t intoBreath = samples_ - breathStart_;
    double effortOffset =
        triggerOnset_ >= 0 && intoBreath >= triggerOnset_ ? (intoBreath - triggerOnset_) * sampleTime_ : 0;
    summary_.request = request;
    BreathPlan plan;
    BreathTiming timing = timeBreath(request, plan);
    plan.effortOffset = plan.intent.active ? effortOffset : 0;
    planTrigger(plan, timing);
    BreathForecast forecast = forecastBreath(profile_.mechanics, lung_, plan, sampleTime_);
    double triggerVolume = effortOffset > 0 ? std::max(lung_.volume - volumeReference_, 0.0) : 0;
    forecast.tidalVolume += triggerVolume;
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
    if (effortOffset <= 0) {
        volumeReference_ = lung_.volume;
    }
    if (counted) {
        summary_.timing = timing;
        effort_ = plan;
        breathStart_ = samples_;
        triggerOnset_ = plan.triggerOnset >= 0 ? std::lround(plan.triggerOnset / sampleTime_) : -1;
        adaptCirculation(forecast);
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
    const double rate = summary_.request.rate.value;
    return summary_.timing.apneic || rate <= 0.1 || 60 / rate > apneaLimit;
}

double Patient::ownRate() const {
    if (parameters_[Parameter::pt_motiv] <= passiveMotivation) {
        return 0;
    }
    if (effort_.intent.active) {
        return effort_.intent.rate;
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

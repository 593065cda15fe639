/*
 * Simulates pressure-controlled ventilation sample by sample on a worker thread, where run() calls
 * the routine for state_ until running_ turns false. Init zeroes the counters and records the
 * sample at time 0; inspiration and expiration then alternate, each looping over sample(), which
 * steps the ventilator pressure, the muscles and the lung and appends to the series. A passive
 * patient's phases end by the clock, an active patient's by flow or pressure, with a time limit
 * behind them. The next breath's timing is set as an expiration ends. prepare() must hand settings
 * and sample time to both models before a run.
 */
#include "BreathingSimulation.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace pneumora::breathing {

namespace {

// What a breathing patient can do: the draws are clamped to these.
constexpr double kRateMin = 4, kRateMax = 60; // breaths/min
// With Ti = TBreath * r / (r + 1), these limits keep inspiration between 1/11 and 4/5 of a breath.
constexpr double kI2eMin = 0.1, kI2eMax = 4;  // Ti / Te
constexpr double kPmusMin = 0, kPmusMax = 50; // cmH2O
constexpr std::size_t kSequenceLength = 256;  // breaths before the sequences repeat

// 0.125 s becomes 12.5 hundredths, which rounds to 12 and gives 0.12.
double roundedTime(double seconds) {
    return std::nearbyint(seconds * 100.0) / 100.0; // half to even in the default rounding mode
}

} // namespace

PMuscleSetting SimulationSettings::GetPMuscleSetting() const {
    // The values are matched by position, so this order must follow the fields of PMuscleSetting;
    // two swapped floats would still compile. Name stays empty.
    return {pmus_max, pmus_std, in_rise, in_hold, in_rel,  rc_pmus, ex_pmus_prz,
            ex_rise,  ex_hold,  ex_rel,  ie_trgt, rr_trgt, {}};
}

mdlLungData mdlLungModel::CallRCBaseModel(double pressure) {
    // With rrs 10 and crs 50 the time constant is 0.5 s, so a step of 0.02 s moves the pressure
    // 0.02 / 0.52, about 4 %, of the way to its new value.
    const double filtered = mdlFilters::pt1_filt_step(pressure, lastPressure_, samplingTime, rcPatient());
    lastPressure_ = filtered;
    // Init() starts the filter at 0, so with a positive PEEP volume and flow stay 0 until the
    // filtered pressure has climbed past it.
    const double volume = std::max(0.0, (filtered - settings.peep) * settings.crs);
    // Flow in ml/s, taken before lastVolume_ is overwritten: 10 ml more in 0.02 s is 500 ml/s.
    lastFlow_ = (volume - lastVolume_) / samplingTime;
    lastVolume_ = volume;
    return {static_cast<float>(filtered), static_cast<float>(volume), static_cast<float>(lastFlow_)};
}

mdlSimulationManager::mdlSimulationManager(SimulationSettings s)
    : settings(std::move(s))
    , random_(seed) {
    // Comes before prepare(), which passes dt_ on to the lung and the muscles.
    dt_ = 1.0 / SampleFrequency;
    prepare();
    ComputePatientSpontaneousBreathTime(false);
}

mdlSimulationManager::~mdlSimulationManager() {
    Stop();
}

// The lung and the muscles hold their own copies, so a change to settings reaches them only
// through here.
void mdlSimulationManager::prepare() {
    lung_.SetParameter(settings);
    lung_.SetSamplingTime(static_cast<float>(dt_));
    muscles_.MuscleSetting = settings.GetPMuscleSetting();
    muscles_.SetSamplingTime(static_cast<float>(dt_));
}

void mdlSimulationManager::Start() {
    // The worker uses the models and the state set below, so it has to be joined first. The
    // recorded series are kept; Reset() is what clears them.
    Stop();
    random_.seed(seed);
    prepare();
    VentilatorTimer_ms = 0;
    state_ = State::Init;
    Resume();
}

void mdlSimulationManager::Resume() {
    // Assigning to a thread that is still joinable terminates the program, so even a finished
    // worker is joined first. A real-time run has no breath limit to end it and needs Stop()
    // before this.
    if (worker_.joinable()) {
        worker_.join();
    }
    // Set before the thread starts, or run() could find it false and return at once. state_ is
    // kept, so an interrupted phase begins again from its first sample.
    running_ = true;
    worker_ = std::thread([this] { run(); });
}

void mdlSimulationManager::Stop() {
    running_ = false;
    Wait();
}

void mdlSimulationManager::Wait() {
    // A thread cannot join itself, so a call from the worker returns without waiting.
    if (worker_.joinable() && worker_.get_id() != std::this_thread::get_id()) {
        worker_.join();
    }
}

void mdlSimulationManager::Reset() {
    Stop();
    PPatient.clear();
    POptional.clear();
    Flow.clear();
    Volume.clear();
    StatusSeries.clear();
    VentilatorStatus.clear();
    PatientStatus.clear();
    ComputePatientSpontaneousBreathTime(false);
    state_ = State::Init;
}

// TBreath and Ti keep their values until the next breath time is computed.
void mdlSimulationManager::SetParam(const SimulationSettings& s) {
    settings = s;
    prepare();
}

void mdlSimulationManager::run() {
    while (running_) {
        switch (state_) {
        case State::Init:
            InitRoutine();
            break;
        case State::Inspiration:
            InspirationRoutine();
            break;
        case State::Expiration:
            ExpirationRoutine();
            break;
        case State::None:
            running_ = false;
            break;
        }
    }
}

void mdlSimulationManager::SetPatientRRDistribution(double mean, double stdDev) {
    rrMean = mean;
    rrStd = stdDev;
    // Keeps the first variable breath from drawing the sequences again.
    refresh_ = false;
    GenerateBreathingDistribution();
}

void mdlSimulationManager::SetPatientI2EDistribution(double mean, double stdDev) {
    i2eMean = mean;
    i2eStd = stdDev;
    refresh_ = false;
    GenerateBreathingDistribution();
}

void mdlSimulationManager::GenerateBreathingDistribution() {
    // Drawn afresh from the seed: the same seed gives the same patient.
    std::mt19937 engine(seed);
    // The three calls share one engine, so their order is part of what a seed yields. A deviation
    // of 0 or less fills the sequence with the clamped mean and takes nothing from the engine.
    auto draw = [&engine](double mean, double stdDev, double low, double high) {
        std::normal_distribution<double> normal(mean, std::max(stdDev, 0.0));
        std::vector<double> values(kSequenceLength);
        std::generate(values.begin(), values.end(),
                      [&] { return std::clamp(stdDev > 0 ? normal(engine) : mean, low, high); });
        return values;
    };
    rrSequence = draw(rrMean, rrStd, kRateMin, kRateMax);
    i2eSequence = draw(i2eMean, i2eStd, kI2eMin, kI2eMax);
    muscles_.SetDistribution(draw(settings.pmus_max, settings.pmus_std, kPmusMin, kPmusMax));
    sequenceIndex_ = 0;
}

void mdlSimulationManager::ComputePatientSpontaneousBreathTime(bool variability) {
    double i2e = settings.ie_trgt;
    double rate = settings.rr_trgt;
    if (variability) {
        if (refresh_ || rrSequence.empty()) {
            refresh_ = false;
            GenerateBreathingDistribution();
        }
        rate = rrSequence[sequenceIndex_];
        i2e = i2eSequence[sequenceIndex_];
        sequenceIndex_ = (sequenceIndex_ + 1) % rrSequence.size();
    }
    TBreath = 60.0 / rate;
    // A rate of 15 and a ratio of 0.5 give a breath of 4 s with 4 * 0.5 / 1.5 = 1.33 s of
    // inspiration.
    Ti = TBreath * i2e / (i2e + 1.0);
    muscles_.SetBreathRate(static_cast<float>(TBreath), static_cast<float>(Ti));
}

void mdlSimulationManager::recordPatientState(double pmus) {
    // Muscle pressure falls during an effort, so a drop since the last sample means inspiration;
    // an unchanged value counts as expiration.
    const VentStatus state = pmus - latestPmus_ < 0 ? VentStatus::Inspiration_i : VentStatus::Expiration_e;
    if (state != patientState_) {
        patientState_ = state;
        PatientStatus.push_back({state, sampleCount_ * dt_});
    }
}

double mdlSimulationManager::secondaryPatientInfluence(double paw, double pmus) {
    if (!PatientInfluence2) {
        return paw;
    }
    const double d = pmus - latestPmus_;
    // Whole samples in ct_sp: 0.1 s at 0.02 s gives 5.
    const double n = std::floor(settings.ct_sp / dt_);
    double b = 0;
    if (d < 0) {
        b = d * PatientInfluence2Magnitude * n;
    } else if (patientState_ != VentStatus::Inspiration_i) {
        influence_ = 0;
        return paw;
    } else {
        std::uniform_real_distribution<double> uniform(0.0, 1.0);
        b = d * (uniform(random_) + 0.5) * PatientInfluence2Magnitude * 0.5 * n;
    }
    const double rc = rcPatient();
    // The same low-pass as the lung's, with influence_ as its memory between samples.
    influence_ = b * dt_ / (dt_ + rc) + influence_ * rc / (dt_ + rc);
    return paw + influence_;
}

mdlSimulationManager::State mdlSimulationManager::ChangeVentilatorStatus(double paw, double flow,
                                                                         State state) {
    ++phaseSamples_;
    const double inPhase = phaseSamples_ * dt_;
    if (state == State::Init || state == State::Expiration) {
        // Ignores triggers just after the switch: at 0.02 s and ExpNoTime 0.04 the third sample is
        // the first that can start a breath.
        if (inPhase <= ExpNoTime) {
            return state;
        }
        if (settings.ptrig > 0 && settings.peep - paw > settings.ptrig) {
            return State::Inspiration;
        }
        // flowtrig is in l/min and flow in ml/s: 2 l/min is 33.3 ml/s.
        return flow > settings.leak_est + settings.flowtrig * 1000.0 / 60.0 ? State::Inspiration : state;
    }
    previousPeak_ = peakFlow_;
    peakFlow_ = std::max(peakFlow_, flow);
    settings.leak_est = 0;
    // Ends the breath once flow has decayed to ets percent of its peak, as 200 of 800 ml/s at 25
    // %. A sample that sets a new peak cannot end it, and the test for a positive peak guards the
    // division.
    if (inPhase > InspNoTime && peakFlow_ <= previousPeak_ && peakFlow_ > 0 &&
        std::abs(flow / peakFlow_) <= settings.ets * 0.01) {
        return State::Expiration;
    }
    return state;
}

void mdlSimulationManager::push(std::deque<SimpleDataPoint>& series, double value) const {
    // Drops the oldest point, so 1000 records at 50 Hz cover the last 20 s.
    if (series.size() >= keepRecords) {
        series.pop_front();
    }
    series.push_back({roundedTime(dt_ * static_cast<double>(sampleCount_)), value});
}

void mdlSimulationManager::record(double pressure, double flow, double volume, double optional) {
    push(PPatient, pressure);
    // From ml/s to l/min.
    push(Flow, flow * 0.06);
    push(Volume, volume);
    push(POptional, optional);
    push(StatusSeries, StudyRecordStatusExp);
    // Counted after the pushes, so all five series share one time stamp.
    ++sampleCount_;
}

void mdlSimulationManager::InitRoutine() {
    sampleCount_ = 0;
    breathCount = 0;
    phaseSamples_ = 0;
    rampCounter_ = -1;
    v_l_int_ = influence_ = peakFlow_ = previousPeak_ = latestPmus_ = 0;
    settings.leak_est = 0;
    lung_.Init();
    muscles_.Init(false);
    ComputePatientSpontaneousBreathTime(false);
    VentilatorStatus.push_back({VentStatus::Standby_x, 0});
    const double pmus = muscles_.PmusGetSample(RandomPmus, IsPassivePatient, IsSinInterp);
    recordPatientState(pmus);
    lungOut_ = lung_.CallRCBaseModel(settings.peep - pmus);
    // The ventilator's filter starts from PEEP, not from 0.
    ventPressure_ = settings.peep;
    record(lungOut_.Pressure, lungOut_.Flow, lungOut_.Volume, influence_ + pmus);
    latestPmus_ = pmus;
    state_ = State::Inspiration;
}

void mdlSimulationManager::sample(double target, bool expiration) {
    // With rcvent 0.1 and a step of 0.02 s, a sixth of the gap closes per sample: from 5 towards
    // 15 the first value is 6.67.
    ventPressure_ = mdlFilters::pt1_filt_step(target, ventPressure_, dt_, settings.rcvent);
    const double pmus = muscles_.PmusGetSample(RandomPmus, IsPassivePatient, IsSinInterp);
    recordPatientState(pmus);
    double pressure = ventPressure_;
    if (IsPassivePatient) {
        lungOut_ = lung_.CallRCBaseModel(pressure);
    } else {
        // Muscle pressure is negative in an effort, so subtracting it raises the pressure driving
        // the lung.
        lungOut_ = lung_.CallRCBaseModel(pressure - pmus);
        v_l_int_ += lungOut_.Flow * dt_;
        if (expiration) {
            pressure = secondaryPatientInfluence(pressure, pmus);
        }
        // A new state_ ends the calling routine's loop after this sample.
        state_ = ChangeVentilatorStatus(pressure, lungOut_.Flow, state_);
    }
    record(pressure, lungOut_.Flow, lungOut_.Volume, influence_ + pmus);
    // Must come last: the patient state and the influence both compare pmus with the previous
    // sample.
    latestPmus_ = pmus;
    if (RealTime) {
        std::this_thread::sleep_for(std::chrono::duration<double>(dt_));
    }
}

void mdlSimulationManager::InspirationRoutine() {
    if (!RealTime && breathCount > NumberOfBreaths) {
        running_ = false;
        if (IsPassivePatient) {
            state_ = State::Expiration;
        }
        return;
    }
    const double phase_ms = Ti * 1000.0;
    const double ramp = settings.tramp * 0.001 * SampleFrequency * 10.0;
    phaseSamples_ = 0;
    peakFlow_ = previousPeak_ = 0;
    rampCounter_ = 0;
    double elapsed_ms = 0;
    while (running_ && state_ == State::Inspiration) {
        double target = settings.pcontrol;
        // The ramp climbs from PEEP and is capped at pcontrol, which is an absolute pressure. With
        // PEEP 5, pcontrol 15 and a ramp of 30 samples, the cap is met at count 20. A ramp of 0
        // skips this branch and its division.
        if (rampCounter_ < ramp) {
            target =
                std::min<double>(settings.pcontrol, settings.pcontrol * rampCounter_ / ramp + settings.peep);
            ++rampCounter_;
        }
        sample(target, false);
        elapsed_ms += dt_ * 1000.0;
        // A passive Ti of 1333 ms at 20 ms a sample ends after 67 samples, at 1340 ms.
        const bool over = IsPassivePatient ? elapsed_ms > phase_ms : elapsed_ms > maxInspirationTime_ms;
        if (over) {
            state_ = State::Expiration;
        }
    }
    // Adds the time really played, not the planned Ti, so status times stay in step with the
    // samples.
    VentilatorTimer_ms += elapsed_ms;
    VentilatorStatus.push_back({VentStatus::Expiration_e, VentilatorTimer_ms * 0.001});
}

void mdlSimulationManager::ExpirationRoutine() {
    const double phase_ms = (TBreath - Ti) * 1000.0;
    phaseSamples_ = 0;
    double elapsed_ms = 0;
    while (running_ && state_ == State::Expiration) {
        sample(settings.peep, true);
        elapsed_ms += dt_ * 1000.0;
        // An active patient who triggers nothing gets a breath once apneaTime_ms has passed.
        const bool over = IsPassivePatient ? elapsed_ms > phase_ms : elapsed_ms > apneaTime_ms;
        if (over) {
            state_ = State::Inspiration;
        }
    }
    ++breathCount;
    VentilatorTimer_ms += elapsed_ms;
    VentilatorStatus.push_back({VentStatus::Inspiration_i, VentilatorTimer_ms * 0.001});
    // Done between breaths, so TBreath and Ti hold still while a breath is played.
    ComputePatientSpontaneousBreathTime(PatientVariability);
}

} // namespace pneumora::breathing

#pragma once

#include "BreathingSignals.h"

#include <atomic>
#include <deque>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace pneumora::breathing {

// The settings of one run. Times in s (`tramp` in ms), pressures in cmH2O, volumes in ml, `crs` in
// ml/cmH2O, `rrs` in cmH2O/(l/s), `flowtrig` in l/min, `ets` in % of the peak flow. Only the fields the
// simulation reads are kept.
struct SimulationSettings {
    std::string SimulationName, Description;
    float peep = 5, pcontrol = 15, rcvent = 0.1F, tramp = 0, ie_trgt = 0.5F;
    int rr_trgt = 15;
    float ptrig = 0, flowtrig = 2, ets = 25;
    float pmus_max = 10, pmus_std = 1, in_rise = 30, in_hold = 40, in_rel = 30, rc_pmus = 0.05F,
          ex_pmus_prz = 0, ex_rise = 0, ex_hold = 0, ex_rel = 0;
    int numberOfBreaths = 50;
    float crs = 50, rrs = 10, ct_sp = 0.1F;
    double leak_est = 0;

    PMuscleSetting GetPMuscleSetting() const;
};

enum class VentStatus { Standby_x = 0, Inspiration_i = 1, Expiration_e = 2 };
struct Status {
    VentStatus State;
    double Time;
};
struct SimpleDataPoint {
    double Argument;
    double Value;
};
struct mdlLungData {
    float Pressure, Volume, Flow;
};

// A first-order resistance-compliance lung: the driving pressure is smoothed with the lung's time constant
// and the volume above PEEP follows the compliance.
class mdlLungModel {
public:
    SimulationSettings settings;
    float samplingTime = 0.02F;

    mdlLungData CallRCBaseModel(double pressure);
    void Init() { lastPressure_ = lastVolume_ = lastFlow_ = 0; }
    void SetParameter(const SimulationSettings& s) { settings = s; }
    void SetSamplingTime(float t) { samplingTime = t; }
    float Peep() const { return settings.peep; }
    float Compliance_Total() const { return settings.crs; }
    float Resistance() const { return settings.rrs; }
    double rcPatient() const { return settings.rrs * settings.crs * 0.001; }

private:
    double lastPressure_ = 0, lastVolume_ = 0, lastFlow_ = 0;
};

// Pressure-controlled breaths on the lung above, with an optional breathing patient whose muscle pressure
// acts on the lung and triggers and cycles the breaths. It runs on a worker thread of its own, which it
// joins when stopped or destroyed; the recorded series are read while it is stopped.
class mdlSimulationManager {
public:
    enum class State { None = -1, Init = 0, Inspiration = 1, Expiration = 2 };

    explicit mdlSimulationManager(SimulationSettings settings);
    ~mdlSimulationManager();
    mdlSimulationManager(const mdlSimulationManager&) = delete;
    mdlSimulationManager& operator=(const mdlSimulationManager&) = delete;

    void Start();
    void Stop();
    void Resume();
    // Waits until a run that ends by itself (the breath count reached) has ended.
    void Wait();
    void Reset();
    void SetParam(const SimulationSettings& settings);
    bool IsRunning() const { return running_; }

    bool IsActivePatient() const { return !IsPassivePatient; }
    double GetSimulationTotalTime() const { return TBreath * NumberOfBreaths; }
    double rcPatient() const { return settings.rrs * settings.crs * 0.001; }

    // Breath-to-breath variability of the patient: rates and I:E ratios, and muscle amplitudes, drawn from
    // normal distributions with this seed and clamped to what a patient can do.
    void SetPatientRRDistribution(double mean, double stdDev);
    void SetPatientI2EDistribution(double mean, double stdDev);
    unsigned seed = 20261229;

    bool PatientVariability = true;
    bool IsPassivePatient = true;
    bool RandomPmus = false;
    bool IsSinInterp = true;
    bool RealTime = false;
    bool PatientInfluence2 = true;
    double PatientInfluence2Magnitude = 1;
    int NumberOfBreaths = 50;
    int SampleFrequency = 50;
    std::size_t keepRecords = 1000;
    double ExpNoTime = 0.04, InspNoTime = 0.04;
    double maxInspirationTime_ms = 3000, apneaTime_ms = 20000;
    double rrMean = 15, rrStd = 2, i2eMean = 3, i2eStd = 1;
    static constexpr double StudyRecordStatusExp = 208;

    SimulationSettings settings;
    double TBreath = 4, Ti = 4.0 / 3.0;
    int breathCount = 0;
    std::vector<Status> VentilatorStatus, PatientStatus;
    std::deque<SimpleDataPoint> PPatient, POptional, Flow, Volume, StatusSeries;
    std::vector<double> rrSequence, i2eSequence;

private:
    void run();
    void InitRoutine();
    void InspirationRoutine();
    void ExpirationRoutine();
    // One sample of either phase: the ventilator's pressure on the lung with the patient's muscles.
    void sample(double target, bool expiration);
    void ComputePatientSpontaneousBreathTime(bool variability);
    void GenerateBreathingDistribution();
    void recordPatientState(double pmus);
    double secondaryPatientInfluence(double paw, double pmus);
    State ChangeVentilatorStatus(double paw, double flow, State state);
    void record(double pressure, double flow, double volume, double optional);
    void push(std::deque<SimpleDataPoint>& series, double value) const;
    void prepare();

    double dt_ = 0.02;
    std::atomic<bool> running_{false};
    std::thread worker_;
    State state_ = State::Init;
    mdlLungModel lung_;
    PressureMuscleGen muscles_;
    std::mt19937 random_;
    std::size_t sequenceIndex_ = 0;
    bool refresh_ = true;
    long sampleCount_ = 0;
    int phaseSamples_ = 0;
    int rampCounter_ = -1;
    double ventPressure_ = 0, latestPmus_ = 0, influence_ = 0, peakFlow_ = 0, previousPeak_ = 0, v_l_int_ = 0;
    double VentilatorTimer_ms = 0;
    mdlLungData lungOut_{};
    VentStatus patientState_ = VentStatus::Expiration_e;
};

} // namespace pneumora::breathing

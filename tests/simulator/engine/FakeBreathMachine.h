/*
 * Public fields both answer the machine's queries and record its calls, so a test sets fields,
 * runs a graph built through FakeMachine::loader() and reads the fields back. FakeMachine joins
 * the four fakes by raw pointers in one context. The fakes compute no ventilation: apart from the
 * breath timer, which moves with the samples, a value stays as the test or the machine last wrote
 * it.
 */
#pragma once

// Stand-ins for the breath state machine's neighbours: a controller whose times and flags a test sets, and
// settings, patient and simulator that record what the machine does to them.

#include "BreathMachinePorts.h"
#include "mdlBreathGraphLoader.h"

#include <QString>
#include <nlohmann/json.hpp>
#include <vector>

namespace pneumora::testing {

struct FakeController : IBreathPhaseController {
    int inits = 0, loads = 0, inspirations = 0, expirations = 0, samples = 0, holdSamples = 0, apneaCalls = 0,
        apneaEnds = 0;
    // The phase time passed with each CallRCModel, in call order; hold samples leave no entry.
    std::vector<float> sampleTimes;
    // Runs after the sample is counted and the breath timer moved, so a test can change inputs in
    // mid-breath for the queries that follow.
    std::function<void()> onSample;
    std::function<void()> onInspiration;
    std::int16_t apneaAnswer = 1;

    // Times are in milliseconds. With these defaults a cycle of 4000 at a period of 20 is 200
    // samples, and an inspiration of 1000 is 50 of them.
    int period = 20, cycle = 4000, insp = 1000, flow = 800, tinspMin = 200, tinspMax = 200, texpMin = 200,
        texpMax = 200, actualBreath = 0, cycleSpn = 0, phase = 0, timerCycleSpn = 0;
    float trigWin = 4000.0f, flowSample = 0.0f, pawSample = 0.0f, peep = 5.0f, apneaTime = 20.0f,
          apnea = 0.0f;
    VentModeID mode = VentModeID::PCMV;
    // Not owned: the node last reported by the machine, valid only while its graph lives.
    const mdlVentilatorNode* active = nullptr;

    void ResetCountersAndInit() override { ++inits; }
    void LoadControlValues() override { ++loads; }
    void BeginInspiration(mdlTriggerType, float) override {
        ++inspirations;
        // The timer restarts before the hook runs, so onInspiration sees 0 and may set another
        // start value.
        actualBreath = 0;
        if (onInspiration) {
            onInspiration();
        }
    }
    void BeginExpiration() override { ++expirations; }
    void CallRCModel(float time) override {
        ++samples;
        sampleTimes.push_back(time);
        // Simulated time passes only here: three samples at a period of 20 bring the timer from 0
        // to 60.
        actualBreath += period;
        if (onSample) {
            onSample();
        }
    }
    // Unlike CallRCModel, a hold sample neither moves the breath timer nor runs onSample.
    void CallHoldModel(bool, float) override { ++holdSamples; }
    void UpdateTimer() override {}
    std::int16_t CallModel_Apnea(float) override {
        ++apneaCalls;
        return apneaAnswer;
    }
    void CallModel_EndApnea(float) override { ++apneaEnds; }

    int samplingTimeMs_out() const override { return period; }
    int FControl_Time_CycleMan() const override { return cycle; }
    int FControl_Time_Insp() const override { return insp; }
    int FControl_Time_Flow() const override { return flow; }
    int TinspMin_ms() const override { return tinspMin; }
    int TinspMax_ms() const override { return tinspMax; }
    int TexpMin_ms() const override { return texpMin; }
    int TexpMax_ms() const override { return texpMax; }
    float TtrigWin() const override { return trigWin; }
    int FTimer_Actual_Breath() const override { return actualBreath; }
    int FControl_Time_CycleSpn() const override { return cycleSpn; }
    int FTimer_Phase() const override { return phase; }
    int FTimer_CycleSpn() const override { return timerCycleSpn; }
    float m_smp_flow() const override { return flowSample; }
    float m_smp_paw() const override { return pawSample; }
    float FControl_Pressure_Exp() const override { return peep; }
    float Tapnea() const override { return apneaTime; }
    VentModeID FControl_Enum_VentilationlMode() const override { return mode; }
    float ApneaFlag() const override { return apnea; }
    void SetApneaFlag(float flag) override { apnea = flag; }
    void SetActiveNode(const mdlVentilatorNode* node) override { active = node; }
};

// The hold and Spirex flags work both ways: a test sets one as a request, and a value written by
// the machine replaces it.
struct FakeSettings : IBreathMachineSettings {
    bool inspHold = false, expHold = false, spirex = false;
    float holdMax = 10.0f, progress = 0.0f;
    int apneaElapsed = 0;
    std::map<mdlVentilatorParameterType, float> values;

    bool InspiratorHoldOn() const override { return inspHold; }
    void SetInspiratorHoldOn(bool on) override { inspHold = on; }
    bool ExpirationHoldOn() const override { return expHold; }
    void SetExpirationHoldOn(bool on) override { expHold = on; }
    bool SpirexOn() const override { return spirex; }
    void SetSpirexOn(bool on) override { spirex = on; }
    float TinspHoldMax() const override { return holdMax; }
    void SetHoldMavueverProgressTime(float value) override { progress = value; }
    float GetVentilatorParameterCurrentValue(mdlVentilatorParameterType type) const override {
        const auto found = values.find(type);
        // A parameter the test never set reads as 0; find is used because operator[] would insert
        // and cannot be called on a const map.
        return found == values.end() ? 0.0f : found->second;
    }
    void OnApneaTimeElapsed() override { ++apneaElapsed; }
};

// The interface has no setter for active, so that stays the test's input, while apneic and status
// can be written by the machine; only the latest status is kept.
struct FakePatient : IBreathMachinePatient {
    bool active = false, apneic = false;
    mdlState status = mdlState::None;
    bool IsActive() const override { return active; }
    bool IsApneic() const override { return apneic; }
    void SetIsApneic(bool value) override { apneic = value; }
    void SetStatus(mdlState value) override { status = value; }
};

struct FakeSimulator : IBreathMachineSimulator {
    int speed = 1;
    int maneuverAborts = 0;
    std::vector<mdlSimulatorEventType> events;
    std::vector<mdlVentilatorManeuver> maneuvers;
    int TimeScale() const override { return speed; }
    void SendSimulatorEvent(mdlSimulatorEventType type) override { events.push_back(type); }
    // The flag is dropped, so raising one maneuver with true and then false leaves two equal
    // entries.
    void RaiseManeuverEvent(mdlVentilatorManeuver maneuver, bool) override { maneuvers.push_back(maneuver); }
    void AbortRunningManeuver() override { ++maneuverAborts; }
    bool IsStateMachineDebugOn() const override { return false; }
};

// The machine's neighbours together, with the delivered graphs or a test's own.
struct FakeMachine {
    FakeController controller;
    FakeSettings settings;
    FakePatient patient;
    FakeSimulator simulator;
    // Holds the addresses of the four members above. A copied FakeMachine would still point at the
    // fakes of its source, and the machine must outlive the graphs that use them.
    mdlBreathMachineContext context{&controller, &settings, &patient, &simulator};

    mdlBreathGraphLoader loader() { return mdlBreathGraphLoader(context); }
};

// The delivered graph file.
nlohmann::ordered_json deliveredGraphs();

} // namespace pneumora::testing

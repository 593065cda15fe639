#pragma once

// The delivered breath graphs driving the real breath controller on the real patient library: the settings
// table, mode flags and facade are the breath controller's test environment; the machine's own neighbours
// read the same table. Each sample is recorded as the data bus shows it.

#include "BreathTestEnvironment.h"
#include "FakeBreathMachine.h"
#include "mdlBackBonePhaseController.h"
#include "mdlSpirexController.h"

#include <vector>

namespace pneumora::testing {

struct RecordedSample {
    float pressure = 0.0f;
    float flow = 0.0f;
    float volume = 0.0f;
};

// One breath: from a breath start to the next.
struct RecordedBreath {
    int samples = 0;
    int inspirationSamples = -1; // samples before the expiration began
    float peakPressure = -1e9f;
    float endPressure = 0.0f; // the last sample's pressure: PEEP
    float peakVolume = 0.0f;
    bool held = false;
};

class RecordingPhases : public mdlBackBonePhaseController {
public:
    using mdlBackBonePhaseController::mdlBackBonePhaseController;

    void BeginInspiration(mdlTriggerType trigger, float pressure) override;
    void BeginExpiration() override;
    void CallRCModel(float phaseCurrentTimeMs) override;
    void CallHoldModel(bool inspiratory, float phaseCurrentTimeMs) override;
    std::int16_t CallModel_Apnea(float seconds) override;
    void SetActiveNode(const mdlVentilatorNode* node) override;
    void CallModel_EndApnea(float seconds) override;
    // What happened, for a failing run's message.
    std::vector<std::string> journal;
    bool journalNodes = false;

    std::vector<RecordedBreath> breaths;
    long long totalSamples = 0;
    // Every sample's pressure, flow and volume, when asked for.
    bool keepSamples = false;
    std::vector<RecordedSample> samples;

private:
    void record();
};

// The settings model's requests over the environment's table.
class TableMachineSettings : public IBreathMachineSettings {
public:
    explicit TableMachineSettings(BreathTestEnvironment& environment)
        : environment_(environment) {}
    bool InspiratorHoldOn() const override { return inspiratoryHold; }
    void SetInspiratorHoldOn(bool on) override { inspiratoryHold = on; }
    bool ExpirationHoldOn() const override { return expiratoryHold; }
    void SetExpirationHoldOn(bool on) override { expiratoryHold = on; }
    bool SpirexOn() const override { return environment_.SpirexOn(); }
    void SetSpirexOn(bool on) override { environment_.SetSpirexOn(on); }
    float TinspHoldMax() const override { return 10.0f; }
    void SetHoldMavueverProgressTime(float value) override { progress = value; }
    float GetVentilatorParameterCurrentValue(mdlVentilatorParameterType type) const override {
        return environment_.GetCurrentValue(type);
    }
    void OnApneaTimeElapsed() override { ++apneaTimesElapsed; }

    bool inspiratoryHold = false;
    bool expiratoryHold = false;
    float progress = 0.0f;
    int apneaTimesElapsed = 0;

private:
    BreathTestEnvironment& environment_;
};

// The patient's flags, with their changes in the journal.
struct JournalPatient : FakePatient {
    explicit JournalPatient(std::vector<std::string>& journal)
        : journal_(journal) {}
    void SetIsApneic(bool value) override {
        if (value != apneic) {
            journal_.push_back(value ? "apneic" : "not apneic");
        }
        apneic = value;
    }
    std::vector<std::string>& journal_;
};

struct JournalSimulator : FakeSimulator {
    explicit JournalSimulator(std::vector<std::string>& journal)
        : journal_(journal) {}
    void RaiseManeuverEvent(mdlVentilatorManeuver maneuver, bool value) override {
        journal_.push_back(std::string(enumName(maneuver)));
        FakeSimulator::RaiseManeuverEvent(maneuver, value);
    }
    std::vector<std::string>& journal_;
};

struct LibraryMachine {
    LibraryMachine();
    // Selects the mode in the environment (as the mode controller does) and announces it.
    void SelectMode(VentModeID mode);
    void Start(VentModeID mode, double frameSeconds);
    void RunSimulatedSeconds(double seconds, double frameSeconds);

    BreathTestEnvironment environment;
    mdlSpirexController maneuver{environment.controller};
    RecordingPhases phases{environment.controller};
    TableMachineSettings settings{environment};
    JournalPatient patient{phases.journal};
    JournalSimulator simulator{phases.journal};
    mdlBreathMachineContext context{&phases, &settings, &patient, &simulator};
    std::unique_ptr<mdlVentilatorGraph> root;
};

} // namespace pneumora::testing

#pragma once

#include "BreathEnvironment.h"
#include "SimulationModel.h"
#include "mdlAKRLController.h"
#include "mdlBackBoneVentilator.h"
#include "mdlXjvController.h"

#include <array>
#include <map>
#include <memory>
#include <vector>

namespace pneumora::testing {

// The settings table, facade, mode flags and patient of a test, around the real patient library.
class BreathTestEnvironment : public BreathEnvironment,
                              public IBreathSettings,
                              public IBreathFacade,
                              public IBreathModes,
                              public IBreathPatient {
public:
    BreathTestEnvironment();

    // Loads the library's configuration and the scenario file (from content/scenarios) and selects it.
    void StartPatient(const char* scenarioFile = "1-normal.sce");
    // Sets the mode and its flags as the mode controller does, starting the mode's own controller.
    void SelectMode(VentModeID mode);
    void Set(mdlVentilatorParameterType setting, float value) { table[static_cast<int>(setting)] = value; }
    // A change queued as while running: applied at the next breath start.
    void Queue(mdlVentilatorParameterType setting, float value) { queued[setting] = value; }

    IBreathSettings* settings() override { return this; }
    IBreathFacade* facade() override { return this; }
    IBreathModes* modes() override { return this; }
    IBreathPatient* patient() override { return this; }
    mdlISimulationModel& model() override { return mdlSimulationModel::Instance(); }
    BreathPreferences preferences() override { return prefs; }
    mdlAKRLController* akrlController() override { return &akrl; }
    mdlXjvController* xjvController() override { return &xjv; }
    QDateTime now() override { return clock; }

    bool HasCurrentSettings() const override { return true; }
    float GetCurrentValue(mdlVentilatorParameterType setting) const override {
        return table[static_cast<int>(setting)];
    }
    void SetCurrentValue(mdlVentilatorParameterType setting, float value) override { Set(setting, value); }
    bool SpirexOn() const override { return spirexOn; }
    void SetSpirexOn(bool on) override { spirexOn = on; }
    bool EnableSignalFilter() const override { return false; }
    float rcPressure() const override { return 0.01F; }
    int VentilatorInitialitationBreaths() const override { return 1; }
    void SwitchApneaVentilation(bool on) override { apneaVentilation = on; }
    float CalcRateFromIBW(float ibw) const override;

    bool DequeueParamChange() override;
    void OnPatientModelUpdate() override { ++outputPublications; }
    void OnPatientModelUpdate(mdl_outNum_full_set /*output*/) override { ++outputPublications; }
    void RaiseSimulatorEvent(mdlSimulatorEventType type) override { events.push_back(type); }
    void RaiseVentilatorParameterChange(mdlVentilatorParameterType setting) override {
        parameterChanges.push_back(setting);
    }
    void RaiseManeuverEvent(mdlVentilatorManeuver maneuver, bool /*value*/) override {
        maneuvers.push_back(maneuver);
    }
    int TimeScale() const override { return 1; }

    VentModeID selectedMode() const override { return mode; }
    bool VolumeControlled() const override { return volumeControlled; }
    bool PressureControlled() const override { return pressureControlled; }
    bool NonInvasive() const override { return nonInvasive; }
    bool ApneaVentilation() const override { return apneaVentilation; }

    mdlState Status() const override { return status; }
    void SetStatus(mdlState value) override { status = value; }
    float IBW() const override { return ibw; }
    QString ModelConfigFilename() const override { return QStringLiteral("id_list_new.csv"); }
    short CurrentScenarioIndex() const override { return 0; }

    std::array<float, static_cast<int>(mdlVentilatorParameterType::_COUNT)> table{};
    std::map<mdlVentilatorParameterType, float> queued;
    BreathPreferences prefs;
    bool spirexOn = false;
    VentModeID mode = VentModeID::VOID;
    bool volumeControlled = false;
    bool pressureControlled = false;
    bool nonInvasive = false;
    bool apneaVentilation = false;
    mdlState status = mdlState::None;
    float ibw = 70.0F;
    QDateTime clock;
    int outputPublications = 0;
    std::vector<mdlSimulatorEventType> events;
    std::vector<mdlVentilatorParameterType> parameterChanges;
    std::vector<mdlVentilatorManeuver> maneuvers;

    mdlBackBoneVentilator controller{*this};
    mdlAKRLController akrl{controller};
    mdlXjvController xjv;
};

// One sample as the data bus showed it.
struct BusSample {
    float time = 0.0F;
    float pressure = 0.0F;
    float flow = 0.0F;
    float volume = 0.0F;
    float controlPressure = 0.0F;
    bool inspiration = false;
};

// One breath as a mandatory mode's graph plays it: the breath start, inspiration for the breath's
// inspiratory time, the expiration start, expiration for the rest of the cycle.
std::vector<BusSample> RunBreath(mdlBackBoneVentilator& controller);

} // namespace pneumora::testing

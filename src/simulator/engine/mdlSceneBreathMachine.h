#pragma once

#include "BreathMachinePorts.h"
#include "IAlarmMonitorHost.h"

namespace pneumora {

class mdlVentilatorModel;
class mdlPatientModel;
class mdlSimulatorManager;
class mdlSimulatorConnector;
class mdlSpirexController;

// The breath state machine's neighbours in the simulator scene: the settings model's hold and maneuver
// requests, the patient's flags, and the facade's speed and events, with the connector's maneuver event.
// The scene objects live as long as the graphs that hold this.
class mdlSceneBreathMachine : public IBreathMachineSettings,
                              public IBreathMachinePatient,
                              public IBreathMachineSimulator {
public:
    mdlSceneBreathMachine(mdlVentilatorModel& settings, mdlPatientModel& patient, mdlSimulatorManager& facade,
                          mdlSimulatorConnector* connector, mdlSpirexController* maneuver);

    bool InspiratorHoldOn() const override;
    void SetInspiratorHoldOn(bool on) override;
    bool ExpirationHoldOn() const override;
    void SetExpirationHoldOn(bool on) override;
    bool SpirexOn() const override;
    void SetSpirexOn(bool on) override;
    float TinspHoldMax() const override;
    void SetHoldMavueverProgressTime(float progress) override;
    float GetVentilatorParameterCurrentValue(mdlVentilatorParameterType type) const override;
    void OnApneaTimeElapsed() override;

    bool IsActive() const override;
    bool IsApneic() const override;
    void SetIsApneic(bool apneic) override;
    void SetStatus(mdlState status) override;

    int TimeScale() const override;
    void SendSimulatorEvent(mdlSimulatorEventType type) override;
    void RaiseManeuverEvent(mdlVentilatorManeuver maneuver, bool value) override;
    void AbortRunningManeuver() override;
    bool IsStateMachineDebugOn() const override { return debug; }

    bool debug = false;

private:
    mdlVentilatorModel& settings_;
    mdlPatientModel& patient_;
    mdlSimulatorManager& facade_;
    mdlSimulatorConnector* connector_;
    mdlSpirexController* maneuver_;
};

} // namespace pneumora

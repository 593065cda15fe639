#pragma once

#include "BreathPhase.h"
#include "ModelOutput.h"
#include "SimulatorEventType.h"
#include "VentModeID.h"
#include "VentilatorManeuver.h"
#include "VentilatorParameterType.h"
#include "VentilatorSettingKinds.h"

#include <QDateTime>

namespace pneumora {

class mdlISimulationModel;
class mdlAKRLController;
class mdlXjvController;

// The settings model as the breath engine uses it: the current settings table and a few of its flags.
// A setting the table does not define reads 0.
class IBreathSettings {
public:
    virtual ~IBreathSettings() = default;
    virtual bool HasCurrentSettings() const = 0;
    virtual float GetCurrentValue(mdlVentilatorParameterType setting) const = 0;
    // Writes the table entry only; the caller announces the change where it must.
    virtual void SetCurrentValue(mdlVentilatorParameterType setting, float value) = 0;
    virtual bool SpirexOn() const = 0;
    virtual void SetSpirexOn(bool on) = 0;
    virtual bool EnableSignalFilter() const = 0;
    // Time constant of the inspiration filter, s.
    virtual float rcPressure() const = 0;
    // Breaths after a start whose samples reach the data bus as zeros.
    virtual int VentilatorInitialitationBreaths() const = 0;
    virtual void SwitchApneaVentilation(bool on) = 0;
    virtual float CalcRateFromIBW(float ibw) const = 0;
};

// The simulator facade and the screen connector, as far as the breath engine raises their events.
class IBreathFacade {
public:
    virtual ~IBreathFacade() = default;
    // Applies the queued setting changes; true when the queue held any.
    virtual bool DequeueParamChange() = 0;
    // Publishes every changed model output, or only the one given.
    virtual void OnPatientModelUpdate() = 0;
    virtual void OnPatientModelUpdate(mdl_outNum_full_set output) = 0;
    virtual void RaiseSimulatorEvent(mdlSimulatorEventType type) = 0;
    virtual void RaiseVentilatorParameterChange(mdlVentilatorParameterType setting) = 0;
    virtual void RaiseManeuverEvent(mdlVentilatorManeuver maneuver, bool value) = 0;
    // The simulation speed last set (0 pauses).
    virtual int TimeScale() const = 0;
};

// The ventilation mode controller's mode and flags.
class IBreathModes {
public:
    virtual ~IBreathModes() = default;
    virtual VentModeID selectedMode() const = 0;
    virtual bool VolumeControlled() const = 0;
    virtual bool PressureControlled() const = 0;
    virtual bool NonInvasive() const = 0;
    virtual bool ApneaVentilation() const = 0;
};

// The patient data: breath phase, ideal body weight and the current scenario.
class IBreathPatient {
public:
    virtual ~IBreathPatient() = default;
    virtual mdlState Status() const = 0;
    virtual void SetStatus(mdlState status) = 0;
    virtual float IBW() const = 0;
    virtual QString ModelConfigFilename() const = 0;
    virtual short CurrentScenarioIndex() const = 0;
};

// The ventilator-profile preferences that the engine reads.
struct BreathPreferences {
    TimingPhilosophy Philosophy = TimingPhilosophy::TIPause;
    bool Co2InKpa = false;
    // Defaults of the spontaneous-breathing trial.
    int SbtStartOxygen = 40;
    int SbtStartVt = 5;
    int SbtStartPeep = 8;
    int SbtStopPetCo2Inc = 8;
    int SbtStopRateInc = 50;
    int SbtStartToleranceTime = 180;
    int SbtStopToleranceTime = 180;
    int SbtStopMaxDuration = 30;
    int SbtPeep = 5;
    int SbtMinVol = 25;
};

// Everything outside the breath engine that the breath controller and its companions reach. The
// controller lives for the run while the scene objects behind these come and go, so every caller asks
// again each time and keeps no pointer; an answer of null means that part is not there now.
class BreathEnvironment {
public:
    virtual ~BreathEnvironment() = default;
    virtual IBreathSettings* settings() = 0;
    virtual IBreathFacade* facade() = 0;
    virtual IBreathModes* modes() = 0;
    virtual IBreathPatient* patient() = 0;
    virtual mdlISimulationModel& model() = 0;
    virtual BreathPreferences preferences() = 0;
    virtual mdlAKRLController* akrlController() = 0;
    virtual mdlXjvController* xjvController() = 0;
    // The local wall clock, for the weaning trial's window and stamps.
    virtual QDateTime now() = 0;
};

} // namespace pneumora

#pragma once

#include "AlarmID.h"
#include "ModelOutput.h"
#include "SimulatorEventType.h"
#include "SimulatorStatus.h"
#include "VentModeID.h"
#include "VentilatorParameterType.h"

namespace pneumora {

// The closed-loop controller's alarm outputs that the monitor reads (1 while the alarm applies).
enum class mdlClosedLoopAlarmOutput {
    TargetNotMet,
    PressureLimited,
    O2SetTo100DueLowSat,
    O2AdjustmentOff,
    O2ControllerAtLimit,
    VentilationAdjustmentOff,
    VentilationControllerAtLimit,
};

// What the device alarm monitor reads of the breath, closed-loop and mode controllers, the settings model,
// the patient and the preferences, and where it raises its events (the facade).
class IAlarmMonitorHost {
public:
    virtual ~IAlarmMonitorHost() = default;

    // The first breath of this ventilation (or the apnea model) has produced monitored values.
    virtual bool ModelOutReady() const = 0;
    virtual VentStatus GetVentStatus() const = 0;
    virtual int TimeScale() const = 0;

    // A monitored value, as the screens show it; -1000000 while invalid.
    virtual float ModelOutput(mdl_outNum_full_set output) const = 0;
    virtual float LastIERatio() const = 0;
    virtual bool IsOverPMax() const = 0;
    virtual bool IsPLimited() const = 0;
    virtual float ClosedLoopOutput(mdlClosedLoopAlarmOutput output) const = 0;

    // A setting's current value (0 when absent) and the selected mode's definition minimum.
    virtual float GetVentilatorParameterCurrentValue(mdlVentilatorParameterType type) const = 0;
    virtual float GetVentilatorParameterMinValue(mdlVentilatorParameterType type) const = 0;
    virtual bool IsCO2UnitKPa() const = 0;

    virtual VentModeID SelectedMode() const = 0;
    virtual bool ApneaVentilation() const = 0;
    virtual bool PatientIsActive() const = 0;
    virtual bool PatientIsApneic() const = 0;
    virtual bool ManeuverIsRunning() const = 0;

    virtual void RaiseAlarmStatusChange(AlarmID alarm, mdlAlarmEventType type) = 0;
    virtual void RaiseSimulatorEvent(mdlSimulatorEventType type) = 0;
};

} // namespace pneumora

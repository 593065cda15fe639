#pragma once

// What the breath state machine needs of its neighbours: the breath controller that runs the samples and the
// breath starts, the settings model's hold and maneuver requests, and the patient's flags. The machine holds
// these through interfaces so that the graph, its nodes and its checks do not depend on how each neighbour is
// built; the scene's adapter (or a test's stand-in) answers them.

#include "BreathPhase.h"
#include "SimulatorEventType.h"
#include "VentModeID.h"
#include "VentilatorManeuver.h"
#include "VentilatorParameterType.h"
#include "mdlTriggerType.h"

#include <QString>
#include <cstdint>

namespace pneumora {

class mdlVentilatorNode;

// The breath controller as the state machine sees it. Times are ms of simulated time.
class IBreathPhaseController {
public:
    virtual ~IBreathPhaseController() = default;

    // Sets the breath counters (the ordinary and the apnea-ventilation one) to 0 and initialises the
    // controller.
    virtual void ResetCountersAndInit() = 0;
    virtual void LoadControlValues() = 0;
    virtual void BeginInspiration(mdlTriggerType trigger, float maneuverStartPressure) = 0;
    virtual void BeginExpiration() = 0;
    // One 20-ms sample of the patient model at the given time into the phase.
    virtual void CallRCModel(float phaseCurrentTimeMs) = 0;
    // One sample of a manual hold: the control pressure is held at the inspiratory (or expiratory) level, the
    // patient model is stepped with the hold maneuver and the sample goes to the data bus.
    virtual void CallHoldModel(bool inspiratory, float phaseCurrentTimeMs) = 0;
    virtual void UpdateTimer() = 0;
    virtual std::int16_t CallModel_Apnea(float seconds) = 0;
    virtual void CallModel_EndApnea(float seconds) = 0;

    virtual int samplingTimeMs_out() const = 0;
    virtual int FControl_Time_CycleMan() const = 0;
    virtual int FControl_Time_Insp() const = 0;
    virtual int FControl_Time_Flow() const = 0;
    virtual int TinspMin_ms() const = 0;
    virtual int TinspMax_ms() const = 0;
    virtual int TexpMin_ms() const = 0;
    virtual int TexpMax_ms() const = 0;
    virtual float TtrigWin() const = 0;
    virtual int FTimer_Actual_Breath() const = 0;
    virtual int FControl_Time_CycleSpn() const = 0;
    virtual int FTimer_Phase() const = 0;
    virtual int FTimer_CycleSpn() const = 0;
    virtual float m_smp_flow() const = 0;
    virtual float m_smp_paw() const = 0;
    virtual float FControl_Pressure_Exp() const = 0;
    virtual float Tapnea() const = 0;
    virtual VentModeID FControl_Enum_VentilationlMode() const = 0;
    virtual float ApneaFlag() const = 0;
    virtual void SetApneaFlag(float flag) = 0;
    // The running phase, for inspection only.
    virtual void SetActiveNode(const mdlVentilatorNode* node) = 0;
};

// The settings model's requests and values that the phases and checks read or end.
class IBreathMachineSettings {
public:
    virtual ~IBreathMachineSettings() = default;

    virtual bool InspiratorHoldOn() const = 0;
    virtual void SetInspiratorHoldOn(bool on) = 0;
    virtual bool ExpirationHoldOn() const = 0;
    virtual void SetExpirationHoldOn(bool on) = 0;
    virtual bool SpirexOn() const = 0;
    virtual void SetSpirexOn(bool on) = 0;
    // The longest manual hold, in s.
    virtual float TinspHoldMax() const = 0;
    virtual void SetHoldMavueverProgressTime(float progress) = 0;
    virtual float GetVentilatorParameterCurrentValue(mdlVentilatorParameterType type) const = 0;
    // Apnea backup: called at every apnea call once the apnea time is reached.
    virtual void OnApneaTimeElapsed() = 0;
};

// The patient's flags.
class IBreathMachinePatient {
public:
    virtual ~IBreathMachinePatient() = default;

    virtual bool IsActive() const = 0;
    virtual bool IsApneic() const = 0;
    virtual void SetIsApneic(bool apneic) = 0;
    virtual void SetStatus(mdlState status) = 0;
};

// The facade and connector operations that the machine calls.
class IBreathMachineSimulator {
public:
    virtual ~IBreathMachineSimulator() = default;

    // The simulation speed: samples per 20 ms of real time, 0 while paused.
    virtual int TimeScale() const = 0;
    virtual void SendSimulatorEvent(mdlSimulatorEventType type) = 0;
    // The connector's maneuver notification (hold started, hold executed).
    virtual void RaiseManeuverEvent(mdlVentilatorManeuver maneuver, bool value) = 0;
    // Ends a running pressure-volume maneuver as aborted (when the machine stops under it).
    virtual void AbortRunningManeuver() = 0;
    // The state-machine debug flag: nodes then log their enter and exit lines.
    virtual bool IsStateMachineDebugOn() const = 0;
};

// Everything above, handed to the graphs when they are loaded. The pointers stay valid while the graphs live.
struct mdlBreathMachineContext {
    IBreathPhaseController* controller = nullptr;
    IBreathMachineSettings* settings = nullptr;
    IBreathMachinePatient* patient = nullptr;
    IBreathMachineSimulator* simulator = nullptr;
};

} // namespace pneumora

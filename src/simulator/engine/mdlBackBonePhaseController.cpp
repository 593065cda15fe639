/*
 * Connects the breath state machine to the one ventilator controller of the run. Apart from the
 * reset and the hold, each method is a single call, read or write on that controller, and nothing
 * is cached here. A getter therefore returns what the controller holds at that moment, including
 * values changed by a command given just before. The hold is the one sample put together in this
 * class: it sets the control pressure, steps the patient model and writes the result to the data
 * bus, in that order.
 */
#include "mdlBackBonePhaseController.h"

#include "PatientModelEnum.h"
#include "mdlBackBoneVentilator.h"

namespace pneumora {

using namespace mdlPatientModelEnum;

void mdlBackBonePhaseController::ResetCountersAndInit() {
    // Both counts are already zero when Init runs, so the initialisation never sees the counts of
    // the previous ventilation.
    m_controller.breathCounter = m_controller.apneaVentilationBreathCounter = 0;
    m_controller.Init();
}

void mdlBackBonePhaseController::LoadControlValues() {
    m_controller.LoadControlValues();
}

void mdlBackBonePhaseController::BeginInspiration(mdlTriggerType trigger, float maneuverStartPressure) {
    m_controller.BeginInspiration(trigger, maneuverStartPressure);
}

void mdlBackBonePhaseController::BeginExpiration() {
    m_controller.BeginExpiration();
}

void mdlBackBonePhaseController::CallRCModel(float phaseCurrentTimeMs) {
    m_controller.CallRCModel(phaseCurrentTimeMs);
}

// A manual hold keeps the control pressure at the level of its phase; the patient model occludes the airway.
void mdlBackBonePhaseController::CallHoldModel(bool inspiratory, float phaseCurrentTimeMs) {
    auto& controller = m_controller;
    // Both pressures are absolute airway levels, not levels above PEEP: with 20 for inspiration
    // and 5 for expiration, an inspiratory hold keeps 20, not 15. The latest-pressure field gets
    // the same value so that the two agree after the hold.
    controller.FPneumatic_Control_Pressure = controller.Latest_FPneumatic_Control_Pressure =
        inspiratory ? controller.FControl_Pressure_Insp : controller.FControl_Pressure_Exp;
    // The model time is in seconds and lies one sample ahead of the timer: 1000 ms on the timer
    // and a 20 ms sample give 1.02 s.
    controller.m_smp_time =
        (controller.ventilatorTimer_ms + static_cast<float>(controller.samplingTimeMs_out)) * 0.001F;
    if (inspiratory) {
        // A status together with a hold code selects the overload that steps the model directly,
        // not the one that takes the phase time.
        controller.CallRCModel(RCMDL_INSPIRATION, RCMDL_INSP_HOLD);
    } else {
        controller.CallRCModel(RCMDL_EXPIRATION, RCMDL_EXP_HOLD);
    }
    // The flag covers just the bus write. It must be cleared afterwards, or the next ordinary
    // sample would still count as one of a hold. The write comes after the model step because it
    // passes on the pressure, volume and flow which that step leaves in the sample fields.
    controller.HoldSample = true;
    controller.WriteOnDataBus(phaseCurrentTimeMs, controller.m_smp_paw, controller.m_smp_vol,
                              controller.m_smp_flow);
    controller.HoldSample = false;
}

void mdlBackBonePhaseController::UpdateTimer() {
    m_controller.UpdateTimer();
}

std::int16_t mdlBackBonePhaseController::CallModel_Apnea(float seconds) {
    return m_controller.CallModel_Apnea(seconds);
}

void mdlBackBonePhaseController::CallModel_EndApnea(float seconds) {
    m_controller.CallModel_EndApnea(seconds);
}

int mdlBackBonePhaseController::samplingTimeMs_out() const {
    return m_controller.samplingTimeMs_out;
}
// Length of the whole breath in ms, inspiration included; a cycle of 4000 with an inspiratory time
// of 1000 leaves 3000 for expiration.
int mdlBackBonePhaseController::FControl_Time_CycleMan() const {
    return m_controller.FControl_Time_CycleMan;
}
int mdlBackBonePhaseController::FControl_Time_Insp() const {
    return m_controller.FControl_Time_Insp;
}
int mdlBackBonePhaseController::FControl_Time_Flow() const {
    return m_controller.FControl_Time_Flow;
}
int mdlBackBonePhaseController::TinspMin_ms() const {
    return m_controller.TinspMin_ms;
}
int mdlBackBonePhaseController::TinspMax_ms() const {
    return m_controller.TinspMax_ms;
}
int mdlBackBonePhaseController::TexpMin_ms() const {
    return m_controller.TexpMin_ms;
}
int mdlBackBonePhaseController::TexpMax_ms() const {
    return m_controller.TexpMax_ms;
}
float mdlBackBonePhaseController::TtrigWin() const {
    return m_controller.TtrigWin;
}
int mdlBackBonePhaseController::FTimer_Actual_Breath() const {
    return m_controller.FTimer_Actual_Breath;
}
int mdlBackBonePhaseController::FControl_Time_CycleSpn() const {
    return m_controller.FControl_Time_CycleSpn;
}
int mdlBackBonePhaseController::FTimer_Phase() const {
    return m_controller.FTimer_Phase;
}
int mdlBackBonePhaseController::FTimer_CycleSpn() const {
    return m_controller.FTimer_CycleSpn;
}
float mdlBackBonePhaseController::m_smp_flow() const {
    return m_controller.m_smp_flow;
}
float mdlBackBonePhaseController::m_smp_paw() const {
    return m_controller.m_smp_paw;
}
float mdlBackBonePhaseController::FControl_Pressure_Exp() const {
    return m_controller.FControl_Pressure_Exp;
}
float mdlBackBonePhaseController::Tapnea() const {
    return m_controller.Tapnea;
}
VentModeID mdlBackBonePhaseController::FControl_Enum_VentilationlMode() const {
    return m_controller.FControl_Enum_VentilationlMode;
}
float mdlBackBonePhaseController::ApneaFlag() const {
    return m_controller.ApneaFlag;
}
void mdlBackBonePhaseController::SetApneaFlag(float flag) {
    m_controller.ApneaFlag = flag;
}
void mdlBackBonePhaseController::SetActiveNode(const mdlVentilatorNode* node) {
    // Stores the bare pointer without taking ownership, so the node has to stay alive for as long
    // as it is set here.
    m_controller.ActiveNode = node;
}

} // namespace pneumora

/*
 * Gives the breath phases their access to the ventilator controller by forwarding commands to it
 * and reading its public fields. Only the reset and the manual hold do more than one thing. The
 * reset clears the breath counts and then initialises the controller, and the hold prepares,
 * computes and publishes a complete sample. All values live in the controller, so whatever else
 * changes them there shows up in the next read.
 */
#include "mdlBackBonePhases.h"

#include "PatientModelEnum.h"
#include "mdlBackBoneVentilator.h"

namespace pneumora {

using namespace mdlPatientModelEnum;

void mdlBackBonePhases::ResetCountersAndInit() {
    // Nothing else zeroes the apnea-ventilation count on the way back from backup.
    controller_.breathCounter = 0;
    controller_.apneaVentilationBreathCounter = 0;
    // Comes last so that the initialisation starts from cleared counts.
    controller_.Init();
}

void mdlBackBonePhases::LoadControlValues() {
    controller_.LoadControlValues();
}

void mdlBackBonePhases::BeginInspiration(mdlTriggerType trigger, float maneuverStartPressure) {
    controller_.BeginInspiration(trigger, maneuverStartPressure);
}

void mdlBackBonePhases::BeginExpiration() {
    controller_.BeginExpiration();
}

void mdlBackBonePhases::CallRCModel(float phaseCurrentTimeMs) {
    controller_.CallRCModel(phaseCurrentTimeMs);
}

void mdlBackBonePhases::CallHoldModel(bool inspiratory, float phaseCurrentTimeMs) {
    auto& c = controller_;
    // The held level depends only on the phase: the inspiratory pressure of the breath, or its
    // expiratory pressure, which is the PEEP level.
    c.FPneumatic_Control_Pressure = inspiratory ? c.FControl_Pressure_Insp : c.FControl_Pressure_Exp;
    c.Latest_FPneumatic_Control_Pressure = c.FPneumatic_Control_Pressure;
    // Converts ms to s for the model, at the end of the sample rather than its start: (3000 + 20)
    // * 0.001 = 3.02.
    c.m_smp_time = (c.ventilatorTimer_ms + static_cast<float>(c.samplingTimeMs_out)) * 0.001F;
    // Both choices test the same flag, so the status and the hold code can't disagree. The
    // pressure and time above must be set before this step.
    c.CallRCModel(inspiratory ? RCMDL_INSPIRATION : RCMDL_EXPIRATION,
                  inspiratory ? RCMDL_INSP_HOLD : RCMDL_EXP_HOLD);
    // Publishes the values left by the step just made; written earlier, the bus would get those of
    // the previous sample.
    c.WriteOnDataBus(phaseCurrentTimeMs, c.m_smp_paw, c.m_smp_vol, c.m_smp_flow);
}

void mdlBackBonePhases::UpdateTimer() {
    controller_.UpdateTimer();
}

std::int16_t mdlBackBonePhases::CallModel_Apnea(float seconds) {
    return controller_.CallModel_Apnea(seconds);
}

void mdlBackBonePhases::CallModel_EndApnea(float seconds) {
    controller_.CallModel_EndApnea(seconds);
}

int mdlBackBonePhases::samplingTimeMs_out() const {
    return controller_.samplingTimeMs_out;
}

int mdlBackBonePhases::FControl_Time_CycleMan() const {
    // Whole ms for inspiration and expiration together, so the expiratory time is this minus the
    // inspiratory time.
    return controller_.FControl_Time_CycleMan;
}

int mdlBackBonePhases::FControl_Time_Insp() const {
    return controller_.FControl_Time_Insp;
}

int mdlBackBonePhases::FControl_Time_Flow() const {
    return controller_.FControl_Time_Flow;
}

int mdlBackBonePhases::TinspMin_ms() const {
    return controller_.TinspMin_ms;
}

int mdlBackBonePhases::TinspMax_ms() const {
    return controller_.TinspMax_ms;
}

int mdlBackBonePhases::TexpMin_ms() const {
    return controller_.TexpMin_ms;
}

int mdlBackBonePhases::TexpMax_ms() const {
    return controller_.TexpMax_ms;
}

float mdlBackBonePhases::TtrigWin() const {
    // A float, unlike the integer ms limits of the inspiratory and expiratory times above.
    return controller_.TtrigWin;
}

int mdlBackBonePhases::FTimer_Actual_Breath() const {
    return controller_.FTimer_Actual_Breath;
}

int mdlBackBonePhases::FControl_Time_CycleSpn() const {
    return controller_.FControl_Time_CycleSpn;
}

int mdlBackBonePhases::FTimer_Phase() const {
    return controller_.FTimer_Phase;
}

int mdlBackBonePhases::FTimer_CycleSpn() const {
    return controller_.FTimer_CycleSpn;
}

float mdlBackBonePhases::m_smp_flow() const {
    // Flow of the latest sample in ml/s; it is current only once the model has been stepped for
    // that sample.
    return controller_.m_smp_flow;
}

float mdlBackBonePhases::m_smp_paw() const {
    return controller_.m_smp_paw;
}

float mdlBackBonePhases::FControl_Pressure_Exp() const {
    return controller_.FControl_Pressure_Exp;
}

float mdlBackBonePhases::Tapnea() const {
    return controller_.Tapnea;
}

VentModeID mdlBackBonePhases::FControl_Enum_VentilationlMode() const {
    // Reads VOID until the controller has been given a mode.
    return controller_.FControl_Enum_VentilationlMode;
}

float mdlBackBonePhases::ApneaFlag() const {
    return controller_.ApneaFlag;
}

void mdlBackBonePhases::SetApneaFlag(float flag) {
    // The flag is a float kept in the controller, so a change made here is seen by everything that
    // reads it there.
    controller_.ApneaFlag = flag;
}

} // namespace pneumora

/*
 * Answers the alarm monitor's queries by reading the scene parts live on each call; nothing is
 * cached here. Each part may be absent, and its query then gives a fixed fallback, so the monitor
 * can run against a partly built scene. Alarm and simulator events travel the other way, out
 * through the facade's event objects, and are dropped when the facade or its event is null.
 */
#include "mdlSceneAlarmHost.h"

#include "ClosedLoopArrays.h"
#include "PatientModel.h"
#include "PatientModelEnum.h"
#include "SimulatorManager.h"
#include "VentilationModeController.h"
#include "VentilatorModel.h"
#include "mdlAKRLController.h"
#include "mdlBackBoneVentilator.h"

namespace pneumora {

namespace {

// Returned when a model reading cannot be had; the settings and closed-loop queries fall back to 0
// instead.
constexpr float invalidValue = -1000000.0f;

// Maps the monitor's own output names to positions in the controller's output array. A value
// outside the enum yields -1, which ClosedLoopOutput turns into 0.
int closedLoopIndex(mdlClosedLoopAlarmOutput output) {
    switch (output) {
    case mdlClosedLoopAlarmOutput::TargetNotMet:
        return AKRL_ALRM_TGT_NOT_MET;
    case mdlClosedLoopAlarmOutput::PressureLimited:
        return AKRL_ALRM_PLIM;
    case mdlClosedLoopAlarmOutput::O2SetTo100DueLowSat:
        return AKRL_O2_ALARM_SET_TO_100_DUE_LOWSAT;
    case mdlClosedLoopAlarmOutput::O2AdjustmentOff:
        return AKRL_O2_ALARM_ADJUSTMENT_OFF;
    case mdlClosedLoopAlarmOutput::O2ControllerAtLimit:
        return AKRL_O2_ALARM_CONTROLLER_AT_LIMIT;
    case mdlClosedLoopAlarmOutput::VentilationAdjustmentOff:
        return AKRL_CO2_ALARM_ADJUSTMENT_OFF;
    case mdlClosedLoopAlarmOutput::VentilationControllerAtLimit:
        return AKRL_CO2_ALARM_CONTROLLER_AT_LIMIT;
    }
    return -1;
}

} // namespace

// Both flags must be set: model output alone is not enough while the monitored values are still
// pending.
bool mdlSceneAlarmHost::ModelOutReady() const {
    return parts_.breath != nullptr && parts_.breath->ModelOutReady && parts_.breath->MonitoredValuesReady;
}

VentStatus mdlSceneAlarmHost::GetVentStatus() const {
    return parts_.settings == nullptr ? VentStatus::Standby : parts_.settings->VentStatus;
}

int mdlSceneAlarmHost::TimeScale() const {
    return parts_.facade == nullptr ? 0 : parts_.facade->GetTimeScale();
}

float mdlSceneAlarmHost::ModelOutput(mdl_outNum_full_set output) const {
    return parts_.breath == nullptr ? invalidValue : parts_.breath->MonitoredOutput(output);
}

// The array must hold more elements than the index, so an output array that is still empty gives
// the invalid value rather than a read past its end.
float mdlSceneAlarmHost::LastIERatio() const {
    if (parts_.breath == nullptr ||
        parts_.breath->m_out_spont.size() <= mdlPatientModelEnum::MDL_LAST_IE_RATIO) {
        return invalidValue;
    }
    return parts_.breath->m_out_spont[mdlPatientModelEnum::MDL_LAST_IE_RATIO];
}

bool mdlSceneAlarmHost::IsOverPMax() const {
    return parts_.breath != nullptr && parts_.breath->IsOverPMax;
}

bool mdlSceneAlarmHost::IsPLimited() const {
    return parts_.breath != nullptr && parts_.breath->IsPLimited;
}

// A missing controller, an unmapped output and an array too short for the index all read as 0.
float mdlSceneAlarmHost::ClosedLoopOutput(mdlClosedLoopAlarmOutput output) const {
    const int index = closedLoopIndex(output);
    if (parts_.closedLoop == nullptr || index < 0 ||
        static_cast<std::size_t>(index) >= parts_.closedLoop->m_out_akrl.size()) {
        return 0.0f;
    }
    return parts_.closedLoop->m_out_akrl[static_cast<std::size_t>(index)];
}

float mdlSceneAlarmHost::GetVentilatorParameterCurrentValue(mdlVentilatorParameterType type) const {
    return parts_.settings == nullptr ? 0.0f : parts_.settings->GetVentilatorParameterCurrentValue(type);
}

// The minimum comes from the facade while the current value comes from the settings model, so one
// of the pair can be a real value while the other is the 0 fallback.
float mdlSceneAlarmHost::GetVentilatorParameterMinValue(mdlVentilatorParameterType type) const {
    return parts_.facade == nullptr ? 0.0f : parts_.facade->GetVentilatorParameterMinValue(type);
}

// Calling an empty std::function throws, so an unset callback is tested first and counts as false.
bool mdlSceneAlarmHost::IsCO2UnitKPa() const {
    return parts_.co2InKpa && parts_.co2InKpa();
}

VentModeID mdlSceneAlarmHost::SelectedMode() const {
    return parts_.modes == nullptr ? VentModeID::VOID : parts_.modes->selectedMode;
}

bool mdlSceneAlarmHost::ApneaVentilation() const {
    return parts_.modes != nullptr && parts_.modes->ApneaVentilation;
}

bool mdlSceneAlarmHost::PatientIsActive() const {
    return parts_.patient != nullptr && parts_.patient->IsActive;
}

bool mdlSceneAlarmHost::PatientIsApneic() const {
    return parts_.patient != nullptr && parts_.patient->IsApneic;
}

bool mdlSceneAlarmHost::ManeuverIsRunning() const {
    return maneuverRunning && maneuverRunning();
}

void mdlSceneAlarmHost::RaiseAlarmStatusChange(AlarmID alarm, mdlAlarmEventType type) {
    if (parts_.facade != nullptr) {
        if (auto event = parts_.facade->OnAlarmStatusChangeEvent()) {
            event->raise(alarm, type);
        }
    }
}

void mdlSceneAlarmHost::RaiseSimulatorEvent(mdlSimulatorEventType type) {
    if (parts_.facade != nullptr) {
        if (auto event = parts_.facade->OnSimulatorEvent()) {
            event->raise(type);
        }
    }
}

} // namespace pneumora

/*
 * Turns continuous comparisons of ventilator outputs and controller flags into single start and
 * stop events. Each fixed step first advances the start-up timing, then runs the enabled checks,
 * which all end in one routine that compares the new result with the remembered state of the
 * alarm. Every query and event goes through the host, so it must be set before anything is
 * checked.
 */
#include "mdlVentilatorAlarmsManager.h"

#include "mdlServiceHelper.h"

#include <cmath>

namespace pneumora {

namespace {

// Stands for an output without a value; most checks treat it as in range, so it also ends an alarm
// that is already raised.
constexpr float invalidValue = -1000000.0f;
constexpr float mmHgToKPa = 0.13332239f;

using P = mdlVentilatorParameterType;
using O = mdl_outNum_full_set;

} // namespace

mdlVentilatorAlarmsManager::mdlVentilatorAlarmsManager(QObject* parent)
    : platform::Component(parent) {}

void mdlVentilatorAlarmsManager::SetHost(IAlarmMonitorHost* host) {
    host_ = host;
    if (host_ != nullptr) {
        // Adopting the host's present state keeps the first check from seeing a change of state
        // that never took place.
        _prevVentStatus = host_->GetVentStatus();
    }
}

void mdlVentilatorAlarmsManager::FixedStep(double stepSeconds) {
    if (host_ != nullptr && host_->ModelOutReady()) {
        CheckAlarms(stepSeconds);
    }
}

bool mdlVentilatorAlarmsManager::IsRaised(AlarmID alarm) const {
    const auto found = alarmsStatus.find(alarm);
    return found != alarmsStatus.end() && found->second;
}

// The stops are sent here because a disabled check no longer runs and could not end an alarm it
// had raised. Clearing the public field directly skips this and leaves a raised alarm standing.
// The CO2 and pulse switches work the same way.
void mdlVentilatorAlarmsManager::SwitchSpO2Alarm(bool on) {
    Alarm_spO2 = on;
    if (!on) {
        _SwitchOffAlarm(AlarmID::SPO2_HIGH);
        _SwitchOffAlarm(AlarmID::SPO2_LOW_HIGHPRIO);
        _SwitchOffAlarm(AlarmID::SPO2_LOW);
    }
}

void mdlVentilatorAlarmsManager::SwitchCO2Alarm(bool on) {
    Alarm_PetCO2 = on;
    if (!on) {
        _SwitchOffAlarm(AlarmID::PETCO2_LOW);
        _SwitchOffAlarm(AlarmID::PETCO2_HIGH);
    }
}

void mdlVentilatorAlarmsManager::SwitchPulseAlarm(bool on) {
    Alarm_pulse = on;
    if (!on) {
        _SwitchOffAlarm(AlarmID::PULSE_HIGH);
        _SwitchOffAlarm(AlarmID::PULSE_LOW);
    }
}

void mdlVentilatorAlarmsManager::CheckAlarms(double stepSeconds) {
    if (host_ == nullptr) {
        return;
    }
    // Time counts in simulated seconds: at time scale 2, a step of 0.02 s advances the timers by
    // 0.04 s.
    const auto dt = static_cast<float>(stepSeconds * host_->TimeScale());
    const auto status = host_->GetVentStatus();
    // Conditions that persist across the change count as new and send another start once checking
    // runs.
    if (status != _prevVentStatus) {
        // No stop events: the alarm list clears itself on a change of state.
        alarmsStatus.clear();
        for (int id = 0; id <= 30; ++id) {
            alarmsStatus[static_cast<AlarmID>(id)] = false;
        }
        _prevVentStatus = status;
    }
    // Standby rearms both start-up timers and skips all checks; the event is repeated at every
    // standby step.
    if (status == VentStatus::Standby) {
        _time_from_Start = 0.0f;
        _isSilent = false;
        _isActive = false;
        host_->RaiseSimulatorEvent(mdlSimulatorEventType::EnableSilentAlarms);
        return;
    }
    // The flag turns true when the silence ends, so the event goes out once per ventilation
    // period.
    if (!_isSilent) {
        _time_from_Start += dt;
        if (_time_from_Start >= static_cast<float>(ActivationTime_s)) {
            _isSilent = true;
            host_->RaiseSimulatorEvent(mdlSimulatorEventType::DisableSilentAlarms);
            mdlServiceHelper::Logger::Log(QStringLiteral("DisableSilentAlarms"));
        }
    }
    if (!_isActive) {
        // Counted a second time while both are pending, as the device does.
        _time_from_Start += dt;
        // With steps of 0.02 s each pass adds 0.04 s here, so the 1 s delay is over after about
        // half a simulated second, and the default 120 s silence ends about half a second early.
        if (_delayedStartupTime > _time_from_Start) {
            return;
        }
        _isActive = true;
    }
    runChecks();
}

void mdlVentilatorAlarmsManager::runChecks() {
    auto& host = *host_;
    // During a maneuver the pressure alarms are frozen: a raised one stays raised until checking
    // resumes.
    if (Alarm_Pressure && !host.ManeuverIsRunning()) {
        checkPressure();
    }
    if (Alarm_ExpMinVol) {
        CheckMin(AlarmID::MINVOL_LOW, host.ModelOutput(O::MDL_O_V_EXP_MIN), P::ExpMinVol_low);
        CheckMax(AlarmID::MINVOL_HIGH, host.ModelOutput(O::MDL_O_V_EXP_MIN), P::ExpMinVol_high);
    }
    if (Alarm_fTotal) {
        CheckMin(AlarmID::RATE_LOW, host.ModelOutput(O::MDL_O_RR_TOTAL), P::fTotal_low);
        CheckMax(AlarmID::RATE_HIGH, host.ModelOutput(O::MDL_O_RR_TOTAL), P::fTotal_high);
    }
    if (Alarm_Vt) {
        CheckMin(AlarmID::VT_LOW, host.ModelOutput(O::MDL_O_VT), P::Vt_low);
        CheckMax(AlarmID::VT_HIGH, host.ModelOutput(O::MDL_O_VT), P::Vt_high);
    }
    if (Alarm_apnea) {
        // Once apnea ventilation takes over, this alarm stops and the next check raises APNEAVENT
        // in its place.
        _checkAlarm(AlarmID::APNEA, !host.PatientIsApneic() || host.ApneaVentilation());
    }
    if (Alarm_apneaVent) {
        _checkAlarm(AlarmID::APNEAVENT, !host.ApneaVentilation());
    }
    if (Alarm_PetCO2) {
        const float etco2 = host.ModelOutput(O::MDL_O_ETCO2);
        CheckMin(AlarmID::PETCO2_LOW, etco2, P::PetCO2_low);
        // Written out because CheckMax uses the setting unconverted, while CheckMin converts the
        // low CO2 limit itself.
        _checkAlarm(AlarmID::PETCO2_HIGH, etco2 <= co2Limit(P::PetCO2_high) || etco2 == invalidValue);
    }
    if (Alarm_spO2) {
        const float spo2 = host.ModelOutput(O::MDL_O_SPO2);
        CheckMin(AlarmID::SPO2_LOW, spo2, P::SpO2_low);
        CheckMin(AlarmID::SPO2_LOW_HIGHPRIO, spo2, P::SpO2_low);
        CheckMax(AlarmID::SPO2_HIGH, spo2, P::SpO2_high);
    }
    if (Alarm_pulse) {
        CheckMin(AlarmID::PULSE_LOW, host.ModelOutput(O::MDL_O_PULSE_OUT), P::Pulse_low);
        CheckMax(AlarmID::PULSE_HIGH, host.ModelOutput(O::MDL_O_PULSE_OUT), P::Pulse_high);
    }
    if (Alarm_inverseRatio) {
        if (host.PatientIsActive()) {
            const float ratio = host.LastIERatio();
            _checkAlarm(AlarmID::INVERSE_RATIO, ratio <= 1.01f || ratio == invalidValue);
        } else {
            const float ti = host.ModelOutput(O::MDL_O_T_INSP);
            const float te = host.ModelOutput(O::MDL_O_T_EXP);
            // Allows 1 % of tolerance: with an expiration of 2.0 s, an inspiration of 2.02 s is
            // about the limit and 2.1 s raises the alarm.
            _checkAlarm(AlarmID::INVERSE_RATIO, ti <= te * 1.01f || ti == invalidValue || te == invalidValue);
        }
    }
    if (Alarm_KRLTarget) {
        _checkAlarm(AlarmID::KRL_TARGET, !closedLoopFlag(mdlClosedLoopAlarmOutput::TargetNotMet));
    }
    if (Alarm_Pressure_Limited) {
        const auto mode = host.SelectedMode();
        // In these two modes the controller reports the limitation; in the others the host does.
        const bool limited = mode == VentModeID::KRL || mode == VentModeID::AKRL
                                 ? closedLoopFlag(mdlClosedLoopAlarmOutput::PressureLimited)
                                 : host.IsPLimited();
        _checkAlarm(AlarmID::P_LIMITED, !limited);
    }
    checkClosedLoop();
}

void mdlVentilatorAlarmsManager::checkPressure() {
    const float pmax = host_->ModelOutput(O::MDL_O_PMAX);
    CheckMin(AlarmID::PAW_LOW, pmax, P::Pressure_low);
    // The host's over-pressure state raises the alarm by itself, even while the peak pressure is
    // invalid or within its limit.
    _checkAlarm(AlarmID::PAW_HIGH,
                !host_->IsOverPMax() && (pmax <= setting(P::Pressure_high) || pmax == invalidValue));
}

void mdlVentilatorAlarmsManager::checkClosedLoop() {
    const bool closedLoop = host_->SelectedMode() == VentModeID::AKRL;
    // Outside AKRL every flag reads as not set, so leaving that mode ends these alarms at the next
    // check.
    auto applies = [this, closedLoop](mdlClosedLoopAlarmOutput output) {
        return closedLoop && closedLoopFlag(output);
    };
    if (Alarm_O2SetTo100DueLowSat) {
        _checkAlarm(AlarmID::O2_SET_TO_100_DUE_LOWSAT,
                    !applies(mdlClosedLoopAlarmOutput::O2SetTo100DueLowSat));
    }
    if (Alarm_O2AdjustmentOff) {
        _checkAlarm(AlarmID::O2_ADJUSTMENT_OFF, !applies(mdlClosedLoopAlarmOutput::O2AdjustmentOff));
    }
    if (Alarm_O2ControllerAtLimit) {
        _checkAlarm(AlarmID::O2_CONTROLLER_AT_LIMIT, !applies(mdlClosedLoopAlarmOutput::O2ControllerAtLimit));
    }
    if (Alarm_O2ControlLimitExceeded) {
        _checkAlarm(AlarmID::O2_CONTROL_LIMIT_EXCEEDED,
                    !(host_->ModelOutput(O::MDL_O_OXYGEN) > setting(P::OxygenMsg) && closedLoop));
    }
    if (Alarm_VentAdjustmentOff) {
        _checkAlarm(AlarmID::VENT_ADJUSTMENT_OFF,
                    !applies(mdlClosedLoopAlarmOutput::VentilationAdjustmentOff));
    }
    if (Alarm_VentControllerAtLimit) {
        _checkAlarm(AlarmID::VENT_CONTROLLER_AT_LIMIT,
                    !applies(mdlClosedLoopAlarmOutput::VentilationControllerAtLimit));
    }
}

// Sends an event only when the state changes. The host is used unchecked, which holds because
// checks are reached only through CheckAlarms.
void mdlVentilatorAlarmsManager::_checkAlarm(AlarmID alarmType, bool IsValueInRange) {
    const bool raised = IsRaised(alarmType);
    if (!raised && !IsValueInRange) {
        host_->RaiseAlarmStatusChange(alarmType, mdlAlarmEventType::Start);
        alarmsStatus[alarmType] = true;
    } else if (raised && IsValueInRange) {
        host_->RaiseAlarmStatusChange(alarmType, mdlAlarmEventType::Stop);
        alarmsStatus[alarmType] = false;
    }
}

void mdlVentilatorAlarmsManager::_SwitchOffAlarm(AlarmID alarmType) {
    // The switches can be operated before a host is set; the state is cleared either way.
    if (IsRaised(alarmType) && host_ != nullptr) {
        host_->RaiseAlarmStatusChange(alarmType, mdlAlarmEventType::Stop);
    }
    alarmsStatus[alarmType] = false;
}

void mdlVentilatorAlarmsManager::CheckMax(AlarmID alarmType, float currentValue,
                                          mdlVentilatorParameterType maxValueParam) {
    // A value equal to the limit is still in range, here and in CheckMin.
    _checkAlarm(alarmType, currentValue <= setting(maxValueParam) || currentValue == invalidValue);
}

void mdlVentilatorAlarmsManager::CheckMin(AlarmID alarmType, float currentValue,
                                          mdlVentilatorParameterType minValueParam) {
    float limit = setting(minValueParam);
    if (alarmType == AlarmID::SPO2_LOW || alarmType == AlarmID::SPO2_LOW_HIGHPRIO) {
        _checkAlarm(alarmType, spO2LowInRange(alarmType, currentValue, limit));
        return;
    }
    if (alarmType == AlarmID::PETCO2_LOW) {
        limit = co2Limit(minValueParam);
    }
    _checkAlarm(alarmType, currentValue >= limit || currentValue == invalidValue);
}

// The two low-SpO2 alarms split at 85 %: the ordinary one above, the urgent one at or below 84 (rounded half
// to even). A limit at its minimum is off. The invalid value is not exempted.
bool mdlVentilatorAlarmsManager::spO2LowInRange(AlarmID alarmType, float value, float limit) const {
    if (limit == host_->GetVentilatorParameterMinValue(P::SpO2_low)) {
        return true;
    }
    // Rounding leaves no gap between the two ranges. With a limit of 90, a value of 84.6 becomes
    // 85 and raises only SPO2_LOW, while 84.5 becomes 84 and raises only SPO2_LOW_HIGHPRIO.
    const double rounded = std::nearbyint(static_cast<double>(value));
    const auto limitD = static_cast<double>(limit);
    if (alarmType == AlarmID::SPO2_LOW) {
        return !(rounded >= 85.0 && limitD > rounded);
    }
    return !(rounded <= 84.0 && limitD > rounded);
}

float mdlVentilatorAlarmsManager::setting(mdlVentilatorParameterType type) const {
    return host_->GetVentilatorParameterCurrentValue(type);
}

float mdlVentilatorAlarmsManager::co2Limit(mdlVentilatorParameterType type) const {
    const float limit = setting(type);
    // Brings the limit into the unit of the displayed CO2: 45 mmHg becomes about 6.0 kPa.
    return host_->IsCO2UnitKPa() ? limit * mmHgToKPa : limit;
}

bool mdlVentilatorAlarmsManager::closedLoopFlag(mdlClosedLoopAlarmOutput output) const {
    // The controller outputs are floats; exactly 1 means set, and any other value means not set.
    return host_->ClosedLoopOutput(output) == 1.0f;
}

} // namespace pneumora

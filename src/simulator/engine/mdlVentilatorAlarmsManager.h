#pragma once

#include "Component.h"
#include "IAlarmMonitorHost.h"

#include <QtQml/qqmlregistration.h>
#include <map>

namespace pneumora {

// The simulated ventilator's alarm system: at every fixed step, once the first breath has produced its
// outputs, it compares the per-breath outputs with the alarm limits and the controllers' alarm flags and
// raises an alarm start when a condition arises and a stop when it ends. In standby it holds the alarms
// silent; after `ActivationTime_s` of simulated ventilation it lets them sound.
class mdlVentilatorAlarmsManager : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(VentilatorAlarmsManager)

public:
    explicit mdlVentilatorAlarmsManager(QObject* parent = nullptr);

    bool Alarm_Pressure_Limited = true;
    bool Alarm_Pressure = true;
    bool Alarm_ExpMinVol = true;
    bool Alarm_fTotal = true;
    bool Alarm_Vt = true;
    bool Alarm_apnea = true;
    bool Alarm_apneaVent = true;
    bool Alarm_PetCO2 = true;
    bool Alarm_spO2 = true;
    bool Alarm_pulse = true;
    bool Alarm_inverseRatio = true;
    bool Alarm_KRLTarget = true;
    bool Alarm_O2SetTo100DueLowSat = true;
    bool Alarm_O2AdjustmentOff = true;
    bool Alarm_O2ControllerAtLimit = true;
    bool Alarm_O2ControlLimitExceeded = true;
    bool Alarm_VentAdjustmentOff = true;
    bool Alarm_VentControllerAtLimit = true;
    int ActivationTime_s = 120;

    // The host is looked up by the scene; the monitor does nothing without one.
    void SetHost(IAlarmMonitorHost* host);

    Q_INVOKABLE void SwitchSpO2Alarm(bool on);
    Q_INVOKABLE void SwitchCO2Alarm(bool on);
    Q_INVOKABLE void SwitchPulseAlarm(bool on);

    // One fixed step of `stepSeconds` of real time.
    void FixedStep(double stepSeconds);
    void CheckAlarms(double stepSeconds);

    bool IsRaised(AlarmID alarm) const;
    // The start-up silence is over.
    bool IsSilenceOver() const { return _isSilent; }
    bool IsChecking() const { return _isActive; }

protected:
    void onFixedUpdate(double seconds) override { FixedStep(seconds); }

private:
    void _checkAlarm(AlarmID alarmType, bool IsValueInRange);
    void _SwitchOffAlarm(AlarmID alarmType);
    void CheckMax(AlarmID alarmType, float currentValue, mdlVentilatorParameterType maxValueParam);
    void CheckMin(AlarmID alarmType, float currentValue, mdlVentilatorParameterType minValueParam);
    bool spO2LowInRange(AlarmID alarmType, float value, float limit) const;
    float setting(mdlVentilatorParameterType type) const;
    float co2Limit(mdlVentilatorParameterType type) const;
    bool closedLoopFlag(mdlClosedLoopAlarmOutput output) const;
    void runChecks();
    void checkPressure();
    void checkClosedLoop();

    IAlarmMonitorHost* host_ = nullptr;
    float _delayedStartupTime = 1.0f;
    std::map<AlarmID, bool> alarmsStatus;
    float _time_from_Start = 0.0f;
    bool _isSilent = false;
    bool _isActive = false;
    VentStatus _prevVentStatus = VentStatus::Standby;
};

} // namespace pneumora

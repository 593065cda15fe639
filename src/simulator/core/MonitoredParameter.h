#pragma once

#include "ControlledParameter.h"
#include "IndicatedParameter.h"
#include "ModelOutput.h"
#include "mdlDeviceAlarmData.h"

#include <array>
#include <vector>

namespace pneumora {

// A displayed model output with an optional history and a check against two settable limits: above the
// upper limit raises its alarm, else below the lower one; SpO2 far below its lower limit raises the
// high-priority alarm.
class MonitoredParameter : public IndicatedParameter {
public:
    using AlarmID = mdlDeviceAlarmData::AlarmID;
    static constexpr int HISTORY_LEN = 4096;
    static constexpr int UnitTableSize = 88;
    static const std::array<ParamUnit, UnitTableSize> ID_2_UNIT;

    // Only outputs 0 to 87 have a display unit.
    explicit MonitoredParameter(mdl_outNum_full_set output, const DisplayUnitPreferences& preferences = {});
    ~MonitoredParameter() override;

    void SetValue(float value);
    QString formatValue(float value) const override;

    int enableHistory();
    void updateHistory(int index);
    float getHistoryAt(int index) const;
    void getHistoryMinMax(int index, int length, float& ymin, float& ymax) const;

    // The limits must outlive this parameter or be replaced before they go.
    void SetLimits(ControlledParameter* upper, AlarmID upperAlarm, ControlledParameter* lower,
                   AlarmID lowerAlarm);
    void SetAlarmsEnabled(bool on);
    void CheckLimits();
    void OnLimitChanged(Parameter* sender, ParameterEvents events);

    ControlledParameter* UpperLimit() const { return m_upperLimitParam; }
    ControlledParameter* LowerLimit() const { return m_lowerLimitParam; }
    AlarmID UpperLimitAlarmID() const { return m_upperLimitAlarmId; }
    AlarmID LowerLimitAlarmID() const { return m_lowerLimitAlarmId; }
    AlarmID ActiveAlarmID() const { return m_activeAlarmId; }

private:
    AlarmID limitAlarm() const;
    AlarmID lowerAlarm(float converted) const;
    void follow(ControlledParameter* previous, ControlledParameter* next);

    mdl_outNum_full_set m_monitorId;
    std::vector<float> m_history;
    ControlledParameter* m_upperLimitParam = nullptr;
    ControlledParameter* m_lowerLimitParam = nullptr;
    bool m_alarms_enabled = false;
    AlarmID m_upperLimitAlarmId = AlarmID::NONE;
    AlarmID m_lowerLimitAlarmId = AlarmID::NONE;
    AlarmID m_activeAlarmId = AlarmID::NONE;
};

} // namespace pneumora

#pragma once

#include "DeviceAlarmRows.h"
#include "EnumNames.h"

#include <cstdint>

namespace pneumora {

// Alarm identifiers: 1 to 30 are alarms, `NONE` and `_COUNT` are none. Each alarm's priority, monitored
// output, limit setting and texts belong to the alarm list. The rows up to `P_LIMITED` are shared with the
// alarms that a monitored display parameter raises (DeviceAlarmRows.h).
// clang-format off
#define PNEUMORA_ALARM_IDS(X)                                                                                \
    PNEUMORA_DEVICE_ALARM_ROWS(X)                                                                            \
    X(O2_SET_TO_100_DUE_LOWSAT, 22)                                                                          \
    X(O2_ADJUSTMENT_OFF, 23)                                                                                 \
    X(O2_CONTROLLER_AT_LIMIT, 24)                                                                            \
    X(O2_CONTROL_LIMIT_EXCEEDED, 25)                                                                         \
    X(RECRUITMENT_IN_PROGRESS, 26)                                                                           \
    X(VENT_ADJUSTMENT_OFF, 27)                                                                               \
    X(VENT_CONTROLLER_AT_LIMIT, 28)                                                                          \
    X(SBT_ABORTED, 29)                                                                                       \
    X(SBT_SUCCESSFUL, 30)                                                                                    \
    X(_COUNT, 31)
// clang-format on
PNEUMORA_DECLARE_ENUM(AlarmID, std::int32_t, PNEUMORA_ALARM_IDS);

// What happened to an alarm.
// clang-format off
#define PNEUMORA_ALARM_EVENT_TYPES(X)                                                                        \
    X(Start, 0)                                                                                              \
    X(Stop, 1)
// clang-format on
PNEUMORA_DECLARE_ENUM(mdlAlarmEventType, std::int32_t, PNEUMORA_ALARM_EVENT_TYPES);

// Alarm priorities.
// clang-format off
#define PNEUMORA_ALARM_SEVERITIES(X)                                                                         \
    X(ErrorLowPriority, 0)                                                                                   \
    X(ErrorMediumPriority, 1)                                                                                \
    X(ErrorHighPriority, 2)
// clang-format on
PNEUMORA_DECLARE_ENUM(mdlAlarmSeverity, std::int32_t, PNEUMORA_ALARM_SEVERITIES);

} // namespace pneumora

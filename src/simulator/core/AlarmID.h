#pragma once

#include "EnumNames.h"

#include <cstdint>

namespace pneumora {

// Alarm identifiers: 1 to 30 are alarms, `NONE` and `_COUNT` are none. Each alarm's priority, monitored
// output, limit setting and texts belong to the alarm list.
// clang-format off
#define PNEUMORA_ALARM_IDS(X)                                                                                \
    X(NONE, 0)                                                                                               \
    X(MINVOL_HIGH, 1)                                                                                        \
    X(MINVOL_LOW, 2)                                                                                         \
    X(RATE_HIGH, 3)                                                                                          \
    X(RATE_LOW, 4)                                                                                           \
    X(VT_HIGH, 5)                                                                                            \
    X(VT_LOW, 6)                                                                                             \
    X(PETCO2_HIGH, 7)                                                                                        \
    X(PETCO2_LOW, 8)                                                                                         \
    X(PAW_HIGH, 9)                                                                                           \
    X(PAW_LOW, 10)                                                                                           \
    X(SPO2_HIGH, 11)                                                                                         \
    X(SPO2_LOW, 12)                                                                                          \
    X(PULSE_HIGH, 13)                                                                                        \
    X(PULSE_LOW, 14)                                                                                         \
    X(APNEA, 15)                                                                                             \
    X(APNEAVENT, 16)                                                                                         \
    X(APNEAENDED, 17)                                                                                        \
    X(SPO2_LOW_HIGHPRIO, 18)                                                                                 \
    X(KRL_TARGET, 19)                                                                                        \
    X(INVERSE_RATIO, 20)                                                                                     \
    X(P_LIMITED, 21)                                                                                         \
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

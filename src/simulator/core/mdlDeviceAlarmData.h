#pragma once

#include "EnumNames.h"

#include <cstdint>

namespace pneumora {

// The alarms a monitored display parameter raises. These are not the alarm list's identifiers.
struct mdlDeviceAlarmData {
// clang-format off
#define PNEUMORA_DEVICE_ALARM_IDS(X)                                                                         \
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
    X(_COUNT, 22)
    // clang-format on
    enum class AlarmID : std::int32_t { PNEUMORA_DEVICE_ALARM_IDS(PNEUMORA_ENUMERATOR) };
};

} // namespace pneumora

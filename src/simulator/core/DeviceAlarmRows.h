#pragma once

// The alarms from `NONE` to `P_LIMITED`, as rows of `X(name, value)`: the first rows of the alarm list's
// `AlarmID` and the whole of a monitored display parameter's `mdlDeviceAlarmData::AlarmID`. One list, so
// that the two types keep the same value for the same alarm.
// clang-format off
#define PNEUMORA_DEVICE_ALARM_ROWS(X)                                                                        \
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
    X(P_LIMITED, 21)
// clang-format on

#pragma once

#include "DeviceAlarmRows.h"
#include "EnumNames.h"

#include <cstdint>

namespace pneumora {

// The alarms a monitored display parameter raises: a type of its own, with the alarm list's first rows
// (DeviceAlarmRows.h) and its own end.
struct mdlDeviceAlarmData {
// clang-format off
#define PNEUMORA_DEVICE_ALARM_IDS(X)                                                                         \
    PNEUMORA_DEVICE_ALARM_ROWS(X)                                                                            \
    X(_COUNT, 22)
    // clang-format on
    enum class AlarmID : std::int32_t { PNEUMORA_DEVICE_ALARM_IDS(PNEUMORA_ENUMERATOR) };
};

} // namespace pneumora

#pragma once

#include "AlarmID.h"
#include "EnumNames.h"

#include <QDateTime>
#include <QString>
#include <cstdint>

namespace pneumora {

// How an event-log entry is marked.
// clang-format off
#define PNEUMORA_LOG_EVENT_SEVERITIES(X)                                                                     \
    X(Event, 0)                                                                                              \
    X(ErrorLowPriority, 1)                                                                                   \
    X(ErrorMediumPriority, 2)                                                                                \
    X(ErrorHighPriority, 3)
// clang-format on
PNEUMORA_DECLARE_ENUM(mdlLogEventSeverity, std::int32_t, PNEUMORA_LOG_EVENT_SEVERITIES);

// What an event-log entry is about.
// clang-format off
#define PNEUMORA_LOG_TYPES(X)                                                                                \
    X(Alarm, 0)                                                                                              \
    X(Mode, 1)
// clang-format on
PNEUMORA_DECLARE_ENUM(mdlLogType, std::int32_t, PNEUMORA_LOG_TYPES);

// One entry of the device's event log, as the simulator returns it (a value, copied on return).
struct mdlLogEventData {
    pneumora::AlarmID AlarmID = pneumora::AlarmID::NONE;
    mdlLogEventSeverity LogEventSeverity = mdlLogEventSeverity::Event;
    mdlLogType LogType = mdlLogType::Alarm;
    QDateTime LogTime; // local date and time
    QString LogText;
};

} // namespace pneumora

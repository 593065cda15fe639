#pragma once

#include "mdlDeviceAlarmData.h"

#include <QDateTime>
#include <QString>
#include <array>

namespace pneumora {

// The device's event vocabulary and alarm catalogue, kept with the screen; nothing reads them.

enum class DeviceEventClass {
    ALARM = 0,
    SETTING_CONTROLS = 1,
    SETTING_MODE = 2,
    SETTING_LIMIT = 3,
    SPECIAL = 4,
    DEVICE = 5,
    _COUNT = 6
};

struct DeviceEventID {
    static constexpr int ALARM = 0;
    static constexpr int SETTING_LIMIT = 1100;
    static constexpr int SETTING_STARTUP = 1200;
    static constexpr int SETTING_MODECONTROL = 1300;
    static constexpr int SPECIAL = 1500;
    static constexpr int DEVICE = 1800;
};

struct DeviceEvent {
    int ID = 0;
    DeviceEventClass EventClass = DeviceEventClass::ALARM;
    QDateTime Timestamp;
    int Priority = 0;

    // -1 below the other (lower priority, or earlier at equal priority), 1 above, 0 equal.
    int comparePriorities(const DeviceEvent& other) const;
    QString formatTimestamp() const { return Timestamp.toString(QStringLiteral("HH:mm:ss")); }
    QString formatHelp() const { return {}; }
};

struct DeviceAlarmEntry {
    mdlDeviceAlarmData::AlarmID ID = mdlDeviceAlarmData::AlarmID::NONE;
    QString ids_Label;
    QString ids_Help;
    int Priority = 0;
    int PriorityOnSilence = 0;
    int SilenceTimeoutPriority = 0;
    bool SilenceReset = false;
    bool PendingOnSilence = false;
    bool PreventAlarmSilence = false;
    bool PendingOnGuiConfirmation = false;
};

struct DeviceAlarmData {
    static constexpr int alarmPriorityLow = 1;
    static constexpr int alarmPriorityMedium = 2;
    static constexpr int alarmPriorityHigh = 3;
    // One entry per alarm id, NONE first.
    static const std::array<DeviceAlarmEntry, 22>& Items();
};

} // namespace pneumora

/*
 * Orders device events and builds the alarm catalogue from a compact table. The Rows table holds
 * only the text suffix and three priorities; build derives ids, text ids and the reset flag from
 * it, and Items hands out the one finished array.
 */
#include "DeviceEventRecords.h"

namespace pneumora {

// Time counts only on a tie: priority 2 at 10:00 against priority 3 at 09:00 gives -1.
int DeviceEvent::comparePriorities(const DeviceEvent& other) const {
    if (Priority != other.Priority) {
        return Priority < other.Priority ? -1 : 1;
    }
    if (Timestamp == other.Timestamp) {
        return 0;
    }
    return Timestamp < other.Timestamp ? -1 : 1;
}

namespace {

struct Row {
    const char* suffix;
    int priority;
    int onSilence;
    int silenceTimeout;
};

// Priorities of each alarm (1 low, 2 medium, 3 high): its own, while silenced and after the silence.
constexpr std::array<Row, 21> Rows = {{
    {"highminutevolume", 3, 3, 3},
    {"lowminutevolume", 3, 3, 3},
    {"highfrequency", 2, 2, 2},
    {"lowfrequency", 2, 2, 2},
    {"VThigh", 2, 2, 2},
    {"VTlow", 2, 2, 2},
    {"PetCO2high", 2, 2, 2},
    {"PetCO2low", 2, 2, 2},
    {"highpressure", 3, 1, 3},
    {"lowpressure", 3, 3, 3},
    {"HighSpO2", 1, 1, 1},
    {"LowSpO2", 2, 2, 2},
    {"HighPulse", 2, 2, 2},
    {"LowPulse", 2, 2, 2},
    {"apnea", 3, 3, 3},
    {"apneaventilation", 1, 1, 1},
    {"Apneaventilationended", 1, 1, 1},
    {"LowSpO2", 3, 3, 3},
    {"KRLCannotmeettarget", 1, 1, 1},
    {"IRV", 1, 1, 1},
    {"pressurelimitation", 2, 1, 2},
}};

std::array<DeviceAlarmEntry, 22> build() {
    std::array<DeviceAlarmEntry, 22> items{};
    for (std::size_t index = 0; index < Rows.size(); ++index) {
        const Row& row = Rows.at(index);
        // Row 0 fills slot 1 with id 1, while slot 0 keeps the default entry, whose id is NONE.
        // The order of Rows therefore fixes the ids, and a row inserted in the middle would
        // renumber all later alarms.
        DeviceAlarmEntry& entry = items.at(index + 1);
        entry.ID = static_cast<mdlDeviceAlarmData::AlarmID>(index + 1);
        entry.ids_Label = QStringLiteral("LM_LanguageID_Alarm_") + QLatin1String(row.suffix);
        entry.ids_Help = QStringLiteral("LM_LanguageID_Label_HelpAlarm_") + QLatin1String(row.suffix);
        entry.Priority = row.priority;
        entry.PriorityOnSilence = row.onSilence;
        entry.SilenceTimeoutPriority = row.silenceTimeout;
        entry.SilenceReset = entry.ID == mdlDeviceAlarmData::AlarmID::APNEA;
    }
    return items;
}

} // namespace

const std::array<DeviceAlarmEntry, 22>& DeviceAlarmData::Items() {
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    static const std::array<DeviceAlarmEntry, 22> items = build();
    return items;
}

} // namespace pneumora

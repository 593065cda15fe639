#pragma once

#include "AlarmID.h"
#include "ModelOutput.h"
#include "VentilatorParameterType.h"

namespace pneumora {

// One alarm as the whole screen knows it: how urgent it is, which monitored value and which limit setting
// it belongs to (so labels and limit controls can light up with it), and its message and explanation as
// ids of the screen's translation tables.
struct AlarmTableEntry {
    mdlAlarmSeverity Severity = mdlAlarmSeverity::ErrorLowPriority;
    mdl_outNum_full_set Output = mdl_outNum_full_set::MDL_O_FULLSET_NUM; // none
    mdlVentilatorParameterType Setting = mdlVentilatorParameterType::Invalid;
    int TextId = -1; // -1: no text
    int HelpId = -1;
};

// The entry of an alarm id; ids outside 1..30 give a low-priority entry with no output, setting or text.
const AlarmTableEntry& AlarmEntry(AlarmID alarm);

} // namespace pneumora

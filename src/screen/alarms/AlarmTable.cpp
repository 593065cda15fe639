/*
 * Maps an alarm id to its priority, monitored output, limit setting and text ids, so that one
 * lookup gives the screen all of them. The data is one constant array in which a row's position is
 * its id, and AlarmEntry is the way in from other code. Row 0 holds the defaults and doubles as
 * the answer for ids the table does not cover.
 */
#include "AlarmTable.h"

#include <array>

namespace pneumora {

namespace {

using Out = mdl_outNum_full_set;
using Set = mdlVentilatorParameterType;
// Rows must stay in id order. The names behind them are comments, so nothing checks them: a row
// left out would still compile, the ids after it would read their neighbour's data, and id 30
// would get defaults.
constexpr auto Low = mdlAlarmSeverity::ErrorLowPriority;
constexpr auto Medium = mdlAlarmSeverity::ErrorMediumPriority;
constexpr auto High = mdlAlarmSeverity::ErrorHighPriority;
// The same value as the entry's default Output, so a row without a monitored value matches row 0
// in that field.
constexpr auto NoOutput = Out::MDL_O_FULLSET_NUM;
constexpr auto NoSetting = Set::Invalid;

// Indexed by alarm id. Low SpO2 at medium and at high priority share their texts.
const std::array<AlarmTableEntry, 31> kAlarms{{
    {},
    {High, Out::MDL_O_V_EXP_MIN, Set::ExpMinVol_high, 890, 1599}, // MINVOL_HIGH
    {High, Out::MDL_O_V_EXP_MIN, Set::ExpMinVol_low, 910, 1619},  // MINVOL_LOW
    {Medium, Out::MDL_O_RR_TOTAL, Set::fTotal_high, 889, 1598},   // RATE_HIGH
    {Medium, Out::MDL_O_RR_TOTAL, Set::fTotal_low, 909, 1618},    // RATE_LOW
    {Medium, Out::MDL_O_VT, Set::Vt_high, 973, 1677},             // VT_HIGH
    {Medium, Out::MDL_O_VT, Set::Vt_low, 974, 1678},              // VT_LOW
    {Medium, Out::MDL_O_ETCO2, Set::PetCO2_high, 934, 1644},      // PETCO2_HIGH
    {Medium, Out::MDL_O_ETCO2, Set::PetCO2_low, 935, 1645},       // PETCO2_LOW
    {High, Out::MDL_O_PMAX, Set::Pressure_high, 894, 1603},       // PAW_HIGH
    {High, Out::MDL_O_PMAX, Set::Pressure_low, 913, 1622},        // PAW_LOW
    {Low, Out::MDL_O_SPO2, Set::SpO2_high, 901, 1610},            // SPO2_HIGH
    {Medium, Out::MDL_O_SPO2, Set::SpO2_low, 919, 1628},          // SPO2_LOW
    {Medium, Out::MDL_O_PULSE_OUT, Set::Pulse_high, 896, 1605},   // PULSE_HIGH
    {Medium, Out::MDL_O_PULSE_OUT, Set::Pulse_low, 914, 1623},    // PULSE_LOW
    {High, NoOutput, NoSetting, 844, 1559},                       // APNEA
    {Low, NoOutput, NoSetting, 845, 1560},                        // APNEAVENT
    {Low, NoOutput, NoSetting, 846, 1561},                        // APNEAENDED
    {High, Out::MDL_O_SPO2, NoSetting, 919, 1628},                // SPO2_LOW_HIGHPRIO
    {Low, NoOutput, NoSetting, 847, 1562},                        // KRL_TARGET
    {Low, NoOutput, NoSetting, 905, 1614},                        // INVERSE_RATIO
    {Medium, Out::MDL_O_PMAX, NoSetting, 936, 1646},              // P_LIMITED
    {Medium, NoOutput, NoSetting, 885, 1594},                     // O2_SET_TO_100_DUE_LOWSAT
    {Medium, NoOutput, NoSetting, 929, 1639},                     // O2_ADJUSTMENT_OFF
    {Low, NoOutput, NoSetting, 930, 1640},                        // O2_CONTROLLER_AT_LIMIT
    {Medium, Out::MDL_O_OXYGEN, Set::OxygenMsg, 931, 1641},       // O2_CONTROL_LIMIT_EXCEEDED
    {Low, NoOutput, NoSetting, 939, 1649},                        // RECRUITMENT_IN_PROGRESS
    {Medium, NoOutput, NoSetting, 969, 1674},                     // VENT_ADJUSTMENT_OFF
    {Low, NoOutput, NoSetting, 971, 1675},                        // VENT_CONTROLLER_AT_LIMIT
    {Medium, NoOutput, NoSetting, 948, 1655},                     // SBT_ABORTED
    {Medium, NoOutput, NoSetting, 949, 1656},                     // SBT_SUCCESSFUL
}};

} // namespace

const AlarmTableEntry& AlarmEntry(AlarmID alarm) {
    const auto index = static_cast<int>(alarm);
    // The check works on the signed value, before the cast to size_t would turn -1 into a huge
    // index. Id 30 gives the last row, id 31 gives row 0.
    if (index < 1 || index > 30) {
        return kAlarms[0];
    }
    return kAlarms[static_cast<std::size_t>(index)];
}

} // namespace pneumora

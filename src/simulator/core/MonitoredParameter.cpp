/*
 * Gives model outputs a display unit, number format, optional history and limit alarm. SetValue
 * drives it: the new value is stored, CheckLimits compares it with the limit parameters, and the
 * resulting events leave together. The same check runs when limits are replaced, alarms are
 * switched, or a followed limit reports a new value, so the active alarm tracks all of these
 * inputs. The history is separate from this path: it is empty until enableHistory runs and
 * receives a value only when updateHistory is called.
 */
#include "MonitoredParameter.h"

#include "NumberText.h"

#include <QString>
#include <algorithm>
#include <cmath>

namespace pneumora {

namespace {

using Out = mdl_outNum_full_set;
using U = ParamUnit;

// Outputs without a row here end up as UNDEF. Each output number used must stay below
// UnitTableSize, otherwise at() throws while the table is being built at program start.
constexpr std::pair<Out, U> unitRows[] = {
    {Out::MDL_O_SPO2_FIO2, U::INT},
    {Out::I_2_E, U::I2E},
    {Out::MDL_O_SPO2, U::PERCENT},
    {Out::MDL_O_OXYGEN, U::PERCENT},
    {Out::MDL_O_VDS_PER_VTE, U::PERCENT},
    {Out::FetCO2, U::PERCENT},
    {Out::PI, U::PERCENT},
    {Out::PVI, U::PERCENT},
    {Out::SpCO, U::PERCENT},
    {Out::SpMet, U::PERCENT},
    {Out::Fspont_2_Ftotal, U::PERCENT},
    {Out::MDL_O_RC_EXP, U::SECONDS_1F},
    {Out::MDL_O_RC_INSP, U::SECONDS_1F},
    {Out::MDL_O_T_EXP, U::SECONDS_1F},
    {Out::MDL_O_T_INSP, U::SECONDS_1F},
    {Out::MDL_O_SCRIPT_TIME, U::SECONDS},
    {Out::MDL_O_PMAX, U::MILLIBARS},
    {Out::MDL_O_INTR_PEEP, U::MILLIBARS},
    {Out::MDL_O_P_PLAT, U::MILLIBARS},
    {Out::MDL_O_P_MEAN, U::MILLIBARS},
    {Out::MDL_O_P_TP_I, U::MILLIBARS},
    {Out::MDL_O_P_TP_E, U::MILLIBARS},
    {Out::MDL_O_P01, U::MILLIBARS},
    {Out::MDL_O_PTP, U::MILLIBARS},
    {Out::Pinsp, U::MILLIBARS},
    {Out::PEEP, U::MILLIBARS},
    {Out::MDL_O_ETCO2, U::MMHG},
    {Out::MDL_O_VT, U::MILLILITRES},
    {Out::MDL_O_VLEAK, U::MILLILITRES},
    {Out::MDL_O_VT_MEAN, U::MILLILITRES},
    {Out::MDL_O_ALV_V, U::MILLILITRES},
    {Out::MDL_O_CO2_ELIM, U::MILLILITRES},
    {Out::VTESpont, U::MILLILITRES},
    {Out::VDaw, U::MILLILITRES},
    {Out::ViCO2, U::MILLILITRES},
    {Out::VTE, U::MILLILITRES},
    {Out::MDL_O_PULSE_OUT, U::ONE_PER_MINUTE},
    {Out::MDL_O_F_TOTAL, U::BREATHS_PER_MINUTE},
    {Out::MDL_O_F_SPONT, U::BREATHS_PER_MINUTE},
    {Out::MDL_O_F_CONTROL, U::BREATHS_PER_MINUTE},
    {Out::MDL_O_RR_TOTAL, U::BREATHS_PER_MINUTE},
    {Out::MDL_O_RR_SPONT, U::BREATHS_PER_MINUTE},
    {Out::MDL_O_MV, U::LITRES_PER_MINUTE},
    {Out::MDL_O_MV_LEAK, U::LITRES_PER_MINUTE},
    {Out::MDL_O_V_EXP_MIN, U::LITRES_PER_MINUTE},
    {Out::MDL_O_V_EXP_MIN_S, U::LITRES_PER_MINUTE},
    {Out::MDL_O_ALV_VENT, U::LITRES_PER_MINUTE},
    {Out::MDL_O_F_MX_INSP, U::LITRES_PER_MINUTE},
    {Out::MDL_O_F_MX_EXP, U::LITRES_PER_MINUTE},
    {Out::CO2Flow, U::MILLILITRES_PER_MINUTE},
    {Out::MDL_O_R_RES, U::MMILLIBARS_PER_LITRES_PER_SECOND},
    {Out::MDL_O_R_INSP, U::MMILLIBARS_PER_LITRES_PER_SECOND},
    {Out::MDL_O_C, U::MILLILITRES_PER_MILLIBAR},
    {Out::Cstat, U::MILLILITRES_PER_MILLIBAR},
    {Out::MDL_O_VT_P_IBW, U::MILLILITRES_PER_KILOGRAMM},
    {Out::MDL_O_VDS_IBW, U::MILLILITRES_PER_KILOGRAMM},
    {Out::MDL_O_P_TRANSPULMONARY, U::MILLIBARS_SECOND},
    {Out::MDL_O_CO2_SLOPE, U::PERCENTCO2_PER_LITRE},
    {Out::MDL_O_RSB_MONI, U::ONE_PER_LITRES_PER_MINUTE},
    {Out::SpHb, U::GRAMMS_PER_DECILITRE},
    {Out::SpOC, U::MILLILITRES_PER_DECILITRE},
};

std::array<ParamUnit, MonitoredParameter::UnitTableSize> buildUnitTable() {
    std::array<ParamUnit, MonitoredParameter::UnitTableSize> table{};
    // Value-initialization alone would leave the enum's zero value in the unlisted slots, so UNDEF
    // is written explicitly.
    table.fill(ParamUnit::UNDEF);
    for (const auto& [output, unit] : unitRows) {
        table.at(static_cast<std::size_t>(output)) = unit;
    }
    return table;
}

ParamUnit unitOf(mdl_outNum_full_set output) {
    // A negative number would wrap to a huge index here, so the single upper-bound test covers
    // both ends.
    const auto index = static_cast<std::size_t>(output);
    return index < MonitoredParameter::ID_2_UNIT.size() ? MonitoredParameter::ID_2_UNIT.at(index)
                                                        : ParamUnit::UNDEF;
}

// Fixed decimals for outputs that don't follow their unit's format; the invalid marker and NaN
// both give the invalid text.
QString fixedPattern(float value, int decimals) {
    return Parameter::IsValidValue(value) ? fixedPointText(value, decimals, NumberCulture::Invariant)
                                          : Parameter::INVALID_VALUE_DISPLAY();
}

} // namespace

const std::array<ParamUnit, MonitoredParameter::UnitTableSize> MonitoredParameter::ID_2_UNIT =
    buildUnitTable();

MonitoredParameter::MonitoredParameter(mdl_outNum_full_set output, const DisplayUnitPreferences& preferences)
    : IndicatedParameter(static_cast<int>(output), unitOf(output), preferences)
    , m_monitorId(output) {
    // The length is passed along, so the name needs no terminating zero.
    m_uniqueID = QString::fromUtf8(enumName(output).data(), static_cast<qsizetype>(enumName(output).size()));
}

// Unsubscribes from both limits, which would otherwise still hold a handler for a destroyed
// object. This reaches into the limits, so they must still exist at this point.
MonitoredParameter::~MonitoredParameter() {
    follow(m_upperLimitParam, nullptr);
    follow(m_lowerLimitParam, nullptr);
}

// The listed outputs override the decimals for this one parameter without touching others that
// share its unit. For example, MDL_O_RC_EXP at 0.456 shows 0.46.
QString MonitoredParameter::formatValue(float value) const {
    switch (m_monitorId) {
    case mdl_outNum_full_set::MDL_O_R_RES:
    case mdl_outNum_full_set::MDL_O_R_INSP:
        return fixedPattern(value, 0);
    case mdl_outNum_full_set::MDL_O_INTR_PEEP:
    case mdl_outNum_full_set::Cstat:
        return fixedPattern(value, 1);
    case mdl_outNum_full_set::MDL_O_RC_EXP:
    case mdl_outNum_full_set::MDL_O_MV_LEAK:
    case mdl_outNum_full_set::MDL_O_V_EXP_MIN_S:
        return fixedPattern(value, 2);
    default:
        return IndicatedParameter::formatValue(value);
    }
}

void MonitoredParameter::SetValue(float value) {
    const float clamped = std::max(value, NEGATIVE_INVALID);
    // An unchanged value raises no event and skips the limit check. Values below the invalid
    // marker were raised to it first, so differing invalid values also count as unchanged.
    if (clamped == m_value) {
        return;
    }
    m_value = clamped;
    m_haveDisplay = false;
    // The bracket merges a possible ALARM event from CheckLimits with VALUE into one notification.
    // If a caller already has an update open, it waits for that outer endUpdate.
    beginUpdate();
    CheckLimits();
    dispatchEvent(ParameterEvents::VALUE);
    endUpdate();
}

// Fills the whole ring with the invalid marker, so slots not yet written are skipped by the range
// search. Calling it again discards the recorded values.
int MonitoredParameter::enableHistory() {
    m_history.assign(HISTORY_LEN, NEGATIVE_INVALID);
    return m_ID;
}

void MonitoredParameter::updateHistory(int index) {
    if (!m_history.empty()) {
        // The index may grow without bound: 5000 lands in slot 904 and overwrites what was there.
        // It must not be negative, because the remainder would be negative too and at() would
        // throw.
        m_history.at(static_cast<std::size_t>(index % HISTORY_LEN)) = m_value;
    }
}

float MonitoredParameter::getHistoryAt(int index) const {
    return m_history.empty() ? NEGATIVE_INVALID : m_history.at(static_cast<std::size_t>(index % HISTORY_LEN));
}

// Widens ymin and ymax over the `length` entries ending at index, walking backwards. The caller
// must seed both, as they are left untouched when there is no history or no valid entry.
void MonitoredParameter::getHistoryMinMax(int index, int length, float& ymin, float& ymax) const {
    if (m_history.empty()) {
        return;
    }
    for (int step = 0; step < length; ++step) {
        // The second modulo keeps the slot non-negative when the walk passes zero: index 2 at step
        // 5 gives -3, then 4093.
        const int slot = ((index - step) % HISTORY_LEN + HISTORY_LEN) % HISTORY_LEN;
        const float entry = m_history.at(static_cast<std::size_t>(slot));
        if (IsValidValue(entry)) {
            ymin = std::min(ymin, entry);
            ymax = std::max(ymax, entry);
        }
    }
}

void MonitoredParameter::follow(ControlledParameter* previous, ControlledParameter* next) {
    if (previous == next) {
        return;
    }
    if (previous != nullptr) {
        previous->removeEventHandler(this, &MonitoredParameter::OnLimitChanged);
    }
    if (next != nullptr) {
        next->registerEventHandler(this, &MonitoredParameter::OnLimitChanged);
    }
}

void MonitoredParameter::SetLimits(ControlledParameter* upper, AlarmID upperAlarm, ControlledParameter* lower,
                                   AlarmID lowerAlarm) {
    // Must run before the pointers are overwritten, since follow needs the old limits to
    // unsubscribe from them.
    follow(m_upperLimitParam, upper);
    follow(m_lowerLimitParam, lower);
    m_upperLimitParam = upper;
    m_lowerLimitParam = lower;
    m_upperLimitAlarmId = upperAlarm;
    m_lowerLimitAlarmId = lowerAlarm;
    CheckLimits();
}

void MonitoredParameter::SetAlarmsEnabled(bool on) {
    m_alarms_enabled = on;
    CheckLimits();
}

void MonitoredParameter::OnLimitChanged(Parameter* sender, ParameterEvents events) {
    static_cast<void>(sender);
    // Other events of a limit, such as its own alarm changes, cannot alter the comparison.
    if (ParameterEventsExtension::contains(events, ParameterEvents::VALUE)) {
        CheckLimits();
    }
}

// Expects a lower limit that is set and not off, which limitAlarm has checked.
MonitoredParameter::AlarmID MonitoredParameter::lowerAlarm(float converted) const {
    const float limit = m_lowerLimitParam->GetCurrentValueFloat();
    if (m_monitorId != mdl_outNum_full_set::MDL_O_SPO2) {
        return limit > converted ? m_lowerLimitAlarmId : AlarmID::NONE;
    }
    // SpO2 is compared as the raw value and uses its own two alarms instead of the configured one.
    // With a limit of 94 the high-priority threshold is 92.12, so 92 gives the high-priority
    // alarm, 93 the plain one and 94 none. Below 85 the alarm is high priority whatever the limit.
    if (m_value < 85.0F || m_value < 0.98F * limit) {
        return AlarmID::SPO2_LOW_HIGHPRIO;
    }
    return limit > m_value ? AlarmID::SPO2_LOW : AlarmID::NONE;
}

// Picks at most one alarm, with the upper limit tested first. A value equal to its limit raises
// nothing, and an invalid value or disabled alarms give NONE, which also ends an active alarm.
MonitoredParameter::AlarmID MonitoredParameter::limitAlarm() const {
    if (!HasValidValue() || !m_alarms_enabled) {
        return AlarmID::NONE;
    }
    const float converted = GetCurrentValueFloat();
    if (m_upperLimitParam != nullptr && !m_upperLimitParam->CurrentValueIsOff() &&
        m_upperLimitParam->GetCurrentValueFloat() < converted) {
        return m_upperLimitAlarmId;
    }
    if (m_lowerLimitParam != nullptr && !m_lowerLimitParam->CurrentValueIsOff()) {
        return lowerAlarm(converted);
    }
    return AlarmID::NONE;
}

// Raises ALARM only on a change, including the change back to NONE. The new id is stored first, so
// handlers can read it from ActiveAlarmID.
void MonitoredParameter::CheckLimits() {
    const AlarmID alarm = limitAlarm();
    if (alarm != m_activeAlarmId) {
        m_activeAlarmId = alarm;
        dispatchEvent(ParameterEvents::ALARM);
    }
}

} // namespace pneumora

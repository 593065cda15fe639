/*
 * Keeps copies of three float arrays and makes their elements readable by name. Refresh copies the
 * caller's values into the member arrays; Field looks up one name and Fields builds a map of all
 * three. A name and its value are tied together only by having the same index in the name table
 * and the value array, so a change to the array order has to be made in the matching table too.
 */
#include "AKRLDebugMirror.h"

#include <algorithm>
#include <limits>

namespace pneumora {

namespace {
// The element names, in array order.
constexpr std::array<const char*, AKRL_OUTPUT_ELEMENT_NUM> OutputNames = {
    "AKRL_RR",
    "AKRL_ITOE",
    "AKRL_PINSP",
    "AKRL_VTARGET",
    "AKRL_MV_TARGET",
    "AKRL_TITARGET",
    "AKRL_PEEP",
    "AKRL_FIO2",
    "AKRL_P_MV",
    "AKRL_O2_FROZEN",
    "AKRL_MV_FROZEN",
    "AKRL_ALRM_PLIM",
    "AKRL_PERFORM_AUTO_RECRUITMENT",
    "AKRL_FIO2_CHANGE_COUNTDOWN",
    "AKRL_PEEP_CHANGE_COUNTDOWN",
    "AKRL_MV_CTRL_STATE",
    "AKRL_O2_PEEP_STATE",
    "AKRL_O2_FIO2_STATE",
    "AKRL_O2_AR_STATE",
    "AKRL_MV_IS_SPONT",
    "AKRL_O2_100P_ESC",
    "AKRL_RR_TARGET",
    "AKRL_O2_UPPER_THREASHOLD",
    "AKRL_O2_LOWER_THREASHOLD",
    "AKRL_CO2_UPPER_THREASHOLD",
    "AKRL_CO2_LOWER_THREASHOLD",
    "AKRL_CO2_IS_SPONT",
    "AKRL_CO2_SPONT_UPPER_THREASHOLD",
    "AKRL_CO2_SPONT_LOWER_THREASHOLD",
    "AKRL_ALRM_TGT_NOT_MET",
    "AKRL_KRL_VT_MIN",
    "AKRL_KRL_VT_MAX",
    "AKRL_KRL_RR_MIN",
    "AKRL_KRL_RR_MAX",
    "AKRL_O2_ALARM_RECRUITMENT_IN_PROGRESS",
    "AKRL_O2_ALARM_ADJUSTMENT_OFF",
    "AKRL_O2_ALARM_SET_TO_100_DUE_LOWSAT",
    "AKRL_O2_ALARM_CONTROLLER_AT_LIMIT",
    "AKRL_CO2_ALARM_ADJUSTMENT_OFF",
    "AKRL_CO2_ALARM_CONTROLLER_AT_LIMIT",
    "AKRL_SBT_ALARM_ABT_ABORTED",
    "AKRL_SBT_ALARM_SBT_SUCESSFULL",
    "AKRL_O2_CONTROLLER_ACTION",
    "AKRL_O2_CONTROLLER_THERAPY",
    "AKRL_O2_CONTROLLER_PEFIOSPOS",
    "AKRL_O2_CONTROLLER_THERA_DIR",
    "_AKRL_P_LIMIT",
};

// The table's size comes from the array's element count, so one name too many fails to compile,
// while a missing one leaves a null entry at the end.
constexpr std::array<const char*, SBT_SET_NUMELEMENTS> SettingNames = {
    "SBT_START",       "SBT_AUTO_ENABLE", "SBT_MAX_FIO2",   "SBT_MIN_VT",   "SBT_MAX_PEEP",
    "SBT_MAX_PINSP",   "SBT_MIN_PINSP",   "SBT_MAX_RSB",    "SBT_MAX_RR",   "SBT_MIN_F_SPONT",
    "SBT_MAX_CO2_INC", "MAX_RR_INC",      "TOL_START",      "TOL_ABORT",    "SBT_T_STRT",
    "SBT_DUR",         "SBT_PAUSE",       "SBT_START_PEEP", "SBT_START_MV",
};

constexpr std::array<const char*, mdlPatientModelEnum::LBRIF_NUMBER_CHECK_ARRAY> InfoNames = {
    "LBRIF_FUNCTIONAL_RUNNING",
    "LBRIF_CONDITIONS_MET_FOR",
    "LBRIF_SBT_STATE",
    "LBRIF_SBT_RUNNING_SINCE",
    "LBRIF_PEEP_NOT_TOO_HIGH",
    "LBRIF_FiO2_NOT_TOO_HIGH",
    "LBRIF_VT_NOT_TOO_LOW",
    "LBRIF_PINSP_NOT_TOO_HIGH",
    "LBRIF_RSB_NOT_TOO_HIGH",
    "LBRIF_RR_NOT_TOO_HIGH",
    "LBRIF_RRSPONT_NOT_TOO_LOW",
    "LBRIF_SPO2_NOT_TOO_LOW",
    "LBRIF_RRINC_NOT_TOO_HIGH",
    "LBRIF_CO2INC_NOT_TOO_HIGH",
    "LBRIF_START_SBT_IN",
    "LBRIF_SBT_ENDS_IN",
    "LBRIF_CONDITIONS_MET_IN",
    "LBRIF_SBT_EVALUATING_SINCE",
    "LBRIF_SBT_STATUS_INDEPENDENT_COND_COUNTER",
};

// Copies no more than the shorter side holds: 10 values for a mirror of 19 replace elements 0 to 9
// and leave 10 to 18 as they were.
template <std::size_t N> void copyInto(std::array<float, N>& mirror, std::span<const float> values) {
    std::copy_n(values.begin(), std::min(values.size(), N), mirror.begin());
}

// The match is exact and case-sensitive. The result points into the given value array, so it is
// valid only as long as that array; null means no match.
template <std::size_t N>
const float* find(const std::array<const char*, N>& names, const std::array<float, N>& values,
                  QStringView name) {
    for (std::size_t i = 0; i < N; ++i) {
        if (name == QLatin1StringView(names[i])) {
            return &values[i];
        }
    }
    return nullptr;
}

template <std::size_t N>
void addTo(QVariantMap& map, const std::array<const char*, N>& names, const std::array<float, N>& values) {
    for (std::size_t i = 0; i < N; ++i) {
        map.insert(QLatin1StringView(names[i]), values[i]);
    }
}
} // namespace

void AKRLDebugMirror::Refresh(std::span<const float> outputs, std::span<const float> settings,
                              std::span<const float> infos) {
    copyInto(outputs_, outputs);
    copyInto(settings_, settings);
    copyInto(infos_, infos);
}

float AKRLDebugMirror::Field(QStringView name) const {
    // The list is built first, so all three tables are searched before the loop picks the first
    // hit.
    for (const float* found : {find(OutputNames, outputs_, name), find(SettingNames, settings_, name),
                               find(InfoNames, infos_, name)}) {
        if (found != nullptr) {
            return *found;
        }
    }
    // NaN keeps an unknown name apart from an element whose value is 0; test it with isnan, since
    // NaN compares unequal even to itself.
    return std::numeric_limits<float>::quiet_NaN();
}

// Each call builds a new map. QVariantMap sorts by key, so the array order is not kept.
QVariantMap AKRLDebugMirror::Fields() const {
    QVariantMap map;
    addTo(map, OutputNames, outputs_);
    addTo(map, SettingNames, settings_);
    addTo(map, InfoNames, infos_);
    return map;
}

} // namespace pneumora

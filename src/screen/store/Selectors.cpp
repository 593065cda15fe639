/*
 * Reads values out of a MainState without changing it. The parameter readers go through
 * shownRecord, which picks the staged or the live records and throws if the type is missing there.
 * The patient conditions are decoded from the bits of one such value, so they too follow the
 * staged set during staging.
 */
#include "Selectors.h"

#include "StoreUsageError.h"

#include <string>

namespace pneumora {

namespace {

// The result refers into the map passed in, so it is valid only as long as that record exists.
const VentilatorParameterPanelData& record(const VentilatorParameterMap& parameters,
                                           mdlVentilatorParameterType type) {
    const auto found = parameters.find(type);
    if (found == parameters.end()) {
        throw StoreUsageError("The store holds no record of parameter " + std::string(enumName(type)));
    }
    return found->second;
}

const VentilatorParameterPanelData& shownRecord(const MainState& state, mdlVentilatorParameterType type) {
    // There is no fallback between the sets: while staging, a type that has only a live record
    // still throws.
    const bool staging = state.ButtonEventMode != CircleButtonEventMode::VentilatorParameter;
    return record(staging ? state.PanelValues : state.VentilatorParameters, type);
}

// Bits of the Patient_Condition setting, as the closed-loop set-up wizard writes them. The bits do not
// follow the order of the conditions.
struct ConditionBit {
    bool PatientConditions::*condition;
    int bit;
};

// A new condition needs its own power of two here and a field in PatientConditions.
constexpr ConditionBit conditionBits[] = {
    {&PatientConditions::Ards, 1},
    {&PatientConditions::ChronicHypercapnia, 4},
    {&PatientConditions::BrainInjury, 2},
};

} // namespace

float Selectors::GetParameterValue(const MainState& state, mdlVentilatorParameterType type) {
    return shownRecord(state, type).Value;
}

float Selectors::GetParameterMinValue(const MainState& state, mdlVentilatorParameterType type) {
    return shownRecord(state, type).MinValue;
}

float Selectors::GetParameterMaxValue(const MainState& state, mdlVentilatorParameterType type) {
    return shownRecord(state, type).MaxValue;
}

float Selectors::GetParameterResolution(const MainState& state, mdlVentilatorParameterType type) {
    return shownRecord(state, type).Resolution;
}

CircleButtonEventMode Selectors::GetButtonEventMode(const MainState& state) {
    return state.ButtonEventMode;
}

float Selectors::GetPeepModeVentilatorParameter(const MainState& state) {
    // Bypasses shownRecord, so a staged PEEP_Mode is not seen here until it is applied.
    return record(state.VentilatorParameters, mdlVentilatorParameterType::PEEP_Mode).Value;
}

PatientConditions Selectors::GetPatientConditions(const MainState& state) {
    // Truncated towards zero: 2.9 reads as 2.
    const int bits =
        static_cast<int>(GetParameterValue(state, mdlVentilatorParameterType::Patient_Condition));
    PatientConditions conditions;
    for (const auto& row : conditionBits) {
        // A setting of 5 is 4 + 1 and gives Ards and ChronicHypercapnia; a setting of 2 gives
        // BrainInjury alone.
        conditions.*row.condition = (bits & row.bit) != 0;
    }
    return conditions;
}

// The array follows the field order of PatientConditions, not the bit values: a setting of 4 gives
// {0, 1, 0}.
std::array<std::int16_t, 3> Selectors::GetPatientConditionsShort(const MainState& state) {
    const PatientConditions conditions = GetPatientConditions(state);
    return {static_cast<std::int16_t>(conditions.Ards),
            static_cast<std::int16_t>(conditions.ChronicHypercapnia),
            static_cast<std::int16_t>(conditions.BrainInjury)};
}

Selectors::ValueSelector Selectors::GetParameterValueSelector(mdlVentilatorParameterType type) {
    // The type is captured by value, so the selector may outlive this call. Staged or live is
    // decided anew at each call, from the state passed in.
    return [type](const MainState& state) { return GetParameterValue(state, type); };
}

const Selectors::ConditionsSelector& Selectors::GetPatientConditionsSelector() {
    // Built once on first use and shared by all callers, which is why a reference can be returned.
    static const ConditionsSelector selector = [](const MainState& state) {
        return GetPatientConditions(state);
    };
    return selector;
}

} // namespace pneumora

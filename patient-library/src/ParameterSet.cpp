/*
 * Resolves names to table positions and keeps the live values, which start as copies of the
 * table's defaults. Accepted writes raise a revision number, which Patient compares with its own
 * copy to decide whether to rebuild the derived profile.
 */
#include "ParameterSet.h"

#include <algorithm>
#include <cmath>

namespace patient {

namespace {
constexpr std::string_view compartmentSuffix = "_01";
}

std::optional<Parameter> findParameter(std::string_view name) {
    // Compartment parameters are also addressed with the suffix of their (only) compartment.
    bool suffixed =
        name.size() > compartmentSuffix.size() && name.starts_with("c_") && name.ends_with(compartmentSuffix);
    // "c_mno_01" is looked up as "c_mno", while "r_mech_01" keeps its suffix and finds nothing.
    if (suffixed) {
        name.remove_suffix(compartmentSuffix.size());
    }
    for (std::size_t i = 0; i < parameterTable.size(); ++i) {
        if (parameterTable[i].name == name) {
            return static_cast<Parameter>(i);
        }
    }
    return std::nullopt;
}

ParameterSet::ParameterSet() {
    for (std::size_t i = 0; i < parameterCount; ++i) {
        defaults_[i] = parameterTable[i].defaultValue;
        minimum_[i] = parameterTable[i].minimum;
        maximum_[i] = parameterTable[i].maximum;
    }
    resetToDefaults();
}

double ParameterSet::clamp(Parameter parameter, double value) const {
    std::size_t i = index(parameter);
    // Rounding comes before the limits, so the limits win: r_mech 10.6 becomes 11, and 75.2
    // becomes 75 and then 60.
    if (parameterTable[i].wholeNumber) {
        value = std::round(value);
    }
    return std::clamp(value, minimum_[i], maximum_[i]);
}

double ParameterSet::set(Parameter parameter, double value) {
    if (std::isfinite(value)) {
        values_[index(parameter)] = clamp(parameter, value);
        // Rises even when the stored value stays the same; an ignored non-finite value leaves it
        // alone.
        ++revision_;
    }
    return values_[index(parameter)];
}

void ParameterSet::setInitial(Parameter parameter, double value) {
    if (std::isfinite(value)) {
        initialOverrides_[index(parameter)] = clamp(parameter, value);
        set(parameter, value);
    }
}

void ParameterSet::setLimits(Parameter parameter, double defaultValue, double minimum, double maximum) {
    if (!std::isfinite(defaultValue) || !std::isfinite(minimum) || !std::isfinite(maximum) ||
        minimum > maximum) {
        return;
    }
    // The current value and the revision stay as they are; the new default reaches the values at
    // the next resetToDefaults.
    std::size_t i = index(parameter);
    minimum_[i] = minimum;
    maximum_[i] = maximum;
    defaults_[i] = std::clamp(defaultValue, minimum, maximum);
}

void ParameterSet::resetToDefaults() {
    values_ = defaults_;
    ++revision_;
}

void ParameterSet::applyInitialOverrides() {
    for (std::size_t i = 0; i < parameterCount; ++i) {
        if (initialOverrides_[i]) {
            values_[i] = *initialOverrides_[i];
        }
    }
    // One step covers the whole pass, since readers only test whether the number changed.
    ++revision_;
}

void ParameterSet::clearInitialOverrides() {
    initialOverrides_.fill(std::nullopt);
}

} // namespace patient

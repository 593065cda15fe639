// Current values of the named parameters, their limits, the initial values a scenario starts from and the
// initial-value overrides that survive a scenario reload. A write is clamped and readable at once.
#pragma once

#include "ParameterTable.h"

#include <array>
#include <optional>
#include <string_view>

namespace patient {

std::optional<Parameter> findParameter(std::string_view name);

class ParameterSet {
public:
    ParameterSet();

    double operator[](Parameter parameter) const { return values_[index(parameter)]; }
    double minimum(Parameter parameter) const { return minimum_[index(parameter)]; }
    double maximum(Parameter parameter) const { return maximum_[index(parameter)]; }

    // Returns the stored value after clamping; a non-finite value is ignored.
    double set(Parameter parameter, double value);
    void setInitial(Parameter parameter, double value);
    void setLimits(Parameter parameter, double defaultValue, double minimum, double maximum);

    // Back to the configuration defaults. The overrides of setInitial are applied separately, after the
    // scenario's own initial values, so that they survive a reload of the scenario.
    void resetToDefaults();
    void applyInitialOverrides();
    void clearInitialOverrides();

    unsigned revision() const { return revision_; }

private:
    static std::size_t index(Parameter parameter) { return static_cast<std::size_t>(parameter); }
    double clamp(Parameter parameter, double value) const;

    std::array<double, parameterCount> values_{};
    std::array<double, parameterCount> defaults_{};
    std::array<double, parameterCount> minimum_{};
    std::array<double, parameterCount> maximum_{};
    std::array<std::optional<double>, parameterCount> initialOverrides_{};
    unsigned revision_ = 0;
};

} // namespace patient

// Reads a scenario text: the name, a description, initial lines "name = value * comment", a separator
// line holding "***", then timed lines "seconds;name;value * comment". Spaces and carriage returns are
// trimmed; comment lines ("#", "//"), unknown names and unreadable lines are skipped.
#pragma once

#include "ParameterTable.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace patient {

struct ScenarioSetting {
    Parameter parameter;
    double value;
};

struct TimedSetting {
    double seconds;
    Parameter parameter;
    double value;
};

struct Scenario {
    std::string name;
    std::string description;
    std::vector<ScenarioSetting> initial;
    std::vector<TimedSetting> timed; // sorted by time, equal times in text order
};

inline constexpr std::size_t longestScenarioText = 1'000'000;
inline constexpr std::size_t longestScenarioName = 200;

// A text without a printable name or without one readable parameter line is junk: no scenario.
std::optional<Scenario> readScenario(std::string_view text);

} // namespace patient

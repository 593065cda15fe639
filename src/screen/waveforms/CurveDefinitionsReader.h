#pragma once

#include "CurveDefinition.h"

#include <nlohmann/json.hpp>
#include <vector>

namespace pneumora {

// The screen's curve definitions from their content file (an object with the list "curves"); a field
// that is wrong is reported with its path and read as its default.
std::vector<CurveDefinition> readCurveDefinitions(const nlohmann::ordered_json& json, const QString& address);

} // namespace pneumora

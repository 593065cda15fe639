// The model configuration text: one row per parameter, "id, default, minimum, maximum". Header,
// comment ("#") and unreadable rows are skipped; unknown ids are ignored.
#pragma once

#include "ParameterSet.h"

#include <string_view>

namespace patient {

// Applies every readable row to the limits of the set and returns how many rows were applied.
int applyConfiguration(std::string_view text, ParameterSet& parameters);

} // namespace patient

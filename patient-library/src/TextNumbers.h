// Locale-free reading of numbers and fields in configuration and scenario texts.
#pragma once

#include <optional>
#include <string_view>

namespace patient {

std::string_view trimmed(std::string_view text);

// A decimal number with "." as decimal point; "," group separators are skipped, an exponent is allowed.
// Anything else in the field makes it unreadable.
std::optional<double> readNumber(std::string_view field);

} // namespace patient

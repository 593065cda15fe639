/*
 * Trims fields and reads numbers by copying the characters without commas into a fixed buffer and
 * parsing that.
 */
#include "TextNumbers.h"

#include <array>
#include <charconv>
#include <cmath>

namespace patient {

namespace {
bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}
constexpr std::size_t longestNumber = 64;
} // namespace

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

std::optional<double> readNumber(std::string_view field) {
    field = trimmed(field);
    std::array<char, longestNumber> digits{};
    std::size_t length = 0;
    for (char c : field) {
        // Commas are dropped wherever they stand, so "1,250.5" reads as 1250.5, and they do not
        // count towards the length limit.
        if (c == ',') {
            continue;
        }
        if (length == digits.size()) {
            return std::nullopt;
        }
        digits[length++] = c;
    }
    if (length == 0) {
        return std::nullopt;
    }
    const char* begin = digits.data();
    // std::from_chars does not accept a leading plus sign.
    if (*begin == '+') {
        ++begin;
    }
    double value = 0;
    auto [end, error] = std::from_chars(begin, digits.data() + length, value);
    // Parsing must use up the whole field, so "12 cm" fails; the finite test rejects "inf" and
    // "nan", which std::from_chars accepts.
    if (error != std::errc{} || end != digits.data() + length || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

} // namespace patient

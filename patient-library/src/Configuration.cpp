/*
 * Reads the configuration text row by row and writes a row's limits into the ParameterSet only
 * after the whole row has passed its checks, so a rejected row changes nothing.
 */
#include "Configuration.h"

#include "TextNumbers.h"

#include <array>

namespace patient {

namespace {

constexpr std::size_t configurationFields = 4;

bool isSeparator(char c) {
    return c == ',' || c == ';' || c == '\t';
}

bool applyRow(std::string_view row, ParameterSet& parameters) {
    std::array<std::string_view, configurationFields> fields{};
    std::size_t count = 0;
    std::size_t start = 0;
    // Runs one step past the end, because the last field has no separator after it. A fifth field
    // rejects the row, even an empty one after a trailing comma.
    for (std::size_t i = 0; i <= row.size(); ++i) {
        if (i == row.size() || isSeparator(row[i])) {
            if (count == fields.size()) {
                return false;
            }
            fields[count++] = trimmed(row.substr(start, i - start));
            start = i + 1;
        }
    }
    if (count != configurationFields) {
        return false;
    }
    auto parameter = findParameter(fields[0]);
    auto defaultValue = readNumber(fields[1]);
    auto minimum = readNumber(fields[2]);
    auto maximum = readNumber(fields[3]);
    if (!parameter || !defaultValue || !minimum || !maximum || *minimum > *maximum) {
        return false;
    }
    parameters.setLimits(*parameter, *defaultValue, *minimum, *maximum);
    return true;
}

} // namespace

int applyConfiguration(std::string_view text, ParameterSet& parameters) {
    int applied = 0;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        std::string_view row = trimmed(text.substr(0, end));
        // Shrinks the text before the row is judged, so the continue below cannot repeat the same
        // row. Without a final newline the whole rest is consumed.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (row.empty() || row.front() == '#') {
            continue;
        }
        if (applyRow(row, parameters)) {
            ++applied;
        }
    }
    return applied;
}

} // namespace patient

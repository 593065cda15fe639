/*
 * Parses a scenario text line by line into a Scenario whose timed lines are ready for playback in
 * order. Each line is cut off the front of the text, split into fields and turned into a setting
 * only if its parameter name and numbers can be read. The order of lines matters: the name comes
 * first, the next line is taken as the description, and a separator switches from initial to timed
 * lines for the rest of the text.
 */
#include "ScenarioText.h"

#include "ParameterSet.h"
#include "TextNumbers.h"

#include <algorithm>
#include <array>

namespace patient {

namespace {

constexpr std::size_t mostSettings = 10'000;

// Bytes from 0x80 up pass, so UTF-8 names are accepted; a tab inside the text fails. Empty text
// passes, which is why the name is tested for emptiness separately.
bool isPrintable(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) {
        auto byte = static_cast<unsigned char>(c);
        return byte >= 0x20 && byte != 0x7f;
    });
}

bool isComment(std::string_view line) {
    return line.starts_with('#') || line.starts_with("//");
}

// Splits at every one of the separators; returns the number of fields, at most fields.size().
template <std::size_t N>
std::size_t split(std::string_view line, std::string_view separators,
                  std::array<std::string_view, N>& fields) {
    std::size_t count = 0;
    std::size_t start = 0;
    // The index runs one past the last character so that the end of the line closes the last
    // field. Once the array is full, the rest of the line is dropped.
    for (std::size_t i = 0; i <= line.size() && count < N; ++i) {
        if (i == line.size() || separators.find(line[i]) != std::string_view::npos) {
            fields[count++] = trimmed(line.substr(start, i - start));
            start = i + 1;
        }
    }
    return count;
}

std::optional<ScenarioSetting> readInitialLine(std::string_view line) {
    std::array<std::string_view, 3> fields{};
    // The third field only catches the comment: "a = 5 * note" splits into "a", "5" and "note", so
    // the note never reaches the number reader.
    if (split(line, "=*", fields) < 2) {
        return std::nullopt;
    }
    auto parameter = findParameter(fields[0]);
    auto value = readNumber(fields[1]);
    if (!parameter || !value) {
        return std::nullopt;
    }
    return ScenarioSetting{*parameter, *value};
}

std::optional<TimedSetting> readTimedLine(std::string_view line) {
    std::array<std::string_view, 4> fields{};
    if (split(line, ";*", fields) < 3) {
        return std::nullopt;
    }
    auto seconds = readNumber(fields[0]);
    auto parameter = findParameter(fields[1]);
    auto value = readNumber(fields[2]);
    if (!seconds || *seconds < 0 || !parameter || !value) {
        return std::nullopt;
    }
    return TimedSetting{*seconds, *parameter, *value};
}

std::string_view takeLine(std::string_view& text) {
    // Without a line break the whole rest is the line and the text becomes empty, which ends the
    // callers' loops.
    std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    return trimmed(line);
}

} // namespace

std::optional<Scenario> readScenario(std::string_view text) {
    if (text.size() > longestScenarioText) {
        return std::nullopt;
    }
    Scenario scenario;
    std::string_view name = takeLine(text);
    while (name.empty() && !text.empty()) {
        name = takeLine(text);
    }
    if (name.empty() || name.size() > longestScenarioName || !isPrintable(name) || isComment(name)) {
        return std::nullopt;
    }
    scenario.name = std::string(name);
    // The line right after the name is consumed here whatever it holds, so a blank line is needed
    // there when there is no description.
    std::string_view description = takeLine(text);
    if (isPrintable(description)) {
        scenario.description = std::string(description);
    }
    bool timedSection = false;
    while (!text.empty()) {
        std::string_view line = takeLine(text);
        if (line.empty() || isComment(line)) {
            continue;
        }
        if (line.find("***") != std::string_view::npos) {
            timedSection = true;
            continue;
        }
        // The limit covers initial and timed settings together; what was read before it is kept.
        if (scenario.initial.size() + scenario.timed.size() >= mostSettings) {
            break;
        }
        if (!timedSection) {
            if (auto setting = readInitialLine(line)) {
                scenario.initial.push_back(*setting);
            }
        } else if (auto timed = readTimedLine(line)) {
            scenario.timed.push_back(*timed);
        }
    }
    if (scenario.initial.empty() && scenario.timed.empty()) {
        return std::nullopt;
    }
    // Playback stops at the first line not yet due, so times must ascend. The stable sort keeps
    // text order at equal times, so the later line wins when both set the same parameter.
    std::stable_sort(scenario.timed.begin(), scenario.timed.end(),
                     [](const TimedSetting& a, const TimedSetting& b) { return a.seconds < b.seconds; });
    return scenario;
}

} // namespace patient

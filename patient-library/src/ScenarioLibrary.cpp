/*
 * Holds a bounded list of scenarios and plays one of them into a ParameterSet. Starting a scenario
 * resets the clock and the cursor, writes the initial values and applies the timed lines due at
 * second 0; advancing moves the clock and applies what has come due since. The cursor only moves
 * forward during a run, so a timed line is written at most once per start, which relies on the
 * lines being sorted by time.
 */
#include "ScenarioLibrary.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace patient {

// The index returned is 0-based while find() and start() count from 1, so a scenario added at
// index 0 is started as number 1.
int ScenarioLibrary::add(Scenario scenario) {
    if (scenarios_.size() >= mostScenarios) {
        return -1;
    }
    scenarios_.push_back(std::move(scenario));
    return static_cast<int>(scenarios_.size()) - 1;
}

// Number 0 gives null too; current_ is 0 when nothing runs, and the other methods detect that
// state through this result.
const Scenario* ScenarioLibrary::find(int number) const {
    if (number < 1 || number > count()) {
        return nullptr;
    }
    return &scenarios_[static_cast<std::size_t>(number - 1)];
}

void ScenarioLibrary::printNames(unsigned char* out) const {
    if (out == nullptr) {
        return;
    }
    std::size_t used = 0;
    for (std::size_t i = 0; i < scenarios_.size(); ++i) {
        std::string line = std::to_string(i + 1) + ": " + scenarios_[i].name + "\n";
        // The extra 1 keeps room for the closing zero. The caller's buffer must hold
        // nameBufferSize bytes; the list ends before the first line that would not fit.
        if (used + line.size() + 1 > nameBufferSize) {
            break;
        }
        std::copy(line.begin(), line.end(), out + used);
        used += line.size();
    }
    out[used] = 0;
}

bool ScenarioLibrary::start(int number, ParameterSet& parameters) {
    const Scenario* scenario = find(number);
    // An unknown number leaves the running scenario and its clock untouched.
    if (scenario == nullptr) {
        return false;
    }
    current_ = number;
    clock_ = 0;
    next_ = 0;
    for (const ScenarioSetting& setting : scenario->initial) {
        parameters.set(setting.parameter, setting.value);
    }
    applyDue(parameters);
    return true;
}

void ScenarioLibrary::stop() {
    current_ = 0;
    clock_ = 0;
    next_ = 0;
}

void ScenarioLibrary::applyDue(ParameterSet& parameters) {
    const Scenario* scenario = find(current_);
    if (scenario == nullptr) {
        return;
    }
    while (next_ < scenario->timed.size() && scenario->timed[next_].seconds <= clock_) {
        parameters.set(scenario->timed[next_].parameter, scenario->timed[next_].value);
        ++next_;
    }
}

void ScenarioLibrary::advance(double seconds, ParameterSet& parameters) {
    if (current_ == 0 || !std::isfinite(seconds) || seconds <= 0) {
        return;
    }
    clock_ += seconds;
    // The clock runs on in manual mode, so the first advance after switching back applies the
    // overdue lines together, in order of time.
    if (!manual_) {
        applyDue(parameters);
    }
}

double ScenarioLibrary::duration() const {
    const Scenario* scenario = find(current_);
    return scenario == nullptr || scenario->timed.empty() ? 0 : scenario->timed.back().seconds;
}

int ScenarioLibrary::chapterCount() const {
    const Scenario* scenario = find(current_);
    if (scenario == nullptr) {
        return 0;
    }
    // Lines that share a time form one chapter: times 10, 10 and 30 make three chapters with the
    // initial values.
    int chapters = 1; // the initial values
    for (std::size_t i = 0; i < scenario->timed.size(); ++i) {
        if (i == 0 || scenario->timed[i].seconds != scenario->timed[i - 1].seconds) {
            ++chapters;
        }
    }
    return chapters;
}

int ScenarioLibrary::chapterNumber() const {
    const Scenario* scenario = find(current_);
    if (scenario == nullptr) {
        return 0;
    }
    int chapter = 1;
    // Counts the distinct times among the lines already applied: with times 10, 10 and 30 and
    // next_ at 2, the chapter is 2.
    for (std::size_t i = 0; i < next_; ++i) {
        if (i == 0 || scenario->timed[i].seconds != scenario->timed[i - 1].seconds) {
            ++chapter;
        }
    }
    return chapter;
}

void ScenarioLibrary::jumpToChapter(int chapter, ParameterSet& parameters) {
    const Scenario* scenario = find(current_);
    if (scenario == nullptr || chapter < 2) {
        return;
    }
    int seen = 1;
    for (std::size_t i = 0; i < scenario->timed.size(); ++i) {
        if (i == 0 || scenario->timed[i].seconds != scenario->timed[i - 1].seconds) {
            if (++seen == chapter) {
                // The clock never goes back. On a jump forward, applyDue() also writes the lines
                // of the chapters in between, so their changes are not lost.
                clock_ = std::max(clock_, scenario->timed[i].seconds);
                applyDue(parameters);
                return;
            }
        }
    }
}

} // namespace patient

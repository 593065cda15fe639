// The scenarios the library holds and the one that runs: its clock counts seconds of simulated time
// since it was chosen, and its timed lines change parameters when their time has come. A manual
// scenario holds its timed lines until it is switched back.
#pragma once

#include "ParameterSet.h"
#include "ScenarioText.h"

#include <cstddef>
#include <vector>

namespace patient {

class ScenarioLibrary {
public:
    static constexpr std::size_t mostScenarios = 1000;
    static constexpr std::size_t nameBufferSize = 1'024'000;

    // The 0-based index of the added scenario, or -1 when the library is full.
    int add(Scenario scenario);
    int count() const { return static_cast<int>(scenarios_.size()); }
    // 1-based; null when out of range.
    const Scenario* find(int number) const;
    void printNames(unsigned char* out) const;

    // Starts scenario number (1-based) at time 0 and writes its initial values.
    bool start(int number, ParameterSet& parameters);
    void stop();
    int current() const { return current_; }
    void advance(double seconds, ParameterSet& parameters);

    double clock() const { return clock_; }
    double duration() const;
    int chapterCount() const;
    int chapterNumber() const;
    void jumpToChapter(int chapter, ParameterSet& parameters);
    bool manual() const { return manual_; }
    void setManual(bool manual) { manual_ = manual; }

private:
    void applyDue(ParameterSet& parameters);

    std::vector<Scenario> scenarios_;
    int current_ = 0;
    double clock_ = 0;
    std::size_t next_ = 0;
    bool manual_ = false;
};

} // namespace patient

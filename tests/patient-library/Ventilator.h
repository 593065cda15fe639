// A small stand-in for the application's breath controller: it drives the patient library through its
// C interface only, breath by breath and sample by sample, and measures each breath from its samples.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace test {

enum class Mode { volume, pressure, support };
enum class Hold { none = 0, inspiratory = 1, expiratory = 2, both = 3 };

struct Settings {
    Mode mode = Mode::volume;
    double rate = 12;     // 1/min, 0 for none
    double volume = 500;  // ml
    double pressure = 15; // cmH2O above PEEP
    double fio2 = 0.21;
    double peep = 5;
    double ratio = 0.5; // Ti/Te
    double ets = -1;
    double pause = 0; // share of the cycle
    double pressureMaximum = 80;
    double pressureLimit = 0;
};

struct Sample {
    float flow, volume, oesophageal, airway, transpulmonary, co2, pleth;
    bool inspiration;
};

struct Breath {
    std::array<float, 98> outputs{};
    std::array<float, 10> spontaneous{};
    std::vector<Sample> samples;
    double inspiration = 0, cycle = 0; // s, as the library timed them
    double tidalVolume = 0;            // ml, highest volume of the samples
    double peak = 0;                   // cmH2O, highest airway pressure
    double plateau = 0;                // cmH2O, airway pressure at the end of the pause or hold
    double totalPeep = 0;              // cmH2O at the end of an expiratory hold
    double endTidalCO2 = 0;
    double meanInspiratoryFlow = 0; // ml/s during the flow phase
};

// Pressure support without a set rate: the breaths are the patient's, cycled at 25 % of the peak flow.
Settings pressureSupport(double support);

std::string readContent(const std::string& name);

// Initialises the library with the packaged configuration and scenarios and selects one (1-based).
void startLibrary(int scenario);

Breath breathe(const Settings& settings, Hold hold = Hold::none);
// Breathes for a number of seconds and returns the last breath.
Breath ventilate(const Settings& settings, double seconds);

float parameter(const char* name);
void setParameter(const char* name, float value);

} // namespace test

namespace test {

// Expiratory time constant of a breath: the slope of volume against flow over its passive expiration.
double expiratoryTimeConstant(const Breath& breath);

// Severinghaus' dissociation curve, to check the SpO2 the library reports.
double saturation(double po2);

} // namespace test

namespace test {

// The closed-loop side of the ventilator: before each breath the law is asked, its settings applied.
struct ClosedLoopRun {
    bool minuteVolume = false, peep = false, oxygen = false;
    double percent = 100, pressureLimit = 35, peepValue = 5, fio2 = 0.4;
    std::array<float, 47> law{};
    std::array<float, 19> trial{};
    std::array<float, 19> trialSettings{-1, 0,  0.4f, 5,   8,   15,   5,    105, 35, 0,
                                        8,  50, 180,  180, 300, 1800, 3600, 5,   25};
    Breath last;
    bool started = false;

    Breath next();
};

} // namespace test

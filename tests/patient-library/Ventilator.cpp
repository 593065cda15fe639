/*
 * Plays the ventilator for the patient library: startLibrary loads the texts and selects a
 * patient, breathe lets the library time one breath and then feeds it through step in samples of
 * 20 ms. ventilate repeats breathe with fixed settings, while ClosedLoopRun::next takes the
 * settings for each breath from the library's control law. The patient's state lives in the
 * library and not here, so a breath depends on those before it, and startLibrary has to run first.
 * The remaining functions work on finished numbers and do not call the library.
 */
#include "Ventilator.h"

#include "CorvaneLibrary2.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

namespace test {

namespace {
// Seconds per sample. The same step appears as 0.02f in startLibrary and as 20 ms in breathe, so
// the three must change together.
constexpr double sampleTime = 0.02;
// 25 samples of 20 ms make an expiratory hold of 0.5 s.
constexpr int holdSamples = 25;

std::vector<char> writable(const std::string& text) {
    std::vector<char> buffer(text.begin(), text.end());
    buffer.push_back('\0');
    return buffer;
}

// Sends one sample, so the single floats serve as arrays of length 1. State 1 is inspiration and 2
// expiration. During inspiration, maneuver 1 goes with a flow in ml/s and 2 with an airway
// pressure that includes PEEP; 3 and 4 are the holds after inspiration and expiration, sent with
// data 0.
Sample step(float data, short state, short maneuver) {
    float time = 0;
    Sample s{};
    callRCmodel_inclMetabolics_CL2(&time, &data, 1, state, maneuver, &s.flow, &s.volume, &s.oesophageal,
                                   &s.airway, &s.transpulmonary, &s.co2, &s.pleth);
    s.inspiration = state == 1;
    return s;
}
} // namespace

Settings pressureSupport(double support) {
    Settings s;
    s.mode = Mode::support;
    s.rate = 0;
    s.ratio = -1;
    s.ets = 0.25;
    s.pressure = support;
    return s;
}

// A file that cannot be opened gives an empty string and no error here; the trouble shows only
// when the text is used.
std::string readContent(const std::string& name) {
    std::ifstream file(std::string(PATIENT_CONTENT_DIR) + "/" + name);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

void startLibrary(int scenario) {
    auto configuration = writable(readContent("id_list_new.csv"));
    initModel_CL2(configuration.data());
    setRCsampleTime_CL2(0.02f);
    // Adds the scenarios only while the library has none, so a repeated start does not append them
    // again. With an empty list their order here sets their numbers: 4 selects 4-copd.sce.
    if (getScenarioNum_CL2() <= 0) {
        for (const char* name : {"1-normal.sce", "2-ards-moderate.sce", "3-ards-severe.sce", "4-copd.sce"}) {
            auto text = writable(readContent(name));
            addScenario_CL2(text.data());
        }
    }
    setScenario_CL2(scenario);
    setParameter("rcexp_mod", 1);
    setParameter("c_s_diff_o2_01", 1);
    setParameter("c_pos_z_01", 0);
}

Breath breathe(const Settings& s, Hold hold) {
    Breath b;
    std::array<float, 10> autoSet{};
    bool volume = s.mode == Mode::volume;
    // A volume breath passes pressure 0 and a pressure breath passes volume 0. The floor of 0.01
    // keeps a pressure breath with no support from passing zero for both.
    float perKg = volume ? vml_to_vpkg_CL2(static_cast<float>(s.volume), 1) : 0.0f;
    float pressure = volume ? 0.0f : static_cast<float>(std::max(s.pressure, 0.01));
    callModelETS_PmaxPlim_CL2(static_cast<float>(s.rate), perKg, pressure, static_cast<float>(s.fio2),
                              static_cast<float>(s.peep), static_cast<float>(s.ratio),
                              static_cast<float>(s.ets), 60, static_cast<float>(s.pause),
                              static_cast<float>(s.pressureMaximum), static_cast<float>(s.pressureLimit), 0,
                              b.outputs.data(), autoSet.data());
    // Must follow the model call, which settles the timing: entry 5 is used as the rate and entry
    // 6 as Ti/Te.
    getLastSpontOut_CL2(b.spontaneous.data());
    // Rate 12 gives a cycle of 5000 ms; a ratio of 0.5 gives 0.5 / 1.5 * 5000, rounded to 1667 ms
    // of inspiration. That makes 250 samples in total, 84 of them inspiratory.
    double cycleMs = std::trunc(60000.0 / b.spontaneous[5]);
    double r = std::nearbyint(b.spontaneous[6] * 100.0) / 100.0;
    double inspirationMs = std::nearbyint(r / (r + 1) * cycleMs);
    b.cycle = cycleMs / 1000;
    b.inspiration = inspirationMs / 1000;
    // As the breath phases do: a phase ends after the first sample that reaches its time.
    int total = static_cast<int>(std::ceil(cycleMs / 20));
    int inspiratory = static_cast<int>(std::ceil(inspirationMs / 20));
    // The pause is a share of the whole cycle but is taken from the inspiration. With the numbers
    // above and a pause of 0.1, 0.5 s are held and 500 ml flow in 1.167 s, about 428 ml/s. The
    // floor of 0.02 s keeps one sample of flow and avoids a division by zero.
    double pause = s.pause * b.cycle;
    double flowTime = std::max(b.inspiration - pause, 0.02);
    float flow = static_cast<float>(s.volume / flowTime);
    double flowSum = 0;
    int flowSamples = 0;
    for (int k = 0; k < inspiratory; ++k) {
        double t = k * sampleTime;
        // The margin of 1e-9 stops rounding in k * sampleTime from adding a flow sample at the
        // very end of the flow phase.
        Sample x = volume ? step(t < flowTime - 1e-9 ? flow : 0.0f, 1, 1)
                          : step(static_cast<float>(s.peep + pressure), 1, 2);
        if (volume && t < flowTime - 1e-9) {
            flowSum += x.flow;
            ++flowSamples;
        }
        b.samples.push_back(x);
    }
    // Hold is read as two bits, so Hold::both (3) takes this branch and the expiratory one.
    if ((static_cast<int>(hold) & 1) != 0) {
        // A short occlusion reads the alveolar pressure at the end of inspiration.
        for (int k = 0; k < 3; ++k) {
            b.samples.push_back(step(0, 1, 3));
        }
    }
    // Read before any expiratory sample is added, so back() is still the last sample of the
    // inspiration or its hold.
    if (!b.samples.empty()) {
        b.plateau = b.samples.back().airway;
    }
    for (int k = inspiratory; k < total; ++k) {
        b.samples.push_back(step(static_cast<float>(s.peep), 2, volume ? 1 : 2));
    }
    // Taken before the expiratory hold, whose samples would otherwise be the last ones.
    b.endTidalCO2 = b.samples.empty() ? 0 : b.samples.back().co2;
    if ((static_cast<int>(hold) & 2) != 0) {
        for (int k = 0; k < holdSamples; ++k) {
            b.samples.push_back(step(0, 2, 4));
        }
        b.totalPeep = b.samples.back().airway;
    }
    // Both maxima start from 0 and include the hold samples.
    for (const Sample& x : b.samples) {
        b.tidalVolume = std::max(b.tidalVolume, static_cast<double>(x.volume));
        b.peak = std::max(b.peak, static_cast<double>(x.airway));
    }
    b.meanInspiratoryFlow = flowSamples > 0 ? flowSum / flowSamples : 0;
    return b;
}

Breath ventilate(const Settings& settings, double seconds) {
    Breath last;
    double elapsed = 0;
    // At least one breath runs, even for 0 seconds, and the last one may pass the limit: 10 s at a
    // 5 s cycle are two breaths.
    do {
        last = breathe(settings);
        elapsed += last.cycle;
    } while (elapsed < seconds);
    return last;
}

float parameter(const char* name) {
    std::string text(name);
    auto buffer = writable(text);
    return getParameterValue_CL2(buffer.data());
}

void setParameter(const char* name, float value) {
    std::string text(name);
    auto buffer = writable(text);
    modifyParameter_CL2(value, buffer.data());
}

} // namespace test

namespace test {

double expiratoryTimeConstant(const Breath& breath) {
    std::vector<const Sample*> expiration;
    for (const Sample& s : breath.samples) {
        if (!s.inspiration) {
            expiration.push_back(&s);
        }
    }
    // Skip the first samples of the pressure step; use the decay while flow is still clear of zero.
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    int n = 0;
    double peak = 0;
    for (const Sample* s : expiration) {
        peak = std::min(peak, static_cast<double>(s->flow));
    }
    for (std::size_t i = 2; i < expiration.size(); ++i) {
        double q = expiration[i]->flow;
        // Expiratory flow is negative, so peak is the lowest value. With a peak of -1000 ml/s the
        // fit ends at the first flow above -100.
        if (q > 0.1 * peak) {
            break;
        }
        double v = expiration[i]->volume;
        sx += q;
        sy += v;
        sxx += q * q;
        sxy += q * v;
        ++n;
    }
    if (n < 3) {
        return 0;
    }
    // Least-squares slope of volume over flow, in ml per ml/s and so in seconds. Falling from 500
    // ml at -1000 ml/s to 250 ml at -500 ml/s gives -0.5, returned as 0.5 s.
    double slope = (n * sxy - sx * sy) / (n * sxx - sx * sx);
    return -slope;
}

// Returns a fraction, not percent: a po2 of 100 gives 1015000 / 1038400, about 0.977.
double saturation(double po2) {
    double x = po2 * po2 * po2 + 150 * po2;
    return x / (x + 23400);
}

} // namespace test

namespace test {

Breath ClosedLoopRun::next() {
    Settings s;
    s.mode = Mode::pressure;
    s.ets = 0.25;
    // The first breath runs on the library's standard values and does not ask the law. From then
    // on law carries each answer into the next call, so it must not be cleared between breaths.
    if (!started) {
        float percentStart = 0, pressure = 0, rate = 0, ratio = 0;
        getStandardKRLParam_CL2(&percentStart, &pressure, &rate, &ratio);
        law.fill(0);
        law[0] = rate;
        law[1] = ratio;
        law[2] = pressure;
        law[6] = static_cast<float>(peepValue);
        law[7] = static_cast<float>(fio2);
        law[8] = static_cast<float>(percent);
        started = true;
    } else {
        updateSBT_CL2(trialSettings.data());
        callAKRL_CL2(static_cast<float>(percent), static_cast<float>(pressureLimit), 0,
                     static_cast<float>(peepValue), static_cast<float>(fio2), 0, 0, minuteVolume ? 1 : 0,
                     peep ? 1 : 0, oxygen ? 1 : 0, 0, 0, law.data());
        // Only a loop that is switched on writes back its result; otherwise the caller's own value
        // is kept and passed again next time.
        if (minuteVolume) {
            percent = law[8];
        }
        if (peep) {
            peepValue = law[6];
        }
        if (oxygen) {
            fio2 = law[7];
        }
    }
    s.rate = law[0];
    s.ratio = law[1];
    s.pressure = law[2];
    s.peep = peepValue;
    s.fio2 = fio2;
    s.pressureLimit = pressureLimit;
    last = breathe(s);
    getSBTInfos_CL2(trial.data());
    return last;
}

} // namespace test

// What each scenario shows at steady state, and the gas exchange under any ventilation.
#include "CorvaneLibrary2.h"
#include "Ventilator.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace test;

namespace {

// Ventilates each scenario for long enough that its gas stores settle, then checks mechanics and
// blood gases against clinical ranges and against relations that hold at any setting. Further
// tests follow the patient through changes: a new rate or FiO2, apnoea, and breathing of its own
// under pressure support. Results are read by index from the output array, so an index must keep
// its meaning across the tests. The library holds one running patient: consecutive ventilate calls
// continue it, and startLibrary begins a new case.
struct Range {
    double low, high;
};

// Both bounds are inclusive, and EXPECT lets the test go on, so one run can report several values
// out of range.
void expectIn(double value, Range range, const char* what) {
    EXPECT_GE(value, range.low) << what;
    EXPECT_LE(value, range.high) << what;
}

TEST(NormalLungs, ShowNormalMechanicsAndGases) {
    startLibrary(1);
    Settings s; // 500 ml x 12, air, PEEP 5
    const auto o = ventilate(s, 2400).outputs;
    expectIn(o[4], {52, 70}, "compliance");
    expectIn(o[2], {8, 12}, "resistance");
    expectIn(o[6], {36, 46}, "PaCO2");
    expectIn(o[5], {78, 105}, "PaO2");
    // SpO2 comes as a fraction, so it is scaled to percent for the range.
    expectIn(o[1] * 100, {95, 99}, "SpO2");
    expectIn(o[6] - o[0], {2, 6}, "PaCO2 - PetCO2");
}

struct ArdsCase {
    int scenario;
    Range compliance;
    Range oxygenation; // PaO2/FiO2 at PEEP 5
};

class Ards : public ::testing::TestWithParam<ArdsCase> {};

TEST_P(Ards, IsStiffShuntedAndAnswersPeep) {
    const ArdsCase& c = GetParam();
    startLibrary(c.scenario);
    Settings s;
    s.volume = 420;
    s.rate = 20;
    s.fio2 = 0.6;
    const auto low = ventilate(s, 1800).outputs;
    expectIn(low[4], c.compliance, "compliance");
    double ratio = low[5] / s.fio2;
    expectIn(ratio, c.oxygenation, "PaO2/FiO2");
    // The same patient goes on from PEEP 5 without a restart, so the gain is that of raising PEEP
    // in a settled lung. A ratio of 150 must reach at least 195.
    s.peep = 15;
    const auto high = ventilate(s, 1800).outputs;
    EXPECT_GE(high[5] / s.fio2, 1.3 * ratio) << "PaO2/FiO2 at PEEP 15";
}

INSTANTIATE_TEST_SUITE_P(Scenarios, Ards,
                         ::testing::Values(ArdsCase{2, {30, 40}, {100, 200}},
                                           ArdsCase{3, {18, 28}, {0, 100}}));

TEST(Copd, IsObstructedAndTrapsAirAtFastRates) {
    startLibrary(4);
    Settings s;
    const auto o = ventilate(s, 600).outputs;
    expectIn(o[2], {20, 28}, "resistance");
    expectIn(o[4], {60, 80}, "compliance");
    s.rate = 25;
    // At 25 breaths a minute and 1:1 the expiration lasts 1.2 s. A resistance of 24 and a
    // compliance of 70 give a time constant of about 1.7 s, so the lung cannot empty before the
    // next breath.
    s.ratio = 1;
    Breath b = ventilate(s, 120);
    EXPECT_GE(b.outputs[11], 3) << "reported auto-PEEP";
    Breath held = breathe(s, Hold::expiratory);
    // The hold reads total PEEP, so the set PEEP comes off before it is compared with the same
    // limit as the reported value.
    EXPECT_GE(held.totalPeep - s.peep, 3) << "measured auto-PEEP";
}

struct Ventilation {
    int scenario;
    double volume, rate, fio2;
    // PaCO2 over alveolar PCO2: the shunt's venous admixture lifts PaCO2, by most in severe ARDS.
    double arterialGap = 0.1;
};

class AnyVentilation : public ::testing::TestWithParam<Ventilation> {};

TEST_P(AnyVentilation, KeepsTheMassBalanceAndTheDissociationCurve) {
    const Ventilation& v = GetParam();
    startLibrary(v.scenario);
    Settings s;
    s.volume = v.volume;
    s.rate = v.rate;
    s.fio2 = v.fio2;
    const auto o = ventilate(s, 3600).outputs;
    // Output 33 is in ml/min and the factor makes it l/min. With PaCO2 40 and 4300 ml/min the left
    // side is 172; a CO2 output of 200 ml/min gives 172.6 on the right.
    double left = o[6] * o[33] * 0.001;
    double right = 0.863 * o[40];
    EXPECT_NEAR(left, right, v.arterialGap * right)
        << "PaCO2 x alveolar ventilation against 0.863 x CO2 output";
    // Saturation is a fraction here, so 0.02 means two percentage points.
    EXPECT_NEAR(o[1], saturation(o[5]), 0.02) << "SpO2 against the curve at PaO2 " << o[5];
}

INSTANTIATE_TEST_SUITE_P(Table, AnyVentilation,
                         ::testing::Values(Ventilation{1, 500, 12, 0.21}, Ventilation{1, 350, 20, 0.21},
                                           Ventilation{1, 800, 8, 0.4}, Ventilation{1, 300, 10, 0.6},
                                           Ventilation{2, 420, 20, 0.6}, Ventilation{3, 380, 24, 0.8, 0.17},
                                           Ventilation{4, 600, 10, 0.3}, Ventilation{4, 450, 16, 0.21}));

// Minutes until a value has covered 63 % of its way to the new steady state.
template <typename Read> double settlingMinutes(const Settings& s, double minutes, Read read) {
    std::vector<double> values;
    // The caller has already changed the setting, so the start is the first breath under the new
    // one.
    double start = read(breathe(s).outputs);
    double elapsed = 0;
    while (elapsed < minutes * 60) {
        Breath b = breathe(s);
        elapsed += b.cycle;
        values.push_back(read(b.outputs));
    }
    // The last breath stands for the new steady state, so the run must be long enough to reach it;
    // a shorter run would make the time look too short.
    double end = values.back();
    for (std::size_t i = 0; i < values.size(); ++i) {
        // Absolute differences let the same test serve rising and falling values: from 40 towards
        // 30, the first value at or below 33.7 counts.
        if (std::abs(values[i] - start) >= 0.63 * std::abs(end - start)) {
            // Breath count over rate gives minutes: index 36 at 18 a minute is 2 minutes.
            return static_cast<double>(i) * 60 / s.rate / 60;
        }
    }
    return minutes;
}

TEST(Stores, CarbonDioxideSettlesInMinutesOxygenInAboutOne) {
    startLibrary(1);
    Settings s;
    ventilate(s, 1800);
    s.rate = 18;
    double co2 = settlingMinutes(s, 60, [](const auto& o) { return o[6]; });
    EXPECT_GE(co2, 2.0);
    EXPECT_LE(co2, 15.0);
    // Oxygen is stepped only after the hour at rate 18, so the CO2 change is over and FiO2 alone
    // moves PaO2.
    s.fio2 = 0.5;
    double o2 = settlingMinutes(s, 10, [](const auto& o) { return o[5]; });
    EXPECT_GE(o2, 0.15);
    EXPECT_LE(o2, 2.0);
}

// Settles the patient at the given FiO2, stops the ventilation and returns SpO2 as a fraction
// after the given minutes. paco2Rise may be null; otherwise it receives mmHg per minute, if at
// least three full minutes were recorded.
double apneaSpo2After(double fio2, double minutes, double* paco2Rise) {
    startLibrary(1);
    Settings s;
    s.fio2 = fio2;
    ventilate(s, 1800);
    std::array<float, 98> outputs{};
    std::array<float, 10> autoSet{};
    std::array<float, 9> apnea{};
    // Spontaneous mode with a passive patient: nothing breathes.
    callModelETS_PmaxPlim_CL2(0, 0, 0.01f, static_cast<float>(fio2), 5, -1, 0.25f, 60, 0, 80, 0, 0,
                              outputs.data(), autoSet.data());
    std::array<float, 10> spontaneous{};
    getLastSpontOut_CL2(spontaneous.data());
    EXPECT_EQ(spontaneous[9], 1.0f);
    EXPECT_GT(spontaneous[5], 0.0f);
    std::vector<double> paco2;
    int seconds = static_cast<int>(minutes * 60);
    for (int second = 0; second < seconds; ++second) {
        // Fifty samples of 20 ms make one second of simulated time, held at PEEP 5.
        for (int k = 0; k < 50; ++k) {
            float peep = 5, time = 0, out[7];
            callRCmodel_inclMetabolics_CL2(&time, &peep, 1, 2, 2, &out[0], &out[1], &out[2], &out[3], &out[4],
                                           &out[5], &out[6]);
        }
        EXPECT_EQ(callModel_Apnea_CL2(1, apnea.data()), 1);
        // Samples fall on the end of each full minute. Four minutes give four values, and the rise
        // is the last minus the first over three intervals, so the first minute is left out.
        if (second % 60 == 59) {
            paco2.push_back(apnea[2]);
        }
    }
    if (paco2Rise != nullptr && paco2.size() >= 3) {
        *paco2Rise = (paco2.back() - paco2[0]) / static_cast<double>(paco2.size() - 1);
    }
    return apnea[0];
}

TEST(Apnea, CarbonDioxideRisesAndOxygenFallsLaterAfterPureOxygen) {
    double rise = 0;
    double onAir = apneaSpo2After(0.21, 4, &rise);
    EXPECT_GE(rise, 3.0);
    EXPECT_LE(rise, 6.0);
    EXPECT_LT(onAir, 0.90);
    // Each call starts a new patient, so the 4 and 20 minute runs are separate apnoeas and not one
    // continued.
    double onOxygen = apneaSpo2After(1.0, 4, nullptr);
    EXPECT_GT(onOxygen, 0.95);
    EXPECT_LT(apneaSpo2After(1.0, 20, nullptr), onOxygen);
}

TEST(OwnBreathing, MoreSupportGivesLargerBreathsLowerRateAndEffort) {
    startLibrary(1);
    setParameter("pt_motiv", 5);
    Settings s = pressureSupport(0);
    // The starting values let the first support level pass; from then on each level is compared
    // with the one before.
    double lastVolume = 0, lastRate = 1e9, lastEffort = 1e9;
    for (double support : {2.0, 8.0, 16.0}) {
        s.pressure = support;
        // Support rises in the same patient, and 15 minutes at each level let PaCO2 and the drive
        // settle together.
        const auto o = ventilate(s, 900).outputs;
        EXPECT_GT(o[26], lastVolume) << support;
        EXPECT_LT(o[19], lastRate) << support;
        EXPECT_LT(o[69], lastEffort) << support;
        lastVolume = o[26];
        lastRate = o[19];
        lastEffort = o[69];
    }
}

TEST(OwnBreathing, NeverApneicWithDriveAboveOne) {
    for (float drive : {1.0f, 3.0f, 5.0f, 10.0f}) {
        for (double support : {0.0, 10.0, 25.0}) {
            for (double peep : {0.0, 10.0}) {
                startLibrary(1);
                setParameter("pt_motiv", drive);
                Settings s = pressureSupport(support);
                s.peep = peep;
                // Stepping breath by breath, and adding up the real cycle lengths, lets every
                // breath be checked rather than only the last.
                for (double elapsed = 0; elapsed < 900;) {
                    Breath b = breathe(s);
                    elapsed += b.cycle;
                    ASSERT_EQ(b.spontaneous[9], 0.0f) << drive << " " << support << " " << peep;
                    ASSERT_EQ(b.spontaneous[0], 1.0f);
                    // Catches long pauses that the apnoea flag might not show.
                    ASSERT_LE(b.cycle, 15.0);
                }
                float apnea[9];
                EXPECT_EQ(callModel_Apnea_CL2(1, apnea), 0);
            }
        }
    }
}

} // namespace

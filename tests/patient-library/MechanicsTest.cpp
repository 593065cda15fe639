// The per-breath values against the samples of the same breath, and the mechanics they report.
#include "CorvaneLibrary2.h"
#include "Ventilator.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace test;

namespace {

struct Case {
    const char* name;
    int scenario;
    Mode mode;
    double pressure;
};

class BreathAgainstSamples : public ::testing::TestWithParam<Case> {};

double within(double reference, double share, double absolute) {
    return std::max(std::abs(reference) * share, absolute);
}

TEST_P(BreathAgainstSamples, PredictsTheBreathNowBeginning) {
    const Case& c = GetParam();
    startLibrary(c.scenario);
    Settings s;
    s.mode = c.mode;
    s.pressure = c.pressure;
    // The plateau needs a phase without flow. Volume control gets it from this pause, pressure
    // control from the inspiratory part of Hold::both below.
    s.pause = c.mode == Mode::volume ? 0.1 : 0;
    ventilate(s, 300);
    Breath b = breathe(s, c.mode == Mode::volume ? Hold::expiratory : Hold::both);
    const auto& o = b.outputs;
    EXPECT_NEAR(o[26], b.tidalVolume, within(b.tidalVolume, 0.05, 0));
    EXPECT_NEAR(o[10], b.peak, within(b.peak, 0.05, 0.5));
    EXPECT_NEAR(o[35], b.plateau, within(b.plateau, 0.05, 0.5));
    // Output 11 counts from the set PEEP and the hold measures the total, so PEEP is added: 3
    // reported at PEEP 5 is compared as 8.
    EXPECT_NEAR(o[11] + s.peep, b.totalPeep, within(b.totalPeep, 0.05, 0.5));
}

// googletest builds the test names from these strings, so they must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Scenarios, BreathAgainstSamples,
    ::testing::Values(Case{"NormalVolume", 1, Mode::volume, 0}, Case{"NormalPressure", 1, Mode::pressure, 15},
                      Case{"ArdsVolume", 2, Mode::volume, 0}, Case{"ArdsPressure", 3, Mode::pressure, 20},
                      Case{"CopdVolume", 4, Mode::volume, 0}, Case{"CopdPressure", 4, Mode::pressure, 15}),
    [](const auto& parameterInfo) { return std::string(parameterInfo.param.name); });

struct MechanicsCase {
    const char* name;
    int scenario;
    double volume, peep;
    // Peak minus plateau over flow against r_mech: a recruiting lung goes on opening during the pause
    // (stress relaxation), so it reads above the airway resistance, as measured in ARDS.
    double resistanceLow, resistanceHigh;
    double timeConstantShare; // expiratory time constant against R x C; 0: not exponential (flow limited)
};

class ReportedMechanics : public ::testing::TestWithParam<MechanicsCase> {};

TEST_P(ReportedMechanics, AgreeWithTheMeasuredBreath) {
    const MechanicsCase& c = GetParam();
    startLibrary(c.scenario);
    Settings s;
    s.pause = 0.1;
    // Ten breaths a minute give a 6 s cycle, which leaves a long expiration for emptying and for
    // the time constant.
    s.rate = 10;
    s.volume = c.volume;
    s.peep = c.peep;
    ventilate(s, 300);
    Breath b = breathe(s, Hold::expiratory);
    const auto& o = b.outputs;
    // The last inspiratory sample with flow holds the peak; the pause's end holds the plateau.
    double resistance = (b.peak - b.plateau) / (b.meanInspiratoryFlow * 0.001);
    // Dividing by plateau minus total PEEP, not set PEEP, keeps trapped pressure out of the
    // driving pressure: 500 ml over 15 - 5 cmH2O is 50 ml/cmH2O.
    double compliance = b.tidalVolume / (b.plateau - b.totalPeep);
    EXPECT_GE(resistance, c.resistanceLow * parameter("r_mech"));
    EXPECT_LE(resistance, c.resistanceHigh * parameter("r_mech"));
    EXPECT_NEAR(o[2], parameter("r_mech"), 0.01);
    EXPECT_NEAR(compliance, o[4], 0.1 * o[4]);
    // The factor turns ml into litres, so the product is in seconds: 10 x 60 x 0.001 = 0.6 s.
    double product = o[2] * o[4] * 0.001;
    if (c.timeConstantShare > 0) {
        EXPECT_NEAR(expiratoryTimeConstant(b), product, c.timeConstantShare * product);
    }
}

INSTANTIATE_TEST_SUITE_P(Scenarios, ReportedMechanics,
                         ::testing::Values(MechanicsCase{"Normal", 1, 500, 5, 0.9, 1.1, 0.15},
                                           MechanicsCase{"ArdsModerate", 2, 420, 10, 0.9, 1.5, 0.15},
                                           MechanicsCase{"ArdsSevere", 3, 420, 10, 1.0, 1.5, 0.2},
                                           MechanicsCase{"Copd", 4, 500, 5, 0.9, 1.1, 0}),
                         [](const auto& parameterInfo) { return std::string(parameterInfo.param.name); });

// The factor changes in the running patient without a restart; a compliance of 60 may become 24 to
// 36.
TEST(Compliance, FollowsTheComplianceFactor) {
    startLibrary(1);
    Settings s;
    double before = ventilate(s, 120).outputs[4];
    setParameter("frc_mod", 0.5);
    double after = ventilate(s, 120).outputs[4];
    EXPECT_GE(after / before, 0.4);
    EXPECT_LE(after / before, 0.6);
}

TEST(Stability, HoldsAtTwentyMillisecondsOverTheWholeRange) {
    for (double resistance : {1.0, 5.0, 20.0, 60.0}) {
        for (double factor : {0.05, 0.2, 1.0, 2.0}) {
            startLibrary(1);
            setParameter("r_mech", static_cast<float>(resistance));
            setParameter("frc_mod", static_cast<float>(factor));
            // Pressure control goes on from the state volume control left, as the library starts
            // once per pair of resistance and factor.
            for (Mode mode : {Mode::volume, Mode::pressure}) {
                Settings s;
                s.mode = mode;
                // The volume shrinks with the lung but does not grow beyond 500 ml: factor 0.05
                // gives 25 ml, factors 1 and 2 both give 500 ml.
                s.volume = 500 * std::min(factor, 1.0);
                Breath b = ventilate(s, 60);
                for (const Sample& x : b.samples) {
                    ASSERT_TRUE(std::isfinite(x.flow) && std::isfinite(x.volume) && std::isfinite(x.airway));
                }
                // A passive expiration empties without ringing: the volume never rises again.
                float previous = 1e9f;
                for (const Sample& x : b.samples) {
                    if (!x.inspiration) {
                        // Each expiratory sample is held against the one before it, with 0.5 ml of
                        // slack; the huge starting value lets the first one pass.
                        EXPECT_LE(x.volume, previous + 0.5f) << resistance << " " << factor;
                        previous = x.volume;
                    }
                }
            }
        }
    }
}

TEST(VolumeControl, AirwayPressureRisesWithResistance) {
    double last = 0;
    for (float resistance : {5.0f, 15.0f, 30.0f}) {
        startLibrary(1);
        setParameter("r_mech", resistance);
        Settings s;
        Breath b = ventilate(s, 30);
        // Each resistance must raise the peak by more than 1 cmH2O over the one before.
        EXPECT_GT(b.peak, last + 1);
        last = b.peak;
    }
}

} // namespace

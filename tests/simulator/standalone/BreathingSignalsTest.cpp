/*
 * Checks the signal generators behind simulated breathing: the muscle effort curve and its
 * playback, the interpolation and low-pass helpers, and the CO2 curve driven by flow. The effort
 * is tested both as a finished curve and sample by sample, where new breaths are generated as the
 * old ones run out. The CO2 simulator keeps its state between updates, so its phases must be run
 * in order.
 */
#include "BreathingSignals.h"

#include <cmath>
#include <gtest/gtest.h>

namespace pneumora::breathing {
namespace {

// Rise, hold and release are percentages of the breath, here adding up to 100. The breath time
// divided by the 0.02 s sampling time gives the curve length, so 4 s yields 200 samples.
PressureMuscleGen generator(float tBreath, float ti) {
    PressureMuscleGen gen;
    gen.MuscleSetting.in_rise = 30;
    gen.MuscleSetting.in_hold = 40;
    gen.MuscleSetting.in_rel = 30;
    gen.MuscleSetting.pmus_std = 2;
    gen.SetSamplingTime(0.02F);
    gen.SetBreathRate(tBreath, ti);
    return gen;
}

TEST(PressureMuscleGen, SineEffortReachesItsDepthHoldsAndReturns) {
    PressureMuscleGen gen = generator(4.0F, 1.0F);
    gen.PmusGenerateBreathCurve(false, true);
    ASSERT_EQ(gen.pmusWaveForm.size(), 200U);
    EXPECT_NEAR(gen.pmusWaveForm[60], -2.0, 1e-9) << "at 30 % of the breath";
    EXPECT_NEAR(gen.pmusWaveForm[100], -2.0, 1e-9);
    // The hold runs from 30 % to 70 %, samples 60 to 140 of 200, so 139 is the last one sure to be
    // at full depth.
    EXPECT_NEAR(gen.pmusWaveForm[139], -2.0, 1e-9) << "held until 70 %";
    EXPECT_NEAR(gen.pmusWaveForm[199], 0.0, 0.06) << "back at 0 at the end";
    EXPECT_LT(gen.pmusWaveForm[150], -1.0);
    EXPECT_GT(gen.pmusWaveForm[150], -2.0);
}

TEST(PressureMuscleGen, PassivePatientGetsNothingAndRandomBreathsScaleTheirEffort) {
    PressureMuscleGen gen = generator(2.0F, 1.0F);
    EXPECT_EQ(gen.PmusGetSample(false, true, true), 0.0);
    EXPECT_TRUE(gen.pmusCurrent.empty()) << "no curve for a passive patient";

    gen.MuscleSetting.in_rise = 20;
    gen.MuscleSetting.in_hold = 10;
    gen.MuscleSetting.in_rel = 20;
    gen.SetDistribution({6.0, -3.0});
    // Random breaths take the next entry of the distribution on each call and start over after the
    // last. The configured depth of 2 does not enter: the entry 6 gives 6, not 12.
    gen.PmusGenerateBreathCurve(true, false);
    EXPECT_NEAR(gen.min_pmus, 6.0, 0.3) << "amplitude 1 times |6|";
    gen.PmusGenerateBreathCurve(true, false);
    EXPECT_NEAR(gen.min_pmus, 3.0, 0.2) << "the next amplitude, taken by its size";
    gen.PmusGenerateBreathCurve(true, false);
    EXPECT_NEAR(gen.min_pmus, 6.0, 0.3) << "wrapping to the start";

    // Played back sample by sample, a new breath when the last is used up, all kept in the cache.
    gen.Init(false);
    // A breath of 2 s has 100 samples, so 150 reads need a second breath. The cache takes whole
    // breaths, hence 200 entries and not 150.
    for (int i = 0; i < 150; ++i) {
        gen.PmusGetSample(false, false, true);
    }
    EXPECT_EQ(gen.pmusCache.size(), 200U);
}

TEST(MathHelpers, LinearInterpolationAndTheLowPass) {
    const std::vector<double> x{0, 1, 3};
    const std::vector<double> y{0, -2, 2};
    // Outside the range of x the result is NaN and not an extrapolated or clamped value.
    EXPECT_TRUE(std::isnan(mdlMathHelper::InterpLinear(x, y, -0.1)));
    EXPECT_TRUE(std::isnan(mdlMathHelper::InterpLinear(x, y, 3.1)));
    EXPECT_DOUBLE_EQ(mdlMathHelper::InterpLinear(x, y, 1), -2);
    EXPECT_DOUBLE_EQ(mdlMathHelper::InterpLinear(x, y, 0.5), -1);
    // Halfway between x = 1 and x = 3, so halfway from -2 to 2.
    EXPECT_DOUBLE_EQ(mdlMathHelper::InterpLinear(x, y, 2), 0);
    EXPECT_DOUBLE_EQ(mdlMathHelper::lerp(2, 4, 0.25), 2.5);

    const auto step = mdlFilters::pt1_filt({1, 1, 1}, 0.02, 0.0);
    EXPECT_EQ(step, (std::vector<double>{1, 1, 1})) << "no time constant passes the signal on";
    // With equal sampling time and time constant the filter covers half of the remaining distance
    // per sample: 0, 0.5, 0.75.
    const auto smooth = mdlFilters::pt1_filt({0, 1, 1}, 0.02, 0.02);
    EXPECT_DOUBLE_EQ(smooth[1], 0.5);
    EXPECT_DOUBLE_EQ(smooth[2], 0.75);
}

TEST(CO2Simulator, RisesOnlyWhenTheFlowTurnsToExpiration) {
    mdlCO2Simulator co2(0.02);
    double pCO2 = 0;
    double fCO2 = 0;
    for (int i = 0; i < 100; ++i) {
        co2.update(0.5, pCO2, fCO2);
    }
    EXPECT_EQ(pCO2, 0.0) << "a flow that never turns negative";
    // The simulator keeps its state between calls; these 90 updates of 0.02 s are 1.8 s of
    // expiration, enough to bring the pressure close to its plateau.
    for (int i = 0; i < 90; ++i) {
        co2.update(-1.0, pCO2, fCO2);
    }
    EXPECT_GT(pCO2, 35.0);
    EXPECT_LE(pCO2, 40.5);
    EXPECT_DOUBLE_EQ(fCO2, pCO2 * 0.14);
    // A single sample of positive flow is enough to switch the state back to inspiration.
    co2.update(1.0, pCO2, fCO2);
    EXPECT_EQ(co2.mStatus, mdlCO2Simulator::eStatus::inspiration);
}

} // namespace
} // namespace pneumora::breathing

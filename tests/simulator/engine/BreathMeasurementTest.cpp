/*
 * Feeds made-up breaths sample by sample into BreathMeasurement and compares the results with
 * values worked out by hand. Restart opens a breath and sets the sample period in milliseconds,
 * Add takes the samples, Complete tells whether inspiration and expiration have both been seen,
 * and WriteTo fills an array indexed by mdl_outNum_full_set.
 */
#include "BreathMeasurement.h"

#include <gtest/gtest.h>
#include <vector>

// The monitored values measured on the drawn samples of one breath.

namespace {

using pneumora::BreathContext;
using pneumora::BreathMeasurement;
using pneumora::DrawnSample;
using O = pneumora::mdl_outNum_full_set;

// What an output holds when the breath gave no basis for it, such as a plateau without a pause.
constexpr float Invalid = -1000000.0F;

float value(const std::vector<float>& outputs, O output) {
    return outputs[static_cast<std::size_t>(output)];
}

// 10 inspiratory samples at 500 ml/s rising to 15 cmH2O, then `pause` samples without flow at 12 (as
// holds when `held`), then 20 expiratory samples at -250 ml/s at PEEP 5.
std::vector<float> measure(int pause, bool held, float leak = 0.0F) {
    BreathMeasurement measurement;
    measurement.Restart(20.0F);
    for (int k = 0; k < 10; ++k) {
        // The pressure runs from 6 to 15. The volume is 10 x 500 ml/s x 0.02 s = 100 ml in 0.2 s.
        measurement.Add({.pressure = 6.0F + static_cast<float>(k), .flow = 500.0F, .inspiration = true});
    }
    for (int k = 0; k < pause; ++k) {
        measurement.Add({.pressure = 12.0F, .flow = 0.0F, .inspiration = true, .hold = held, .pause = true});
    }
    for (int k = 0; k < 20; ++k) {
        // 20 x 250 ml/s x 0.02 s = 100 ml, so the breath gives back what it took, in 0.4 s.
        measurement.Add({.pressure = 5.0F, .flow = -250.0F, .inspiration = false});
    }
    EXPECT_TRUE(measurement.Complete());
    // The filler 7 shows which outputs WriteTo leaves alone.
    std::vector<float> outputs(98, 7.0F);
    measurement.WriteTo(outputs, BreathContext{.spontaneous = false, .leakVolume = leak});
    return outputs;
}

TEST(BreathMeasurementTest, MeasuresTheDrawnBreath) {
    const auto plain = measure(0, false, 10.0F);
    EXPECT_FLOAT_EQ(value(plain, O::MDL_O_PMAX), 15.0F);
    EXPECT_NEAR(value(plain, O::MDL_O_VT_INSP), 100.0F, 1e-3);
    EXPECT_NEAR(value(plain, O::VTE), 100.0F, 1e-3);
    EXPECT_NEAR(value(plain, O::MDL_O_VT), 100.0F, 1e-3);
    EXPECT_NEAR(value(plain, O::MDL_O_F_TOTAL), 100.0F, 1e-3); // 0.6 s
    // 0.1 l at 100 breaths a minute is 10 l/min; the 10 ml leak gives 1 l/min in the same way.
    EXPECT_NEAR(value(plain, O::MDL_O_V_EXP_MIN), 10.0F, 1e-3);
    EXPECT_NEAR(value(plain, O::MDL_O_MV_LEAK), 1.0F, 1e-3);
    EXPECT_NEAR(value(plain, O::I_2_E), 0.5F, 1e-4);
    // Peak flows are given in l/min: 500 ml/s x 60 / 1000 = 30, and 250 ml/s gives 15.
    EXPECT_NEAR(value(plain, O::MDL_O_F_MX_INSP), 30.0F, 1e-3);
    EXPECT_NEAR(value(plain, O::MDL_O_F_MX_EXP), 15.0F, 1e-3);
    EXPECT_FLOAT_EQ(value(plain, O::MDL_O_F_SPONT), 0.0F);
    EXPECT_FLOAT_EQ(value(plain, O::MDL_O_P_PLAT), Invalid) << "no pause, no plateau";
    EXPECT_FLOAT_EQ(value(plain, O::Cstat), Invalid);
    EXPECT_FLOAT_EQ(value(plain, O::MDL_O_SPO2), 7.0F) << "not measured here";

    // One sample without flow is no pause; five (100 ms) make a plateau.
    EXPECT_FLOAT_EQ(value(measure(1, false), O::MDL_O_P_PLAT), Invalid);
    const auto paused = measure(5, false);
    EXPECT_FLOAT_EQ(value(paused, O::MDL_O_P_PLAT), 12.0F);
    // Volume over plateau less PEEP: 100 ml / (12 - 5) = 14.3.
    EXPECT_NEAR(value(paused, O::Cstat), 100.0F / 7.0F, 1e-3);
    EXPECT_NEAR(value(paused, O::MDL_O_T_INSP), 0.3F, 1e-4);

    // A hold makes the plateau but stops the breath's clock.
    const auto held = measure(50, true);
    EXPECT_FLOAT_EQ(value(held, O::MDL_O_P_PLAT), 12.0F);
    // The 50 hold samples last 1 s. Counted in, they would make the breath 1.6 s long and the rate
    // 37.5 instead of 100.
    EXPECT_NEAR(value(held, O::MDL_O_T_INSP), 0.2F, 1e-4);
    EXPECT_NEAR(value(held, O::MDL_O_F_TOTAL), 100.0F, 1e-3);
}

TEST(BreathMeasurementTest, OnlyAWholeBreathIsMeasured) {
    BreathMeasurement measurement;
    // Added before Restart, so this sample must not open a breath.
    measurement.Add({.pressure = 5.0F, .flow = 0.0F, .inspiration = true});
    EXPECT_FALSE(measurement.Complete()) << "not started";
    measurement.Restart(20.0F);
    measurement.Add({.pressure = 10.0F, .flow = 100.0F, .inspiration = true});
    EXPECT_FALSE(measurement.Complete()) << "no expiration yet";
    measurement.Add({.pressure = 5.0F, .flow = -100.0F, .inspiration = false});
    EXPECT_TRUE(measurement.Complete());
    // Discard drops even a breath that was already complete.
    measurement.Discard();
    EXPECT_FALSE(measurement.Complete());
}

} // namespace

/*
 * Exercises a slider range whose in-or-out verdict near a bound depends on the previous verdict,
 * and a timer that adds up time in range across short gaps. The range keeps no state, so the
 * caller feeds each verdict into the next call; the timer holds its own total between steps.
 */
#include "PercentSliderRange.h"

#include <gtest/gtest.h>

using pneumora::PercentSliderRange;
using pneumora::RangeTimer;

TEST(PercentSliderRange, HysteresisOfOnePercentOfTheWidth) {
    const PercentSliderRange range{.lowerBound = 90.0F, .upperBound = 96.0F};
    bool within = range.withinRange(95.95F, false);
    EXPECT_TRUE(within);
    within = range.withinRange(96.05F, within); // within 0.06 above the bound: unchanged
    EXPECT_TRUE(within);
    // The width is 6, so the band is 0.06; 96.1 lies 0.1 above the bound and flips the verdict.
    within = range.withinRange(96.1F, within);
    EXPECT_FALSE(within);
    EXPECT_FALSE(range.withinRange(89.95F, false)); // unchanged from out of range
    EXPECT_FLOAT_EQ(range.fraction(90.0F), 0.0F);
    EXPECT_FLOAT_EQ(range.fraction(96.0F), 1.0F);
}

TEST(PercentSliderRange, ReversedRangeRunsTheOtherWay) {
    const PercentSliderRange range{.lowerBound = 96.0F, .upperBound = 90.0F, .reversed = true};
    EXPECT_FLOAT_EQ(range.fraction(90.0F), 1.0F);
    EXPECT_FLOAT_EQ(range.fraction(96.0F), 0.0F);
    EXPECT_TRUE(range.withinRange(93.0F, false));
    EXPECT_FALSE(range.withinRange(96.1F, true));
    EXPECT_FALSE(range.withinRange(89.9F, true));
}

TEST(PercentSliderRange, TimeInRangeRestartsAfterTwoMinutesOut) {
    RangeTimer timer;
    timer.step(true, 65.0 * 60.0);
    EXPECT_EQ(timer.hours(), 1);
    EXPECT_EQ(timer.minutes(), 5);
    // A gap of 119 s stays under two minutes, so the next second adds to the 3900 s.
    timer.step(false, 119.0);
    timer.step(true, 1.0);
    EXPECT_NEAR(timer.secondsInRange(), 65.0 * 60.0 + 1.0, 1e-6);
    timer.step(false, 121.0);
    EXPECT_EQ(timer.minutes(), 5); // the shown time holds until the range is entered again
    timer.step(true, 1.0);
    EXPECT_NEAR(timer.secondsInRange(), 1.0, 1e-6);
    EXPECT_EQ(timer.hours(), 0);
    EXPECT_EQ(timer.minutes(), 0);
}

#include "SpirexCursors.h"
#include "SpirexCurve.h"

#include <gtest/gtest.h>

// The cursor model of a recorded run: which samples the two cursors denote on both limbs, where a touched
// value places a cursor, and how readouts are written.

namespace {

using namespace pneumora;
using namespace pneumora::spirexcursor;

// Inflation 0..10 in steps of 2 (mid point 5), deflation back down to 1.
const std::vector<float> forward{0, 2, 4, 6, 8, 10, 9, 7, 5, 3, 1};
constexpr int forwardMid = 5;

TEST(SpirexCursorTest, ForwardRunFindsTheDeflationPointOfEachCursor) {
    ASSERT_FALSE(isReversed(forward, forwardMid));
    // Pressure 4 on inflation: the deflation limb reaches 5 at sample 8 and 3 at sample 9, equally near.
    const CursorPoints points = cursorPoints(forward, forwardMid, 2, 4);
    EXPECT_EQ(points.inf1, 2);
    EXPECT_EQ(points.def1, 8);
    EXPECT_EQ(points.inf2, 4);
    EXPECT_EQ(points.def2, 6); // pressure 8: samples 6 (9) and 7 (7) are equally near; the first wins
    // At or below the last deflation pressure there is no deflation point.
    EXPECT_EQ(cursorPoints(forward, forwardMid, 0, 5).def1, NoPoint);
}

TEST(SpirexCursorTest, ReversedRunCountsBackAlongTheDeflationLimb) {
    // Ends below its start: the cursors walk the deflation limb from its end.
    const std::vector<float> reversed{5, 6, 9, 8, 4};
    ASSERT_TRUE(isReversed(reversed, 1));
    const CursorPoints points = cursorPoints(reversed, 1, 1, 0);
    EXPECT_EQ(points.def1, 3);
    // 8 lies above every inflation sample up to the mid point: inflation index 0.
    EXPECT_EQ(points.inf1, 0);
    EXPECT_EQ(points.def2, 4);
    EXPECT_EQ(points.inf2, NoPoint); // 4 lies below the first sample
    EXPECT_EQ(upperLimit(5, 1, true), 4);
    EXPECT_EQ(upperLimit(11, forwardMid, false), forwardMid);
    EXPECT_EQ(upperLimit(11, -1, false), 10);
}

TEST(SpirexCursorTest, TouchedValuesBeyondTheRangeSnapOnlyWithinTenPercent) {
    // 5 % beyond the largest pressure: the first sample that reaches it.
    EXPECT_EQ(indexForValue(forward, forwardMid, 10.5F), 5);
    EXPECT_EQ(indexForValue(forward, forwardMid, 11.5F), std::nullopt);
    EXPECT_EQ(indexForValue(forward, forwardMid, -0.5F), 0); // taken as 0, the first sample
    EXPECT_EQ(indexForValue(forward, forwardMid, 5.2F), 3);  // between 4 (sample 2) and 6 (sample 3)
}

TEST(SpirexCursorTest, ARunWithoutSamplesHasNoPointsAndReadsDashes) {
    const std::vector<float> empty;
    const CursorPoints points = cursorPoints(empty, 7, 0, 12);
    EXPECT_EQ(points.inf1, NoPoint);
    EXPECT_EQ(points.inf2, NoPoint);
    EXPECT_EQ(points.def1, NoPoint);
    EXPECT_EQ(points.def2, NoPoint);
    EXPECT_FLOAT_EQ(valueAt(empty, 0), -10000.0F);
    EXPECT_EQ(indexForValue(empty, 7, 3.0F), std::nullopt);
    EXPECT_EQ(limitedMidPoint(7, 0), 0);
    // A mid point beyond the samples is limited to them.
    EXPECT_EQ(cursorPoints(std::vector<float>{1, 2, 3}, 40, 0, 2).inf2, 2);
}

TEST(SpirexCursorTest, ReadoutsAndCompliancesAreWrittenAsTheScreenShowsThem) {
    const struct {
        float value;
        const char* readout;
        const char* result;
    } cases[] = {
        {12.34F, "12", "12.3"}, {9.87F, "9.9", "9.9"}, {-10000.0F, "---", "---"}, {-12.6F, "-13", "-12.6"}};
    for (const auto& row : cases) {
        EXPECT_EQ(readoutText(row.value), QString::fromLatin1(row.readout)) << row.value;
        EXPECT_EQ(resultText(row.value), QString::fromLatin1(row.result)) << row.value;
    }
    EXPECT_EQ(complianceText(200.0F, 700.0F, 10.0F, 20.0F), QStringLiteral("50.0"));
    EXPECT_EQ(complianceText(200.0F, 700.0F, 10.0F, 10.05F), QStringLiteral("---"));
    EXPECT_EQ(complianceText(-10000.0F, 700.0F, 10.0F, 20.0F), QStringLiteral("---"));
}

TEST(SpirexCursorTest, RecordedCurvesChooseTheNearestScaleThatHoldsThem) {
    SpirexCurve pressure = makeSpirexCurve(VentCurveID::Paw);
    pressure.Values = {-2, 0, 12, 35};
    pressure.chooseScaleForValues();
    EXPECT_FLOAT_EQ(pressure.activeScale().MaxScale, 40.0F);
    pressure.Values = {-3, -1, 0}; // nothing above 0: chosen for (0, 0)
    pressure.chooseScaleForValues();
    EXPECT_FLOAT_EQ(pressure.activeScale().MaxScale, 20.0F);
    SpirexCurve volume = makeSpirexCurve(VentCurveID::Volume);
    volume.Values = {0, 1800, 5000}; // limited to the largest volume scale
    volume.chooseScaleForValues();
    EXPECT_FLOAT_EQ(volume.activeScale().MaxScale, 3200.0F);
}

} // namespace

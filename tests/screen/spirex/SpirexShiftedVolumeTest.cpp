#include "SpirexShiftedVolumeCurve.h"

#include <gtest/gtest.h>

// The curve drawn for a vertical caption that reads "VOLUME11": negative samples left out, and after the
// turn to non-negative the rest moved left, raised and drawn from the lowest sample on.

namespace {

using namespace pneumora;

TEST(SpirexShiftedVolumeTest, OnlyThatCaptionAsksForIt) {
    EXPECT_TRUE(drawsShiftedVolumeCurve(QStringLiteral("Volume11")));
    EXPECT_TRUE(drawsShiftedVolumeCurve(QStringLiteral("VOLUME11")));
    EXPECT_FALSE(drawsShiftedVolumeCurve(QStringLiteral("Volume")));
    EXPECT_FALSE(drawsShiftedVolumeCurve(QStringLiteral("Volumen")));
}

TEST(SpirexShiftedVolumeTest, NegativeSamplesAreLeftOutAndTheRestIsShiftedFromTheTurn) {
    // Pixels are the values themselves.
    const auto place = [](float h, float v) { return QPointF(h, v); };
    const std::vector<float> h{0, 1, 2, 3, 4, 5, 6};
    const std::vector<float> v{2, -1, -3, -2, 1, 4, 6};
    const std::vector<SpirexCurveSegment> segments = shiftedVolumeSegments(h, v, place);
    // Samples 0..3: only non-negative pairs are drawn, and there is none. The turn is at sample 4 (h 4,
    // v 1); the lowest so far is -3 at sample 2: raise 4, left 4, two samples back.
    ASSERT_EQ(segments.size(), 3U);
    EXPECT_EQ(segments[0].index, 4);
    EXPECT_EQ(segments[0].from, QPointF(1 - 4, -1 + 4));
    EXPECT_EQ(segments[0].to, QPointF(2 - 4, -3 + 4));
    EXPECT_EQ(segments[2].index, 6);
    EXPECT_EQ(segments[2].to, QPointF(4 - 4, 1 + 4));

    // A curve that never dips is drawn as it stands; one that ends below zero loses its last segment.
    const std::vector<SpirexCurveSegment> plain = shiftedVolumeSegments(h, {0, 1, 2, 3, 4, 5, -1}, place);
    ASSERT_EQ(plain.size(), 5U);
    EXPECT_EQ(plain.back().to, QPointF(5, 5));
    EXPECT_TRUE(shiftedVolumeSegments(h, {}, place).empty());
}

} // namespace

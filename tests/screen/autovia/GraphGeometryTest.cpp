/*
 * Checks the graph and target-box calculations on small curves whose results can be worked out by
 * hand. The functions take their input as arguments and return the result, so no graph item or
 * scene is needed. The cases concentrate on the ends: empty and one-point curves, levels outside
 * the curve, short buffers and equal limits.
 */
#include "GraphGeometry.h"

#include "HorizonGeometry.h"

#include <gtest/gtest.h>
#include <vector>

using namespace pneumora;

TEST(GraphGeometry, LimitReadingsFollowTheCurveAndHoldAtItsEnds) {
    const Polyline curve{{40, 0}, {50, 10}, {60, 20}};
    struct Case {
        Polyline points;
        float level;
        float x;
    };
    // Level 5 lies halfway between (40, 0) and (50, 10), which gives 45. Levels below or above the
    // curve take its first or last x, and an empty curve gives 0.
    const std::vector<Case> cases{
        {curve, 5, 45},
        {curve, -3, 40},
        {curve, 30, 60},
        {{}, 5, 0},
        // One point, and a level segment, read their own coordinate instead of dividing by zero.
        {{{42, 7}}, 5, 42},
        {{{30, 5}, {50, 5}}, 5, 30},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(CalculateLimitX(c.points, c.level), c.x) << c.level << " of " << c.points.size();
    }
    EXPECT_FLOAT_EQ(CalculateLimitY(Polyline{{0, 0}, {10, 20}}, 5), 10);
}

TEST(GraphGeometry, ClampingMovesPointsOntoTheEdgeAtTheCurvesHeight) {
    const Polyline clamped = ClampPoints({{-10, 0}, {50, 10}, {150, 20}}, 0, 100);
    ASSERT_EQ(clamped.size(), 3U);
    EXPECT_FLOAT_EQ(static_cast<float>(clamped[0].x()), 0);
    // The first segment rises 10 over 60, so at the edge x = 0, ten units in, the height is 10 *
    // 10 / 60 = 1.6667. At the right edge it is halfway from 10 to 20, so 15.
    EXPECT_NEAR(clamped[0].y(), 1.6667, 1e-3);
    EXPECT_EQ(clamped[1], QPointF(50, 10));
    EXPECT_EQ(clamped[2], QPointF(100, 15));
}

TEST(GraphGeometry, TableBuffersBecomePointsAndTheAxisIsFlippedForDrawing) {
    // The x values are read with a step of 3 from index 1, so 0.94 and 0.93, and the scale of 100
    // makes them 94 and 93. The y values have a step of 1 from index 0.
    const Polyline points = CombineBuffersToPoints({0.88F, 0.94F, 0.98F, 0.84F, 0.93F, 0.97F}, 3, 1, {0, 5},
                                                   1, 0, 2, QPointF(100, 1));
    ASSERT_EQ(points.size(), 2U);
    EXPECT_NEAR(points[0].x(), 94, 1e-4);
    EXPECT_NEAR(points[1].x(), 93, 1e-4);
    EXPECT_EQ(points[1].y(), 5);
    EXPECT_TRUE(CombineBuffersToPoints({1, 2}, 1, 0, {1}, 1, 0, 2, QPointF(1, 1)).size() == 1)
        << "a short buffer ends the curve";
    const GraphMapping map(70, 100, 0, 25);
    EXPECT_EQ(map.Map(70, 0), QPointF(0, 1)) << "the lower left corner is Qt Quick's bottom left";
    EXPECT_EQ(map.Map(100, 25), QPointF(1, 0));
}

TEST(HorizonGeometry, TheBoxShrinksAndSlidesAwayAsTheValueLeavesTheTarget) {
    struct Case {
        float value;
        float xVal, boxLow, boxHigh;
    };
    // Limits 90 and 98, first multiplier 0.6, second 5.
    const std::vector<Case> cases{
        {94, 50, 25, 75},
        {88, 12.5, 25, 75},
        {80, 10, 38.571F, 61.429F},
        {60, 10, 63.333F, 76.667F},
        {99, 81.25F, 25, 75},
        {105, 90, 35.455F, 64.545F},
        {140, 90, 13.333F, 26.667F},
        {90, 25, 25, 75},
        {98, 75, 25, 75},
    };
    for (const Case& c : cases) {
        const auto placement = AdjustTargetAndBox(c.value, 90, 98, 0.6F, 5);
        ASSERT_TRUE(placement.has_value());
        EXPECT_NEAR(placement->xVal, c.xVal, 1e-3) << c.value;
        EXPECT_NEAR(placement->boxLow, c.boxLow, 1e-3) << c.value;
        EXPECT_NEAR(placement->boxHigh, c.boxHigh, 1e-3) << c.value;
    }
    EXPECT_FALSE(AdjustTargetAndBox(50, 0, 0, 0.6F, 5).has_value()) << "equal limits have no scale";
}

/*
 * Checks the drawing geometry from the bottom up: axes turn values into positions, the simplifier
 * thins polylines, the mesh turns lines into triangles, and a sweep combines axes and mesh.
 * Expected positions are worked out by hand from the margins and plot sizes below, with y growing
 * upwards. The number of segments drawn is read from the mesh's index count, since each segment
 * adds a fixed number of indices.
 */
#include "CurveGeometry.h"
#include "PolylineSimplify.h"
#include "StrokeMesh.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

// The shared geometry of curves and loops: where axes and samples land, and which segments a sweep draws.

namespace {

using namespace pneumora;

// A quad is two triangles, or 6 indices, which makes 18 for the three. A band adds 6 more per
// segment.
constexpr std::size_t IndicesPerSegment = 18; // three quads across a ribbon

// Left 60, top 30, right 10 and bottom 10; the expected numbers in the axis tests depend on these.
PlotMargins margins() {
    PlotMargins m;
    m.topLeft = {60.0F, 30.0F};
    m.bottomRight = {10.0F, 10.0F};
    return m;
}

struct AxisCase {
    CurveScaleType type;
    float min;
    float max;
    float expectedAxisY; // for a 1265 x 253 curve with the margins above
};

TEST(CurveAxesTest, PlacesTheTimeAxisByScaleType) {
    // top = 253 - 30 = 223, base line = 10 + 20 = 30
    const AxisCase cases[] = {
        {CurveScaleType::PositiveOnly, 0.0F, 40.0F, 30.0F},
        {CurveScaleType::Symmetric, 0.0F, 80.0F, 126.5F},
        {CurveScaleType::PositiveNegative, -10.0F, 40.0F, 30.0F + 193.0F * 0.2F},
    };
    for (const AxisCase& c : cases) {
        const CurveAxes axes = CurveAxes::compute(1265.0F, 253.0F, margins(), c.type, c.min, c.max);
        EXPECT_FLOAT_EQ(axes.xAxisPosY, c.expectedAxisY) << static_cast<int>(c.type);
        EXPECT_NEAR(axes.y(c.max), 223.0F, 1e-3F) << "the upper bound reaches the top";
        if (c.type == CurveScaleType::PositiveNegative) {
            EXPECT_NEAR(axes.y(c.min), 30.0F, 1e-3F) << "the lower bound reaches the base line";
        }
    }
}

// The horizontal mapping takes a fraction of the sweep, not seconds: 0 lands on the left line at
// 60 and 1 at 60 + 11 * 95.42 = 1109.6. The twelfth division stays free.
TEST(CurveAxesTest, TheSweepSpansElevenOfTwelveDivisions) {
    const CurveAxes axes =
        CurveAxes::compute(1265.0F, 253.0F, margins(), CurveScaleType::PositiveOnly, 0.0F, 40.0F);
    EXPECT_EQ(axes.xAxisLines, 12);
    // right line = 1265 - 10 - 50 = 1205, from 60: 1145 over 12 divisions
    EXPECT_FLOAT_EQ(axes.xAxisDelta, 1145.0F / 12.0F);
    EXPECT_FLOAT_EQ(axes.x(0.0F), 60.0F);
    EXPECT_NEAR(axes.x(1.0F), 60.0F + 11.0F * axes.xAxisDelta, 1e-3F) << "11 s end on tick 11";
}

// The expected factors multiply the left margin of 60, so the four scales start at 150, 111, 75
// and 0, with the vertical axis 50 further right. Whatever the shift, both upper bounds must still
// reach the edges of the plot.
TEST(LoopAxesTest, APressureOnTheHorizontalAxisMovesTheVerticalAxisByItsScale) {
    const LoopAxes::Channel volume{CurveScaleType::PositiveOnly, 800.0F, 0};
    const float expected[] = {2.5F, 1.85F, 1.25F, 0.0F};
    for (int scale = 0; scale < 4; ++scale) {
        const LoopAxes::Channel pressure{CurveScaleType::PositiveOnly, 40.0F, scale};
        const LoopAxes axes = LoopAxes::compute(600.0F, 400.0F, margins(), volume, pressure, true);
        EXPECT_FLOAT_EQ(axes.pressureTopLeft.x, expected[scale] * 60.0F);
        EXPECT_FLOAT_EQ(axes.yAxisPosX, expected[scale] * 60.0F + 50.0F);
        EXPECT_NEAR(axes.x(40.0F), axes.rightLineX, 1e-3F);
        EXPECT_NEAR(axes.y(800.0F), axes.topLeft.y, 1e-3F);
    }
}

// Projects the point onto the segment and limits t to 0..1, so a point past an end is measured to
// that end. From (0,0) to (10,0), the point (13,4) gives t = 1.3, limited to 1, and distance 5. A
// segment of zero length keeps t at 0, which avoids dividing by zero.
float distanceToSegment(MeshPoint p, MeshPoint a, MeshPoint b) {
    const float dx = b.x - a.x;
    const float dy = b.y - a.y;
    const float length2 = dx * dx + dy * dy;
    const float t =
        length2 > 0.0F ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length2, 0.0F, 1.0F) : 0.0F;
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// The line must have at least one point. Starting from the distance to the first point also gives
// a result for a line without segments.
float distanceToPolyline(MeshPoint p, const std::vector<MeshPoint>& line) {
    float nearest = std::hypot(p.x - line.front().x, p.y - line.front().y);
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        nearest = std::min(nearest, distanceToSegment(p, line[i], line[i + 1]));
    }
    return nearest;
}

struct SimplifyCase {
    const char* name;
    std::vector<MeshPoint> points;
    std::size_t expectedCount; // 0: only fewer than the input
};

// The sample index serves as x. The parameter is a plain function pointer, so the lambdas passed
// in cannot capture anything.
std::vector<MeshPoint> sampled(int count, float (*y)(float)) {
    std::vector<MeshPoint> points;
    for (int i = 0; i < count; ++i) {
        points.push_back({static_cast<float>(i), y(static_cast<float>(i))});
    }
    return points;
}

// Every left-out point stays within the tolerance of the drawn line, the ends are kept, and only
// straight stretches lose points.
TEST(PolylineSimplifyTest, LeavesOutOnlyPointsTheLinePassesWithinTheTolerance) {
    constexpr float Tolerance = 0.1F;
    // Runs from 0 to 20 along a diagonal and back to 10 on the same diagonal. Distance to the
    // infinite line would be 0 for every point, yet dropping the tip would leave it about 14 away
    // from the drawn piece. The three points kept are (0,0), (20,20) and (10,10).
    std::vector<MeshPoint> outAndBack;
    for (int i = 0; i <= 20; ++i) {
        outAndBack.push_back({static_cast<float>(i), static_cast<float>(i)});
    }
    for (int i = 19; i >= 10; --i) {
        outAndBack.push_back({static_cast<float>(i), static_cast<float>(i)});
    }
    // A step needs four points, the last and first sample on either side of it: x = 0, 49, 50 and
    // 99. The curved cases have no exact count and are checked by bounds instead.
    const SimplifyCase cases[] = {
        {"flat", sampled(300, [](float) { return 5.0F; }), 2},
        {"slope", sampled(300, [](float x) { return 0.37F * x; }), 2},
        {"flat then rising", sampled(200, [](float x) { return x < 100.0F ? 0.0F : x - 100.0F; }), 3},
        {"a step down", sampled(100, [](float x) { return x < 50.0F ? 20.0F : 2.0F; }), 4},
        {"a turn back keeps its tip", outAndBack, 3},
        {"a decay", sampled(400, [](float x) { return 80.0F * std::exp(-x / 60.0F); }), 0},
        {"a wave", sampled(600, [](float x) { return 40.0F * std::sin(x / 30.0F); }), 0},
    };
    for (const SimplifyCase& c : cases) {
        std::vector<MeshPoint> line = c.points;
        simplifyPolyline(line, Tolerance);
        // The distance check further down reads the line's first point, so a line that came back
        // too short has to stop the test here.
        ASSERT_GE(line.size(), 2U) << c.name;
        EXPECT_FLOAT_EQ(line.front().x, c.points.front().x) << c.name;
        EXPECT_FLOAT_EQ(line.back().x, c.points.back().x) << c.name;
        EXPECT_FLOAT_EQ(line.back().y, c.points.back().y) << c.name;
        if (c.expectedCount > 0) {
            EXPECT_EQ(line.size(), c.expectedCount) << c.name;
        } else {
            EXPECT_LT(line.size(), c.points.size() / 2) << c.name;
            EXPECT_GT(line.size(), 4U) << c.name << " keeps its bends";
        }
        for (const MeshPoint& p : c.points) {
            // The 1 % on top allows for rounding in the float distance.
            EXPECT_LE(distanceToPolyline(p, line), Tolerance * 1.01F)
                << c.name << " at " << p.x << ", " << p.y;
        }
    }
    // All these points lie on one line and would shrink to two under any positive tolerance, so
    // the full count shows that 0 switches simplifying off.
    std::vector<MeshPoint> unchanged = sampled(50, [](float) { return 1.0F; });
    simplifyPolyline(unchanged, 0.0F);
    EXPECT_EQ(unchanged.size(), 50U) << "no tolerance keeps every point";
}

TEST(StrokeMeshTest, ALineWithAToleranceDrawsAStraightRunAsOneSegment) {
    StrokeMesh mesh;
    mesh.setSimplifyTolerance(0.1F);
    mesh.beginLineWithBand(2.0F, MeshColor{255, 255, 255, 255}, 0.0F, MeshColor{255, 255, 255, 64});
    for (int i = 0; i < 100; ++i) {
        mesh.addPoint(static_cast<float>(i), 10.0F);
    }
    // Both runs meet the gap at height 10. Without the break, 0 to 149 would become one straight
    // segment across the gap, giving three segments in all instead of four.
    mesh.breakLine();
    for (int i = 120; i < 200; ++i) {
        mesh.addPoint(static_cast<float>(i), i < 150 ? 10.0F : 40.0F);
    }
    mesh.endLine();
    // the first run one segment, the second three (flat, the step, flat); each a band and a ribbon
    EXPECT_EQ(mesh.indices().size(), (1 + 3) * (6 + IndicesPerSegment));
}

// Width 2 puts the solid core at 9 to 11, and the feather of 1 adds transparent rows at 8 and 12.
// That makes four vertices at each end of the segment; the loop checks the first four.
TEST(StrokeMeshTest, ALineIsACoreWithAFadingEdgeOnBothSides) {
    StrokeMesh mesh;
    mesh.setFeather(1.0F);
    mesh.addSegment({0.0F, 10.0F}, {100.0F, 10.0F}, 2.0F, MeshColor{200, 100, 50, 128});
    ASSERT_EQ(mesh.vertices().size(), 8U);
    EXPECT_EQ(mesh.indices().size(), IndicesPerSegment);
    const float expectedY[] = {12.0F, 11.0F, 9.0F, 8.0F};
    for (int i = 0; i < 4; ++i) {
        const MeshVertex& v = mesh.vertices()[static_cast<std::size_t>(i)];
        EXPECT_FLOAT_EQ(v.y, expectedY[i]);
        const bool edge = i == 0 || i == 3;
        EXPECT_EQ(v.a, edge ? 0 : 128);
        // premultiplied: 200 * 128 / 255
        EXPECT_EQ(v.r, edge ? 0 : 100);
    }
    mesh.clear();
    EXPECT_TRUE(mesh.empty());
    EXPECT_GE(mesh.vertices().capacity(), 8U) << "clearing keeps the capacity";
}

// The order shows in the first vertices: alpha 64 is the band's colour, and the second vertex lies
// on the band's base at 0. Indices are drawn in order, so the ribbon ends up on top of its band.
TEST(StrokeMeshTest, ABandIsFilledBeforeItsLine) {
    StrokeMesh mesh;
    mesh.beginLineWithBand(2.0F, MeshColor{255, 255, 255, 255}, 0.0F, MeshColor{255, 255, 255, 64});
    mesh.addPoint(0.0F, 10.0F);
    mesh.addPoint(10.0F, 20.0F);
    mesh.addPoint(20.0F, 10.0F);
    mesh.endLine();
    // band: 2 vertices per point, 6 indices per segment; then the ribbon
    ASSERT_EQ(mesh.indices().size(), 2 * 6 + 2 * IndicesPerSegment);
    EXPECT_EQ(mesh.vertices()[0].a, 64);
    EXPECT_FLOAT_EQ(mesh.vertices()[1].y, 0.0F);
}

// The sweep leaves a gap of 21 slots ahead of the newest sample, does not join the end to the start,
// and breaks at invalid samples.
TEST(SweepTest, DrawsTwoRunsAroundTheGapAndBreaksAtInvalidSamples) {
    const CurveAxes axes =
        CurveAxes::compute(1265.0F, 253.0F, margins(), CurveScaleType::PositiveOnly, 0.0F, 40.0F);
    std::vector<float> values(1024, 5.0F);
    for (std::size_t i = 0; i < values.size(); ++i) {
        values[i] = static_cast<float>(i % 50); // no two neighbours equal
    }
    StrokeMesh mesh;
    const StrokeStyle style{};
    // A run of n points gives n - 1 segments: slots 0..99 give 99, and the 903 slots 121..1023
    // give 902. The total has no room for a segment across the gap or from the last slot back to
    // the first.
    addSweep(mesh, axes, values, 100, 21, style);
    // runs 0..99 and 121..1023
    EXPECT_EQ(mesh.indices().size(), (99 + 902) * IndicesPerSegment);
    // Slots are about 1.02 apart, so the gap reaches from about 162.5 to 183. The 3 taken off each
    // side leaves room for the ribbon's own width around its end points.
    const float gapLeft = axes.x(100.0F / 1024.0F);
    const float gapRight = axes.x(120.0F / 1024.0F);
    for (const MeshVertex& v : mesh.vertices()) {
        EXPECT_FALSE(v.x > gapLeft + 3.0F && v.x < gapRight - 3.0F) << "a vertex in the gap at " << v.x;
    }

    // One invalid slot costs the two segments that touch it: 121..499 gives 378 and 501..1023
    // gives 522, together 900 instead of 902.
    values[500] = InvalidSample;
    mesh.clear();
    addSweep(mesh, axes, values, 100, 21, style);
    EXPECT_EQ(mesh.indices().size(), (99 + 900) * IndicesPerSegment);

    std::fill(values.begin(), values.end(), InvalidSample);
    mesh.clear();
    addSweep(mesh, axes, values, 0, 21, style);
    EXPECT_TRUE(mesh.empty()) << "a cleared sweep shows nothing";
}

} // namespace

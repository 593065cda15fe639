/*
 * Draws a target graph from a fake controller status and checks the resulting positions in pixels.
 * The field size is set as properties first, then each Draw reads the axis maxima, the points, the
 * limits and the curve from the status and converts them together. Tests change the fake between
 * two draws to see that nothing from the earlier frame sticks.
 */
#include "SimulatorSeams.h"
#include "mdlKRLGraph.h"

#include <QVariant>
#include <gtest/gtest.h>

using namespace pneumora;

namespace {

// A controller status with values a test sets.
struct FakeStatus : ITargetGraphStatus {
    float rateMax = 60.0F;
    float volumeMax = 1000.0F;
    // In both pairs index 0 is the rate and index 1 the volume.
    float target[2] = {15.0F, 500.0F};
    float actual[2] = {12.0F, 400.0F};
    // The order is minimum rate, maximum rate, minimum volume, maximum volume.
    float limits[4] = {10.0F, 30.0F, 300.0F, 700.0F};
    float rateAxisMax() const override { return rateMax; }
    float volumeAxisMax() const override { return volumeMax; }
    QString rateAxisMaxText() const override { return QString::number(rateMax); }
    QString volumeAxisMaxText() const override { return QString::number(volumeMax); }
    float targetRate() const override { return target[0]; }
    float targetVolume() const override { return target[1]; }
    float actualRate() const override { return actual[0]; }
    float actualVolume() const override { return actual[1]; }
    void protectionLimits(float& minRate, float& maxRate, float& minVolume, float& maxVolume) const override {
        minRate = limits[0];
        maxRate = limits[1];
        minVolume = limits[2];
        maxVolume = limits[3];
    }
    QString targetMinuteVolumeText() const override { return QStringLiteral("7.5"); }
    void targetMinuteVolumeCurve(std::vector<std::array<float, 2>>& points) const override {
        // Both points give the same minute volume: 7.5 x 1000 and 30 x 250 are each 7500 ml.
        points.assign({{7.5F, 1000.0F}, {30.0F, 250.0F}});
    }
};

} // namespace

// The field is 600 x 400 px: 10 px per breath/min across, 0.4 px per ml up (y down on screen).
TEST(TargetGraph, PointsBoxAndCurveInFieldPixels) {
    mdlKRLGraph graph;
    graph.setProperty("fieldWidth", 600.0);
    graph.setProperty("fieldHeight", 400.0);
    FakeStatus status;
    graph.Draw(status);
    EXPECT_TRUE(graph.targetShown());
    // x is 15 x 10 = 150; y is 400 - 500 x 0.4 = 200, since volume grows upwards.
    EXPECT_EQ(graph.targetPoint(), QPointF(150.0, 200.0));
    EXPECT_EQ(graph.targetRateText(), QStringLiteral("15"));
    EXPECT_EQ(graph.targetVolumeText(), QStringLiteral("500"));
    EXPECT_EQ(graph.currentPoint(), QPointF(120.0, 240.0));
    // The top edge comes from the maximum volume: 400 - 700 x 0.4 = 120. The height is the volume
    // span, 400 x 0.4 = 160.
    EXPECT_EQ(graph.protectionBox(), QRectF(100.0, 120.0, 200.0, 160.0));
    ASSERT_EQ(graph.curvePoints().size(), 2);
    EXPECT_EQ(graph.curvePoints().at(1), QPointF(300.0, 300.0));

    // A new axis maximum moves every point in the same frame.
    status.rateMax = 30.0F;
    graph.Draw(status);
    // Halving the rate axis doubles the scale to 20 px per breath, so 15 lands at 300 while y
    // stays.
    EXPECT_EQ(graph.targetPoint(), QPointF(300.0, 200.0));
    EXPECT_EQ(graph.currentPoint(), QPointF(240.0, 240.0));
}

TEST(TargetGraph, MarkersHideWithoutValuesAndADegenerateBoxStaysVisible) {
    mdlKRLGraph graph;
    graph.setProperty("fieldWidth", 600.0);
    graph.setProperty("fieldHeight", 400.0);
    FakeStatus status;
    status.target[0] = status.target[1] = -1000000.0F;
    status.actual[0] = status.actual[1] = -10000.0F;
    // Equal minimum and maximum on both axes would give a box with no area, so each side is held
    // at the minimum length.
    status.limits[1] = status.limits[0];
    status.limits[3] = status.limits[2];
    graph.Draw(status);
    EXPECT_FALSE(graph.targetShown());
    EXPECT_FALSE(graph.currentShown());
    EXPECT_DOUBLE_EQ(graph.protectionBox().width(), mdlKRLGraph::MinimumBoxSide);
    EXPECT_DOUBLE_EQ(graph.protectionBox().height(), mdlKRLGraph::MinimumBoxSide);

    // The same graph is drawn again, so a hidden marker has to come back once its values are
    // valid.
    status.target[0] = 20.0F;
    status.target[1] = 450.0F;
    graph.Draw(status);
    EXPECT_TRUE(graph.targetShown());
}

/*
 * Steps tweens of a number, a rotation and a position by hand, so elapsed time is the sum of the
 * values passed to advance and no real clock is involved.
 */
#include "CameraTween.h"

#include <gtest/gtest.h>

namespace pneumora::room {
namespace {

TEST(CameraTweenTest, ReachesItsGoalOnTimeAndSaysSoOnce) {
    Tween<float> fov(23.8F, 60.0F, 1.0, QEasingCurve::InQuad, mixNumbers);
    int done = 0;
    fov.whenDone([&done] { ++done; });

    // Half the time squared is a quarter of the way: 23.8 + 36.2 * 0.25 = 32.85.
    EXPECT_NEAR(fov.advance(0.5), 23.8F + (60.0F - 23.8F) * 0.25F, 1e-4F) << "quadratic ease-in at half time";
    EXPECT_TRUE(fov.isRunning());
    EXPECT_FLOAT_EQ(fov.advance(0.6), 60.0F) << "past its time it stays at the goal";
    EXPECT_FALSE(fov.isRunning());
    fov.advance(0.1);
    EXPECT_EQ(done, 1);
}

TEST(CameraTweenTest, TurnsTheShortWayWithoutLeavingUnitLength) {
    const QQuaternion from = QQuaternion::fromEulerAngles(0, 170, 0);
    const QQuaternion to = QQuaternion::fromEulerAngles(0, -170, 0);
    Tween<QQuaternion> turn(from, to, 1.0, QEasingCurve::Linear, mixRotations);
    const QQuaternion half = turn.advance(0.5);
    // Blending quaternions component by component would shorten them; the two headings lie 20
    // degrees apart across 180.
    EXPECT_NEAR(half.length(), 1.0F, 1e-5F);
    EXPECT_NEAR(std::abs(half.toEulerAngles().y()), 180.0F, 0.01F) << "through 180, not through 0";
}

// With no duration there is no fraction to compute, so even a step of zero must land exactly on
// the goal.
TEST(CameraTweenTest, AZeroTimeEndsInTheFirstStep) {
    Tween<QVector3D> move({0, 0, 0}, {1, 2, 3}, 0.0, QEasingCurve::OutSine, mixPositions);
    bool done = false;
    move.whenDone([&done] { done = true; });
    EXPECT_EQ(move.advance(0.0), QVector3D(1, 2, 3));
    EXPECT_TRUE(done);
}

} // namespace
} // namespace pneumora::room

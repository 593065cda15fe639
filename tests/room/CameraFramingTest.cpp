#include "CameraFraming.h"

#include <QtMath>
#include <cmath>
#include <gtest/gtest.h>

namespace pneumora::room {
namespace {

// A 16:9 screen box of 0.36 m by 0.2025 m, 1 cm deep, framed from the room's narrow field of view.
const QVector3D screenBox(0.36F, 0.2025F, 0.01F);

float expectedWide(float fovDegrees, float near) {
    return 0.36F / 2.0F + near * 0.36F / (2.0F * std::tan(qDegreesToRadians(fovDegrees) / 2.0F));
}

struct AspectCase {
    const char* name;
    float aspect;
    float expected;
};

TEST(CameraFramingTest, TheViewsAspectChoosesTheRule) {
    const float fov = 23.82513F;
    const float near = 0.01F + 0.01F;
    const float horizontal =
        qRadiansToDegrees(2.0F * std::atan(std::tan(qDegreesToRadians(fov) / 2.0F) * 0.5625F));
    const AspectCase cases[] = {
        {"16:9 keeps the vertical field of view", 16.0F / 9.0F, expectedWide(fov, near)},
        {"16:10 first turns it into the horizontal one at 0.5625", 1.6F, expectedWide(horizontal, near)},
        {"4:3 fits the width into the screen's field of view", 4.0F / 3.0F,
         (0.36F / (4.0F / 3.0F) / 2.0F) / std::tan(qDegreesToRadians(60.0F) / 2.0F)},
    };
    for (const AspectCase& each : cases) {
        FramingView view;
        view.aspect = each.aspect;
        view.fieldOfViewDegrees = fov;
        view.clipNear = 0.01F;
        view.screenFieldOfViewDegrees = 60.0F;
        EXPECT_NEAR(framingDistance(screenBox, view), each.expected, 1e-5F) << each.name;
    }
}

TEST(CameraFramingTest, ANearPlaneFarOutLeavesTheScreenSmall) {
    // With the engine's usual 0.3 near plane the box formula stands the camera more than twice as far off.
    FramingView view;
    view.fieldOfViewDegrees = 23.82513F;
    view.clipNear = 0.01F;
    const float close = framingDistance(screenBox, view);
    view.clipNear = 0.3F;
    EXPECT_GT(framingDistance(screenBox, view), 2.0F * close);
}

TEST(CameraFramingTest, ThePoseStandsInFrontOfTheFaceAndLooksAtIt) {
    FramingView view;
    view.fieldOfViewDegrees = 23.82513F;
    // A screen turned 30 degrees about y: its front (+z) points to the right front.
    const QQuaternion turn = QQuaternion::fromEulerAngles(0.0F, 30.0F, 0.0F);
    const QVector3D forward = turn.rotatedVector(QVector3D(0, 0, -1));
    const QVector3D centre(0.3F, 1.2F, 0.1F);
    const CameraPose pose = framedPose(centre, screenBox, turn, forward, view);

    const QVector3D offset = pose.position - centre;
    EXPECT_NEAR(offset.length(), framingDistance(screenBox, view), 1e-5F);
    EXPECT_NEAR(QVector3D::dotProduct(offset.normalized(), turn.rotatedVector(QVector3D(0, 0, 1))), 1.0F,
                1e-5F)
        << "in front of the screen's face";
    const QVector3D looking = pose.rotation.rotatedVector(QVector3D(0, 0, -1));
    EXPECT_NEAR(QVector3D::dotProduct(looking, -offset.normalized()), 1.0F, 1e-5F) << "looking at its centre";
}

} // namespace
} // namespace pneumora::room

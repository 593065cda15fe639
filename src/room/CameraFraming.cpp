/*
 * Computes how far a camera must stand from a box and places it that far back from the centre,
 * against the viewing direction. The aspect ratio decides which formula applies.
 */
#include "CameraFraming.h"

#include <QtMath>
#include <algorithm>
#include <cmath>

namespace pneumora::room {

namespace {

constexpr float WideAspect = 1.59F;
constexpr float ReferenceAspect = 1.7677778F;
constexpr float PortraitAspect = 0.5625F;
constexpr float NearMargin = 0.01F;

float halfTan(float degrees) {
    return std::tan(qDegreesToRadians(degrees) / 2.0F);
}

} // namespace

float framingDistance(const QVector3D& boxSize, const FramingView& view) {
    if (view.aspect >= WideAspect) {
        float fov = view.fieldOfViewDegrees;
        const float near = view.clipNear + NearMargin;
        // Narrows the angle, which increases the distance: at an aspect of 1.6, 60 degrees become
        // about 36.
        if (view.aspect < ReferenceAspect) {
            fov = qRadiansToDegrees(2.0F * std::atan(halfTan(fov) * PortraitAspect));
        }
        const float largest = std::max({boxSize.x(), boxSize.y(), boxSize.z()});
        return largest / 2.0F + near * largest / (2.0F * halfTan(fov));
    }
    // Fits the width alone: a width of 2 at aspect 0.5 and 90 degrees gives a distance of 2.
    return (boxSize.x() / view.aspect / 2.0F) / halfTan(view.screenFieldOfViewDegrees);
}

CameraPose framedPose(const QVector3D& centre, const QVector3D& boxSize, const QQuaternion& boxRotation,
                      const QVector3D& forward, const FramingView& view) {
    return {centre - framingDistance(boxSize, view) * forward.normalized(), boxRotation};
}

} // namespace pneumora::room

#pragma once

#include <QQuaternion>
#include <QVector3D>

namespace pneumora::room {

// Where the camera stands so that a box (the device's screen) fills the view.
//
// A wide view (aspect at least 1.59) keeps the whole box in sight from its largest side m:
//   distance = m / 2 + near * m / (2 tan(fov / 2)), near = the camera's near plane + 0.01,
// where a view narrower than 1.7677778 first turns fov into the horizontal field of view that fov gives
// at aspect 0.5625. A narrower view fits the box's width into the screen's field of view:
//   distance = (width / aspect / 2) / tan(screenFov / 2).
struct FramingView {
    float aspect = 16.0F / 9.0F;     // width / height of the view
    float fieldOfViewDegrees = 0.0F; // the camera's vertical field of view now
    float clipNear = 0.01F;          // the camera's near plane
    float screenFieldOfViewDegrees = 60.0F;
};

float framingDistance(const QVector3D& boxSize, const FramingView& view);

struct CameraPose {
    QVector3D position;
    QQuaternion rotation;
};

// The pose in front of a box with centre `centre` that faces along `forward` (Qt's forward, -z of the box
// node): the camera stands back along the box's face and takes the box's rotation, so it looks at it.
CameraPose framedPose(const QVector3D& centre, const QVector3D& boxSize, const QQuaternion& boxRotation,
                      const QVector3D& forward, const FramingView& view);

} // namespace pneumora::room

#pragma once

// The showroom's space, in one place for both cameras: Qt Quick 3D's y up, a camera that looks along
// its -z, Euler angles in degrees as the nodes report them, and screen positions of the input bus
// (pixels from the bottom left) turned into rays through the scene.

#include <QQuaternion>
#include <QVector2D>
#include <QVector3D>
#include <optional>

class QObject;

namespace pneumora::showroom {

struct Ray {
    QVector3D origin;
    QVector3D direction; // unit length
};

// The ray from the camera through a screen position of the input bus, or none without a camera or view.
std::optional<Ray> ScreenRay(QObject* camera, QObject* view, QVector2D screenPosition);

// Where a scene point lies on the view, in the input bus's pixels; none behind the camera.
std::optional<QVector2D> WorldToScreen(QObject* camera, QObject* view, const QVector3D& point);

// Critically damped approach of `current` to `target` that never overshoots, keeping its velocity.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);
QVector3D SmoothDamp(const QVector3D& current, const QVector3D& target, QVector3D& velocity, float smoothTime,
                     float deltaTime);
// The same along the shorter way round for an angle in degrees.
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime);

// An angle wrapped into -180..180.
float NormalizeAngle(float degrees);

// The node's scene-space position, rotation and orientation axes, and setters in its parent's space.
QVector3D PositionOf(const QObject* node);
QQuaternion RotationOf(const QObject* node);
QVector3D ForwardOf(const QObject* node);
void SetScenePosition(QObject* node, const QVector3D& position);
void SetSceneRotation(QObject* node, const QQuaternion& rotation);
// Turns a node so that its -z looks at a scene point, with the world's y up.
void LookAt(QObject* node, const QVector3D& target);
// The rotation that looks along `direction` with `up` as up (the camera's -z along direction).
QQuaternion LookRotation(const QVector3D& direction, const QVector3D& up = QVector3D(0, 1, 0));

float FieldOfViewOf(const QObject* camera);
void SetFieldOfView(QObject* camera, float degrees);

} // namespace pneumora::showroom

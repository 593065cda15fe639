/*
 * Converts between window pixels, the 3D scene and the local space of nodes, and smooths motion
 * over time. Nodes and views are reached through their Qt properties and invokable methods by
 * name, so no Quick 3D type is needed here. Screen functions go through the view's own mapping,
 * while the setters turn scene values into the parent's space before writing them. The smoothing
 * functions keep no state: the caller holds the velocity and passes the same variable on each
 * step.
 */
#include "ShowroomSpace.h"

#include <QMatrix4x4>
#include <QMetaObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>
#include <cmath>

namespace pneumora::showroom {

namespace {

// The direct connection makes the result available on return. If the method cannot be invoked, the
// result stays the zero vector.
QVector3D invokeVector(const QObject* object, const char* method, const QVector3D& argument) {
    QVector3D result;
    QMetaObject::invokeMethod(const_cast<QObject*>(object), method, Qt::DirectConnection,
                              Q_RETURN_ARG(QVector3D, result), Q_ARG(QVector3D, argument));
    return result;
}

// A window point (y up from the bottom left, as the input bus has it) in the view's own pixels.
std::optional<QPointF> ViewPoint(QObject* view, QVector2D screenPosition) {
    auto* item = qobject_cast<QQuickItem*>(view);
    if (item == nullptr || item->window() == nullptr) {
        return std::nullopt;
    }
    // Flips y, because Qt Quick counts from the top: in a window 1080 high, y 100 from the bottom
    // becomes 980.
    const double windowY = item->window()->height() - screenPosition.y();
    return item->mapFromScene(QPointF(screenPosition.x(), windowY));
}

// Without a 3D parent the identity is returned, so local and scene rotation are then the same.
QQuaternion parentSceneRotation(const QObject* node) {
    const QObject* parent = node != nullptr ? node->parent() : nullptr;
    if (parent == nullptr || !parent->inherits("QQuick3DNode")) {
        return {};
    }
    return parent->property("sceneRotation").value<QQuaternion>();
}

} // namespace

std::optional<Ray> ScreenRay(QObject* camera, QObject* view, QVector2D screenPosition) {
    if (camera == nullptr || view == nullptr) {
        return std::nullopt;
    }
    const std::optional<QPointF> point = ViewPoint(view, screenPosition);
    if (!point) {
        return std::nullopt;
    }
    // For the view's mapping, z is the distance from the near clip plane. Two points at depths 0
    // and 1 under the same pixel therefore give the ray's origin and direction. The view maps with
    // its own camera; the camera argument is just tested for null.
    const QVector3D nearPoint = invokeVector(view, "mapTo3DScene", QVector3D(point->x(), point->y(), 0.0F));
    const QVector3D farPoint = invokeVector(view, "mapTo3DScene", QVector3D(point->x(), point->y(), 1.0F));
    const QVector3D direction = farPoint - nearPoint;
    // Also catches a failed mapping, where both points are zero and no direction can be
    // normalized.
    if (direction.lengthSquared() <= 0.0F) {
        return std::nullopt;
    }
    return Ray{nearPoint, direction.normalized()};
}

std::optional<QVector2D> WorldToScreen(QObject* camera, QObject* view, const QVector3D& point) {
    auto* item = qobject_cast<QQuickItem*>(view);
    if (camera == nullptr || item == nullptr || item->window() == nullptr) {
        return std::nullopt;
    }
    const QVector3D mapped = invokeVector(view, "mapFrom3DScene", point);
    // Here z is again the depth from the near plane, so zero or less means the point is not in
    // front of it.
    if (mapped.z() <= 0.0F) {
        return std::nullopt;
    }
    const QPointF windowPoint = item->mapToScene(QPointF(mapped.x(), mapped.y()));
    return QVector2D(static_cast<float>(windowPoint.x()),
                     static_cast<float>(item->window()->height() - windowPoint.y()));
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // The floor keeps a smooth time of zero from dividing by zero below.
    smoothTime = std::max(0.0001F, smoothTime);
    const float omega = 2.0F / smoothTime;
    const float x = omega * deltaTime;
    // Approximates exp(-x) by a polynomial. Going from 0 to 10 at rest with smoothTime 1 and
    // deltaTime 0.5, x is 1, decay about 0.368, the output about 2.63 and the new velocity about
    // 7.37.
    const float decay = 1.0F / (1.0F + x + 0.48F * x * x + 0.235F * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Never past the target.
    if ((target - current > 0.0F) == (output > target)) {
        output = target;
        velocity = deltaTime > 0.0F ? (output - target) / deltaTime : 0.0F;
    }
    return output;
}

QVector3D SmoothDamp(const QVector3D& current, const QVector3D& target, QVector3D& velocity, float smoothTime,
                     float deltaTime) {
    smoothTime = std::max(0.0001F, smoothTime);
    const float omega = 2.0F / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0F / (1.0F + x + 0.48F * x * x + 0.235F * x * x * x);
    const QVector3D change = current - target;
    const QVector3D temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    QVector3D output = target + (change + temp) * decay;
    // A positive product means the output lies beyond the target in the direction of travel. The
    // whole vector then snaps to the target, not one axis at a time.
    if (QVector3D::dotProduct(target - current, output - target) > 0.0F) {
        output = target;
        velocity = deltaTime > 0.0F ? (output - target) / deltaTime : QVector3D();
    }
    return output;
}

float NormalizeAngle(float degrees) {
    // The result runs from -180 up to but not including 180: 270 gives -90 and 180 gives -180.
    // fmod keeps the sign of its input, so a negative remainder is lifted by a full turn.
    float wrapped = std::fmod(degrees + 180.0F, 360.0F);
    if (wrapped < 0.0F) {
        wrapped += 360.0F;
    }
    return wrapped - 180.0F;
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // From 350 to 10 the difference -340 wraps to 20, so the target becomes 370 and the angle
    // climbs through 360. The result is not wrapped back.
    const float shorterTarget = current + NormalizeAngle(target - current);
    return SmoothDamp(current, shorterTarget, velocity, smoothTime, deltaTime);
}

QVector3D PositionOf(const QObject* node) {
    return node != nullptr ? node->property("scenePosition").value<QVector3D>() : QVector3D();
}

QQuaternion RotationOf(const QObject* node) {
    return node != nullptr ? node->property("sceneRotation").value<QQuaternion>() : QQuaternion();
}

QVector3D ForwardOf(const QObject* node) {
    return RotationOf(node).rotatedVector(QVector3D(0, 0, -1));
}

void SetScenePosition(QObject* node, const QVector3D& position) {
    if (node == nullptr) {
        return;
    }
    const QObject* parent = node->parent();
    QVector3D local = position;
    if (parent != nullptr && parent->inherits("QQuick3DNode")) {
        local = invokeVector(parent, "mapPositionFromScene", position);
    }
    node->setProperty("position", local);
}

void SetSceneRotation(QObject* node, const QQuaternion& rotation) {
    if (node != nullptr) {
        // The parent's rotation is applied on top of the local one, so it is taken out first: with
        // parent and goal both at 90 degrees about y, the local rotation is the identity.
        node->setProperty("rotation", QVariant::fromValue(parentSceneRotation(node).inverted() * rotation));
    }
}

QQuaternion LookRotation(const QVector3D& direction, const QVector3D& up) {
    // With no direction to look along the identity is returned, so LookAt on a node's own position
    // resets its scene rotation.
    if (direction.lengthSquared() <= 0.0F) {
        return {};
    }
    // fromDirection makes +z point along its argument; the camera looks along -z.
    return QQuaternion::fromDirection(-direction.normalized(), up);
}

void LookAt(QObject* node, const QVector3D& target) {
    // Reads the node's current position, so move the node before turning it.
    SetSceneRotation(node, LookRotation(target - PositionOf(node)));
}

float FieldOfViewOf(const QObject* camera) {
    return camera != nullptr ? camera->property("fieldOfView").toFloat() : 0.0F;
}

void SetFieldOfView(QObject* camera, float degrees) {
    if (camera != nullptr) {
        camera->setProperty("fieldOfView", degrees);
    }
}

} // namespace pneumora::showroom

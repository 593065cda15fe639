/*
 * Tests rays against boxes that follow their scene nodes. A ray is taken into the node's local
 * space, where the box is axis-aligned, and cut against three pairs of planes. The static search
 * runs that test on the colliders of the loaded scenes and keeps the closest hit.
 */
#include "mdlBoxCollider.h"

#include "SceneManager.h"

#include <QMatrix4x4>
#include <algorithm>
#include <limits>

namespace pneumora {

namespace {

// A missing node, or one without the property, gives the identity matrix, so the box then lies
// directly in scene space.
QMatrix4x4 sceneTransformOf(const QObject* node) {
    return node != nullptr ? node->property("sceneTransform").value<QMatrix4x4>() : QMatrix4x4();
}

} // namespace

std::optional<float> mdlBoxCollider::Raycast(const showroom::Ray& ray) const {
    bool invertible = false;
    const QMatrix4x4 toScene = sceneTransformOf(sceneObject());
    const QMatrix4x4 toLocal = toScene.inverted(&invertible);
    // A node scaled to zero on an axis has no inverse, so its box cannot be hit.
    if (!invertible) {
        return std::nullopt;
    }
    const QVector3D origin = toLocal.map(ray.origin);
    // Mapping two points and subtracting them drops the node's translation but keeps its turn and
    // scale. The direction is not normalised, so t keeps its scene meaning: with scale 2, a ray
    // from z = 5 along -z becomes origin 2.5 and direction -0.5, and a unit box is entered at (0.5
    // - 2.5) / -0.5 = 4.
    const QVector3D through = toLocal.map(ray.origin + ray.direction);
    const QVector3D direction = through - origin;
    const QVector3D low = Center - Size / 2.0F;
    const QVector3D high = Center + Size / 2.0F;
    // Slabs in local space; the parameter stays that of the scene ray, as the map is affine.
    float enter = -std::numeric_limits<float>::max();
    float leave = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to this pair of planes would divide by nearly zero. It either misses
        // outright or is not limited by this axis.
        if (std::abs(direction[axis]) < 1e-9F) {
            if (origin[axis] < low[axis] || origin[axis] > high[axis]) {
                return std::nullopt;
            }
            continue;
        }
        float t1 = (low[axis] - origin[axis]) / direction[axis];
        float t2 = (high[axis] - origin[axis]) / direction[axis];
        if (t1 > t2) {
            std::swap(t1, t2);
        }
        enter = std::max(enter, t1);
        leave = std::min(leave, t2);
        if (enter > leave) {
            return std::nullopt;
        }
    }
    // The whole box lies behind the ray's origin.
    if (leave < 0.0F) {
        return std::nullopt;
    }
    // An origin inside the box has a negative entry, which is reported as distance 0.
    return std::max(enter, 0.0F);
}

QVector3D mdlBoxCollider::WorldCenter() const {
    return sceneTransformOf(sceneObject()).map(Center);
}

std::optional<mdlBoxCollider::Hit> mdlBoxCollider::RaycastAll(const platform::SceneManager& scenes,
                                                              const showroom::Ray& ray, float maxDistance,
                                                              unsigned layerMask) {
    std::optional<Hit> nearest;
    for (mdlBoxCollider* collider : scenes.findAll<mdlBoxCollider>()) {
        // The layer range is checked before the shift, because shifting a 32-bit value by a
        // negative count or by more than 31 is undefined. Layer 3 tests mask bit 8.
        if (!collider->isActiveAndEnabled() || collider->Layer < 0 || collider->Layer > 31 ||
            (layerMask & (1U << static_cast<unsigned>(collider->Layer))) == 0) {
            continue;
        }
        const std::optional<float> distance = collider->Raycast(ray);
        if (distance && *distance <= maxDistance && (!nearest || *distance < nearest->distance)) {
            nearest = Hit{collider, *distance};
        }
    }
    return nearest;
}

} // namespace pneumora

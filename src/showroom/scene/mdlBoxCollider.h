#pragma once

#include "Component.h"
#include "ShowroomSpace.h"

#include <QVector3D>
#include <QtQml/qqmlregistration.h>
#include <optional>
#include <vector>

namespace platform {
class SceneManager;
}

namespace pneumora {

// A box that rays can hit, on a 3D node: `size` and `center` in the node's own space, so it turns and
// scales with the node. Qt picks only drawn, pickable models; the showroom picks its devices and info
// points by these instead, through the node's name, tag (`SceneObject.tag`) and this layer.
class mdlBoxCollider : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(BoxCollider)
    Q_PROPERTY(QVector3D size MEMBER Size)
    Q_PROPERTY(QVector3D center MEMBER Center)
    Q_PROPERTY(int layer MEMBER Layer)

public:
    using platform::Component::Component;

    QVector3D Size{1, 1, 1};
    QVector3D Center;
    int Layer = 0;

    // The distance along the ray to where it enters the box, or none.
    std::optional<float> Raycast(const showroom::Ray& ray) const;
    // The box's centre and axis-aligned extent in scene space.
    QVector3D WorldCenter() const;

    struct Hit {
        mdlBoxCollider* collider = nullptr;
        float distance = 0.0F;
    };
    // The nearest hit among the enabled colliders of the loaded scenes whose layer is in the mask, no
    // farther than maxDistance.
    static std::optional<Hit> RaycastAll(const platform::SceneManager& scenes, const showroom::Ray& ray,
                                         float maxDistance, unsigned layerMask = ~0U);
};

} // namespace pneumora

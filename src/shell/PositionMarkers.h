#pragma once

#include "Component.h"

#include <QtQml/qqmlregistration.h>

namespace pneumora {

// Where the content loader puts the device model of a simulator or trainer environment: the device
// takes the marker object's position, rotation and scale.
class mdlVentilatorPosition : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(VentilatorPosition)

public:
    using platform::Component::Component;
};

// Where the environment's main view is placed once the content is loaded: it takes the marker object's
// position and rotation.
class mdlCameraPosition : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(CameraPosition)

public:
    using platform::Component::Component;
};

} // namespace pneumora

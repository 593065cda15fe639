#pragma once

#include "Component.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace pneumora {

// Marks what the camera frames at the device: with `positionUsingBounds` the box of the screen's canvas
// model, seen straight on; otherwise this object's own position and rotation are the camera's goal.
class mdlCameraTarget : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(CameraTarget)
    Q_PROPERTY(bool positionUsingBounds MEMBER PositionUsingBounds NOTIFY changed)
    Q_PROPERTY(QObject* canvadBoxMeshRenderer MEMBER CanvadBoxMeshRenderer NOTIFY changed)

public:
    using platform::Component::Component;

    bool PositionUsingBounds = false;
    QPointer<QObject> CanvadBoxMeshRenderer;

Q_SIGNALS:
    void changed();
};

} // namespace pneumora

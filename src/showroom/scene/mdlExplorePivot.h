#pragma once

#include "Component.h"

#include <QQuaternion>
#include <QtQml/qqmlregistration.h>

namespace pneumora {

// The turntable of a device model: the explore view turns it, and it returns to the turn it had when it
// was created.
class mdlExplorePivot : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(ExplorePivot)

public:
    using platform::Component::Component;

    QQuaternion initialRotation;

    void ResetToInitialRotation();

protected:
    void onCreated() override;
};

} // namespace pneumora

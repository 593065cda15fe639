#pragma once

#include "Component.h"

#include <QtQml/qqmlregistration.h>

namespace pneumora {

// The device screen's sender of the feature-not-available message, which the scene's notice shows.
class mdlUserMessageManager : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(UserMessageManager)

public:
    using platform::Component::Component;

    Q_INVOKABLE void ShowNotAvailableMessage();
};

} // namespace pneumora

#pragma once

#include "Component.h"

namespace pneumora {

// Start and standby for controls of a screen opened without a simulator: the connector then takes the
// status itself and tells its listeners. Once a simulator is loaded both do nothing; the screen's start
// and standby go to the facade.
class mdlUIProjectCallbacks : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(UIProjectCallbacks)

public:
    explicit mdlUIProjectCallbacks(QObject* parent = nullptr)
        : platform::Component(parent) {}

    Q_INVOKABLE void StartVentilationCallback();
    Q_INVOKABLE void StandbyVentilationCallback();
};

} // namespace pneumora

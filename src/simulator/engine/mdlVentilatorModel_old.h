#pragma once

#include "Component.h"

#include <QtQml/qqmlregistration.h>

namespace pneumora {

// The settings model's earlier single-instance component, kept empty; nothing uses it.
class mdlVentilatorModel_old : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(VentilatorModelOld)

public:
    using platform::Component::Component;
};

} // namespace pneumora

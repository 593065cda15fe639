#pragma once

#include "Component.h"
#include "mdlSimulatorConnector.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace pneumora {

// Labels that follow the patient settings and the units: they read when enabled and on every settings
// change of the connector.
class SettingsLabel : public platform::Component {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using platform::Component::Component;
    virtual void Refresh() = 0;

protected:
    void onEnabled() override;
    void onDisabled() override;
    mdlSimulatorConnector* Connector() const { return connector_; }
    bool LengthInInch() const;

private:
    QPointer<mdlSimulatorConnector> connector_;
};

} // namespace pneumora

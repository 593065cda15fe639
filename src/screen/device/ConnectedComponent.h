#pragma once

#include "Component.h"
#include "mdlSimulatorConnector.h"

#include <QPointer>

namespace pneumora {

// A component of the screen that reads the simulation through the connector. The connector is taken
// once the component has started (the scene is then loaded, so the scene's own connector is found
// rather than a stand-in made for a scene without one), and again at each later enabling; the
// component's subscriptions go with its disabling.
class ConnectedComponent : public platform::Component {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using platform::Component::Component;

protected:
    mdlSimulatorConnector* connector() const { return m_connector; }
    virtual void onConnected(mdlSimulatorConnector& connector) { Q_UNUSED(connector) }
    virtual void onDisconnected(mdlSimulatorConnector& connector) { Q_UNUSED(connector) }

    void onEnabled() override;
    void onStarted() override;
    void onDisabled() override;

private:
    void Connect();

    QPointer<mdlSimulatorConnector> m_connector;
    bool m_connected = false;
};

} // namespace pneumora

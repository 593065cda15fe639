/*
 * Takes the connector through Connect from either enabling or starting, whichever finds the
 * component both started and running. The m_connected flag keeps onConnected to one call until
 * onDisabled clears it, calling onDisconnected if the connector still exists.
 */
#include "ConnectedComponent.h"

#include "mdlSimulatorConnector.h"

namespace pneumora {

void ConnectedComponent::onEnabled() {
    if (isStarted()) {
        Connect();
    }
}

void ConnectedComponent::onStarted() {
    if (isRunning()) {
        Connect();
    }
}

void ConnectedComponent::onDisabled() {
    if (m_connected && m_connector != nullptr) {
        onDisconnected(*m_connector);
    }
    m_connected = false;
}

void ConnectedComponent::Connect() {
    if (m_connected) {
        return;
    }
    m_connector = mdlSimulatorConnector::Instance();
    if (m_connector != nullptr) {
        m_connector->Init();
        m_connected = true;
        onConnected(*m_connector);
    }
}

} // namespace pneumora

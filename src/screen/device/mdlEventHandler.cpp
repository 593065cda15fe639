/*
 * Listens to the connector's simulator events while connected and passes each one on as a signal
 * without its type; disconnecting removes the same listener.
 */
#include "mdlEventHandler.h"

#include "mdlSimulatorConnector.h"

namespace pneumora {

void mdlEventHandler::onConnected(mdlSimulatorConnector& connector) {
    connector.AddSimulatorEventListener(this, &mdlEventHandler::OnSimulatorEvent);
}

void mdlEventHandler::onDisconnected(mdlSimulatorConnector& connector) {
    connector.RemoveSimulatorEventListener(this, &mdlEventHandler::OnSimulatorEvent);
}

void mdlEventHandler::OnSimulatorEvent(mdlSimulatorEventType /*event*/) {
    Q_EMIT newSimulatorEvent();
}

} // namespace pneumora

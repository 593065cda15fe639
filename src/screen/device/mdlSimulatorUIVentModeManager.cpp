/*
 * Keeps a displayable name in step with the connector's ventilation mode. The subscription lasts
 * from onConnected to onDisconnected, and modeNameChanged goes out only when the text differs.
 */
#include "mdlSimulatorUIVentModeManager.h"

#include "VentModeUtiliy.h"
#include "mdlSimulatorConnector.h"

namespace pneumora {

void mdlSimulatorUIVentModeManager::onConnected(mdlSimulatorConnector& connector) {
    connector.OnVentilatorModeChangeEvent->subscribe(this,
                                                     &mdlSimulatorUIVentModeManager::OnVentilatorModeChange);
    // The event reports changes only, so the mode already active is taken over by hand; otherwise
    // the name would stay empty until the next change.
    OnVentilatorModeChange(connector.ActiveVentMode);
}

void mdlSimulatorUIVentModeManager::onDisconnected(mdlSimulatorConnector& connector) {
    connector.OnVentilatorModeChangeEvent->unsubscribe(
        this, &mdlSimulatorUIVentModeManager::OnVentilatorModeChange);
}

void mdlSimulatorUIVentModeManager::OnVentilatorModeChange(VentModeID mode) {
    const QString name = VentModeUtiliy::GetVentModeIDString(mode);
    if (name != TopContanoerModeName) {
        TopContanoerModeName = name;
        Q_EMIT modeNameChanged();
    }
}

void mdlSimulatorUIVentModeManager::ResetSelecteUIVentilatorMode() {
    if (mdlSimulatorConnector* source = connector()) {
        source->ResetSelectedUiVentilatorMode();
    }
}

} // namespace pneumora

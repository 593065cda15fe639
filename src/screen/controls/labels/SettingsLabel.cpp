/*
 * Ties a label's Refresh to the connector's settings event between enabling and disabling.
 */
#include "SettingsLabel.h"

namespace pneumora {

void SettingsLabel::onEnabled() {
    connector_ = mdlSimulatorConnector::Instance();
    if (connector_ != nullptr) {
        connector_->Init();
        connector_->OnSettingsChangeEvent->subscribe(this, &SettingsLabel::Refresh);
    }
    // Runs even without a connector, so each Refresh override must cope with a null Connector().
    Refresh();
}

void SettingsLabel::onDisabled() {
    if (connector_ != nullptr && connector_->OnSettingsChangeEvent) {
        connector_->OnSettingsChangeEvent->unsubscribe(this, &SettingsLabel::Refresh);
    }
}

// Without a connector this answers false, meaning centimetres.
bool SettingsLabel::LengthInInch() const {
    return connector_ != nullptr && connector_->GetSettings().lengthInInch;
}

} // namespace pneumora

#include "SettingsLabel.h"

namespace pneumora {

void SettingsLabel::onEnabled() {
    _connector = mdlSimulatorConnector::Instance();
    if (_connector != nullptr) {
        _connector->Init();
        _connector->OnSettingsChangeEvent->subscribe(this, &SettingsLabel::Refresh);
    }
    Refresh();
}

void SettingsLabel::onDisabled() {
    if (_connector != nullptr && _connector->OnSettingsChangeEvent) {
        _connector->OnSettingsChangeEvent->unsubscribe(this, &SettingsLabel::Refresh);
    }
}

bool SettingsLabel::LengthInInch() const {
    return _connector != nullptr && _connector->GetSettings().lengthInInch;
}

} // namespace pneumora

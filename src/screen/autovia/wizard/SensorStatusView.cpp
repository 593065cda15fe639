/*
 * Carries sensor changes between the device and the shared presenter. The device's signal leads to
 * OnDeviceSensorsChanged, which copies both states into the model; the presenter's requests come
 * back through the two ChangeTo methods. The presenter is borrowed from DISimulatorManager and
 * must outlive this view, whose destructor still reads it.
 */
#include "SensorStatusView.h"

#include "DISimulatorManager.h"
#include "Injector.h"

namespace pneumora {

SensorStatusView::~SensorStatusView() {
    QObject::disconnect(_deviceConnection);
    // Another view may have bound itself since, and its pointer must stay.
    if (_presenter != nullptr && _presenter->View == this) {
        _presenter->View = nullptr;
    }
}

void SensorStatusView::setSensorStatus(mdlSensorStatus* status) {
    // The signal is connected in onEnabled, so the status has to be set before that.
    _mdlSensorStatus = status;
}

void SensorStatusView::inject(platform::Injector& injector) {
    platform::Component::inject(injector);
    if (injector.canProvide<DISimulatorManager>()) {
        _presenter = injector.get<DISimulatorManager>().SensorStatus();
    }
}

void SensorStatusView::onCreated() {
    if (_presenter != nullptr) {
        _presenter->View = this;
    }
}

void SensorStatusView::onEnabled() {
    if (_mdlSensorStatus) {
        _deviceConnection = QObject::connect(_mdlSensorStatus, &mdlSensorStatus::sensorsChanged, this,
                                             &SensorStatusView::OnDeviceSensorsChanged);
    }
    if (_presenter != nullptr) {
        _presenter->Enable();
    }
}

void SensorStatusView::onDisabled() {
    // The stored handle removes just this connection, and disconnecting an empty handle does
    // nothing.
    QObject::disconnect(_deviceConnection);
    if (_presenter != nullptr) {
        _presenter->Disable();
    }
}

// A switch on the device screen (or the coupling itself) changed the device's sensors: the model takes
// the device's new state, and a sensor that went off makes its controllers manual.
void SensorStatusView::OnDeviceSensorsChanged() {
    if (_presenter == nullptr || !_mdlSensorStatus) {
        return;
    }
    using OnOff = mdlSensorStatus::OnOff;
    // Both states are copied whichever one changed, since the setters ignore an equal value.
    // Anything other than On counts as inactive.
    _presenter->Model().SetSpO2SensorActive(_mdlSensorStatus->spO2Sensor() == OnOff::On);
    _presenter->Model().SetCO2SensorActive(_mdlSensorStatus->co2Sensor() == OnOff::On);
}

void SensorStatusView::ChangeSpO2SensorTo(bool enabled) {
    // ChangeSPO2 takes no target state, so the current one is compared first: a sensor that is
    // already On is left alone when On is asked for.
    if (_mdlSensorStatus && (_mdlSensorStatus->spO2Sensor() == mdlSensorStatus::OnOff::On) != enabled) {
        _mdlSensorStatus->ChangeSPO2();
    }
}

void SensorStatusView::ChangeCO2SensorTo(bool enabled) {
    if (_mdlSensorStatus && (_mdlSensorStatus->co2Sensor() == mdlSensorStatus::OnOff::On) != enabled) {
        _mdlSensorStatus->ChangeCO2();
    }
}

} // namespace pneumora

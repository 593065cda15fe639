#pragma once

#include "Component.h"
#include "SensorStatusPresenter.h"
#include "mdlSensorStatus.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace pneumora {

// Ties the device screen's sensor switches to the closed loop's sensor coupling. Always enabled: a
// switch on the device screen sets the model from the device's new state, and the coupling flips the
// device's sensor where an automatic mode needs it.
class SensorStatusView : public platform::Component, public ISensorStatusView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(pneumora::mdlSensorStatus* sensorStatus READ sensorStatus WRITE setSensorStatus)

public:
    using platform::Component::Component;
    ~SensorStatusView() override;

    mdlSensorStatus* sensorStatus() const { return _mdlSensorStatus; }
    void setSensorStatus(mdlSensorStatus* status);

    void ChangeSpO2SensorTo(bool enabled) override;
    void ChangeCO2SensorTo(bool enabled) override;

protected:
    void inject(platform::Injector& injector) override;
    void onCreated() override;
    void onEnabled() override;
    void onDisabled() override;

private:
    void OnDeviceSensorsChanged();

    QPointer<mdlSensorStatus> _mdlSensorStatus;
    SensorStatusPresenter* _presenter = nullptr;
    QMetaObject::Connection _deviceConnection;
};

} // namespace pneumora

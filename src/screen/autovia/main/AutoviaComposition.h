#pragma once

#include "AutoviaSensors.h"
#include "Component.h"
#include "mdlSensorStatus.h"

#include <QMetaObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace pneumora {

// The device screen's sensor switches as the closed-loop screens read them.
class DeviceAutoviaSensors : public IAutoviaSensors {
public:
    explicit DeviceAutoviaSensors(mdlSensorStatus* device);
    ~DeviceAutoviaSensors() override;
    DeviceAutoviaSensors(const DeviceAutoviaSensors&) = delete;
    DeviceAutoviaSensors& operator=(const DeviceAutoviaSensors&) = delete;
    bool SpO2SensorActive() const override;
    bool CO2SensorActive() const override;

private:
    QPointer<mdlSensorStatus> device_;
    QMetaObject::Connection connection_;
    bool spO2_ = true;
    bool co2_ = true;
};

// Declares the closed-loop screens' shared models in the scene's injector: the readings model (also as
// the interfaces the switchable buttons read) and the sensors. Sits at the screen's root.
class AutoviaComposition : public platform::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(pneumora::mdlSensorStatus* sensorStatus MEMBER sensorStatus_)

public:
    using platform::Component::Component;

protected:
    void install(platform::Injector& injector) override;

private:
    QPointer<mdlSensorStatus> sensorStatus_;
};

} // namespace pneumora

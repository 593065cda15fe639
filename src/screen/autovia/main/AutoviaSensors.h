#pragma once

#include "Event.h"

namespace pneumora {

// Whether the sensors that the closed-loop controllers need are on: pulse oximetry for oxygenation, CO2
// for ventilation. The closed-loop screens show live values only while the sensor is active.
class IAutoviaSensors {
public:
    virtual ~IAutoviaSensors() = default;
    virtual bool SpO2SensorActive() const = 0;
    virtual bool CO2SensorActive() const = 0;
    // Raised with the new flag when either sensor is switched.
    platform::Event<bool> SensorActiveChanged;
};

} // namespace pneumora

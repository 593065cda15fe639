#pragma once

#include "ModelOutput.h"

#include <optional>

namespace pneumora {

// The device's sensors that can be switched off in System: pulse oximetry and the CO2 sensor.
enum class mdlSensor { SpO2, CO2 };

// The switchable sensor that measures a monitored value; none for the values of the flow and pressure
// sensors, which always measure.
std::optional<mdlSensor> sensorOfOutput(mdl_outNum_full_set output);

} // namespace pneumora

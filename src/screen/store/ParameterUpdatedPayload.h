#pragma once

#include "CircleButtonEventMode.h"
#include "VentilatorParameterType.h"

namespace pneumora {

// Payload of `ParameterUpdated` and `UserTriggeredCircleButtonOnApply`. The reducer ignores the button's
// event mode: where the value goes is decided by the store's own mode.
struct ParameterUpdatedPayload {
    mdlVentilatorParameterType ParameterType = mdlVentilatorParameterType::Invalid;
    float Value = 0.0F;
    CircleButtonEventMode ButtonEventMode = CircleButtonEventMode::VentilatorParameter;

    friend bool operator==(const ParameterUpdatedPayload&, const ParameterUpdatedPayload&) = default;
};

// Payload of `SetVentilatorParameterValue`.
struct ParameterValue {
    mdlVentilatorParameterType ParameterType = mdlVentilatorParameterType::Invalid;
    float Value = 0.0F;

    friend bool operator==(const ParameterValue&, const ParameterValue&) = default;
};

} // namespace pneumora

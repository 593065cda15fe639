#pragma once

#include "VentilatorParameterType.h"

namespace pneumora {

// An alarm-limit pair as an alarm-limit control shows it (a value, copied on return).
struct mdlSimulatorAlertLimits {
    mdlVentilatorParameterType MaxVentilatorParameterType = mdlVentilatorParameterType::Invalid;
    mdlVentilatorParameterType MinVentilatorParameterType = mdlVentilatorParameterType::Invalid;
    float MinLimit = 0.0F; // current low limit
    float MaxLimit = 0.0F; // current high limit
    float MinValue = 0.0F; // the range within which the limits may be set
    float MaxValue = 0.0F;
    int Decimals = 0;
    float Resolution = 0.0F;
};

} // namespace pneumora

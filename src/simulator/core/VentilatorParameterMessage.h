#pragma once

#include "VentilatorParameterType.h"

namespace pneumora {

// One setting value: a settings-change request and, equally, an entry of the settings tables.
struct mdlVentilatorParameterMessage {
    // Already written into the current settings table; set by the change queue and read when it drains.
    bool IsRealTimeUpdate = false;
    mdlVentilatorParameterType VentilatorParameterType = mdlVentilatorParameterType::Invalid;
    float FloatValue = 0.0F; // in the setting's own unit
};

// One entry of a hypothetical set of settings, as the Modes window prepares it for a mode not yet
// confirmed and as the limit and derived-value queries read it.
struct mdlVentilatorParameterValue {
    mdlVentilatorParameterType VentilatorParameterType = mdlVentilatorParameterType::Invalid;
    float Value = 0.0F; // in the setting's own unit
};

} // namespace pneumora

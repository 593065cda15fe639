#pragma once

#include "VentilatorParameterType.h"

#include <QString>
#include <map>

namespace pneumora {

// One setting as the store holds it: its value with the bounds, decimals and step of its mode.
struct VentilatorParameterPanelData {
    mdlVentilatorParameterType VentilatorParameterType = mdlVentilatorParameterType::Invalid;
    float Value = 0.0F;
    float MinValue = 0.0F;
    float MaxValue = 0.0F;
    int Decimals = 0;
    float Resolution = 0.0F;

    // Field by field; a float that is not a number equals itself, so an unset record compares unchanged.
    friend bool operator==(const VentilatorParameterPanelData& left,
                           const VentilatorParameterPanelData& right);

    // "VentilatorParameterType: PEEP, Value: 5, MinValue: 0, MaxValue: 35, Decimals: 0, Resolution: 1"
    QString toString() const;
};

using VentilatorParameterMap = std::map<mdlVentilatorParameterType, VentilatorParameterPanelData>;

} // namespace pneumora

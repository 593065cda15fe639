#pragma once

#include "VentCurveID.h"

namespace pneumora {

// The loops a slot can show, and the channels each plots: vertical against horizontal.
enum class mdlLoopType : int {
    None = -1,
    PressureVolume = 0,
    PressureFlow = 1,
    VolumeFlow = 2,
    VolumePCO2 = 3,
    VolumeFCO2 = 4,
    PesVolume = 5,
    PtranspulmVolume = 6,
};

struct LoopChannels {
    VentCurveID vertical;
    VentCurveID horizontal;
};

// Types outside the table keep the channels they had.
inline bool loopChannels(int type, LoopChannels& channels) {
    constexpr LoopChannels table[] = {
        {VentCurveID::Volume, VentCurveID::Peso}, // None
        {VentCurveID::Volume, VentCurveID::Paw},  // PressureVolume
        {VentCurveID::Flow, VentCurveID::Paw},    // PressureFlow
        {VentCurveID::Flow, VentCurveID::Volume}, // VolumeFlow
        {VentCurveID::PCO2, VentCurveID::Volume}, // VolumePCO2
        {VentCurveID::FCO2, VentCurveID::Volume}, // VolumeFCO2
        {VentCurveID::Volume, VentCurveID::Peso}, // PesVolume
        {VentCurveID::Volume, VentCurveID::Ptp},  // PtranspulmVolume
    };
    if (type < -1 || type > 6) {
        return false;
    }
    channels = table[type + 1];
    return true;
}

} // namespace pneumora

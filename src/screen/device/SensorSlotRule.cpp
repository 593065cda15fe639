/*
 * Decides what a screen slot shows instead once a sensor is switched off. A waveform slot falls
 * back to a curve chosen by its position, a CO2 loop is removed, and other slots get a default
 * result.
 */
#include "SensorSlotRule.h"

#include "VentCurveID.h"

namespace pneumora {

namespace {

constexpr int LoopsPanel = 1;
constexpr int WaveformsPanel = 3;
constexpr int VolumePCO2Loop = 3;
constexpr int VolumeFCO2Loop = 4;

bool curveOf(int curve, Sensor sensor) {
    if (sensor == Sensor::SpO2) {
        return curve == static_cast<int>(VentCurveID::Plethys);
    }
    // Any sensor other than SpO2 is treated as CO2 here.
    return curve == static_cast<int>(VentCurveID::PCO2) || curve == static_cast<int>(VentCurveID::FCO2);
}

int defaultCurve(int panelIndex) {
    switch (panelIndex) {
    case 0:
        return static_cast<int>(VentCurveID::Paw);
    case 1:
        return static_cast<int>(VentCurveID::Flow);
    default:
        return static_cast<int>(VentCurveID::None);
    }
}

} // namespace

SlotFallback slotFallbackWhenSensorOff(const SlotView& slot, Sensor sensor) {
    if (slot.panelType == WaveformsPanel && curveOf(slot.curve, sensor)) {
        // With CO2 off, a PCO2 curve in panel 1 becomes Flow; from panel 2 on, the slot gets None.
        return {.kind = SlotFallback::Kind::Curve, .curve = defaultCurve(slot.panelIndex)};
    }
    const bool co2Loop = slot.loopType == VolumePCO2Loop || slot.loopType == VolumeFCO2Loop;
    if (slot.panelType == LoopsPanel && sensor == Sensor::CO2 && co2Loop) {
        return {.kind = SlotFallback::Kind::NoLoop};
    }
    return {};
}

} // namespace pneumora

/*
 * Runs one table of slots and switched-off sensors through the fallback rule and compares the kind
 * of replacement, plus the new curve where there is one. A slot is described by its panel type,
 * curve, loop type and position, and the rule answers from these values and the sensor alone.
 */
#include "SensorSlotRule.h"

#include "VentCurveID.h"

#include <gtest/gtest.h>

using namespace pneumora;

namespace {

constexpr int Loops = 1;
constexpr int Graphics = 2;
constexpr int Waveforms = 3;
// Equal to Waveforms, but this one goes into the loop type of a slot and the other into its panel
// type.
constexpr int VolumePCO2 = 3;
constexpr int PressureVolume = 0;

int curve(VentCurveID id) {
    return static_cast<int>(id);
}

} // namespace

// A sensor that goes off replaces only its own curves and loops: the plethysmogram falls back with the
// SpO2 sensor, never with the CO2 sensor, and a CO2 loop is never touched by the SpO2 sensor.
TEST(SensorSlotRule, OnlyTheSwitchedSensorsSlotsFallBack) {
    struct Case {
        SlotView slot;
        Sensor sensor;
        SlotFallback::Kind kind;
        int curve;
    };
    using Kind = SlotFallback::Kind;
    // The last number of a slot is its position, which picks the replacement curve: 0 gives Paw, 1
    // gives Flow, 2 gives None. The Graphics row holds PCO2 yet is kept, so the panel type counts
    // as well as the curve.
    const Case cases[] = {
        {{Waveforms, curve(VentCurveID::Plethys), -1, 0}, Sensor::SpO2, Kind::Curve, curve(VentCurveID::Paw)},
        {{Waveforms, curve(VentCurveID::Plethys), -1, 1},
         Sensor::SpO2,
         Kind::Curve,
         curve(VentCurveID::Flow)},
        {{Waveforms, curve(VentCurveID::Plethys), -1, 2},
         Sensor::SpO2,
         Kind::Curve,
         curve(VentCurveID::None)},
        {{Waveforms, curve(VentCurveID::Plethys), -1, 0}, Sensor::CO2, Kind::Keep, -1},
        {{Waveforms, curve(VentCurveID::PCO2), -1, 1}, Sensor::CO2, Kind::Curve, curve(VentCurveID::Flow)},
        {{Waveforms, curve(VentCurveID::FCO2), -1, 0}, Sensor::CO2, Kind::Curve, curve(VentCurveID::Paw)},
        {{Waveforms, curve(VentCurveID::PCO2), -1, 0}, Sensor::SpO2, Kind::Keep, -1},
        {{Waveforms, curve(VentCurveID::Paw), -1, 0}, Sensor::CO2, Kind::Keep, -1},
        {{Loops, curve(VentCurveID::Volume), VolumePCO2, 2}, Sensor::CO2, Kind::NoLoop, -1},
        {{Loops, curve(VentCurveID::Volume), VolumePCO2, 2}, Sensor::SpO2, Kind::Keep, -1},
        {{Loops, curve(VentCurveID::Paw), PressureVolume, 2}, Sensor::CO2, Kind::Keep, -1},
        {{Graphics, curve(VentCurveID::PCO2), -1, 0}, Sensor::CO2, Kind::Keep, -1},
    };
    for (const Case& c : cases) {
        const SlotFallback fallback = slotFallbackWhenSensorOff(c.slot, c.sensor);
        EXPECT_EQ(fallback.kind, c.kind) << c.slot.panelType << " " << c.slot.curve << " " << c.slot.loopType;
        // Rows of another kind carry -1 as their curve, which is not compared.
        if (c.kind == Kind::Curve) {
            EXPECT_EQ(fallback.curve, c.curve);
        }
    }
}

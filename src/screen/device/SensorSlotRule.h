#pragma once

namespace pneumora {

// Which sensor a waveform or loop slot depends on, and what a slot falls back to once that sensor goes
// off: a waveform slot of the sensor's curves shows its place's default curve (first slot Paw, second
// Flow, others none), a loop slot of the sensor's loops shows no loop. A sensor that comes on changes no
// slot, and a slot of the other sensor is left alone.
enum class Sensor { SpO2, CO2 };

struct SlotView {
    int panelType = 0; // mdlPanelType: Trends 0, Loops 1, Graphics 2, Waveforms 3
    int curve = -1;    // VentCurveID of the first curve
    int loopType = -1; // mdlLoopType, -1 none
    int panelIndex = 0;
};

struct SlotFallback {
    enum class Kind { Keep, Curve, NoLoop };
    Kind kind = Kind::Keep;
    int curve = -1; // the single curve of a Curve fallback (VentCurveID)
};

SlotFallback slotFallbackWhenSensorOff(const SlotView& slot, Sensor sensor);

} // namespace pneumora

/*
 * Stands in for the simulation behind the sample source interface: the overrides hand back fields
 * that a test assigns directly. Nothing advances by itself, so the test also moves the curve time.
 */
#pragma once

#include "CurveSampleSource.h"

#include <array>

// The simulation as a table the test writes: status, curve time, channel values and settings.
struct FakeSampleSource : pneumora::CurveSampleSource {
    bool isRunning = true;
    int status = 0;
    float timeMs = 0.0F;
    std::array<float, 11> values{};
    float insp_trigger_type = 0.0F;
    pneumora::VentModeID mode = pneumora::VentModeID::PCMV;

    // Writable access for tests, without a range check: the curve's number must lie in 0 to 10.
    float& value(pneumora::VentCurveID curve) { return values[static_cast<std::size_t>(curve)]; }

    bool running() const override { return isRunning; }
    int ventilatorStatus() const override { return status; }
    float curveTimeMs() const override { return timeMs; }
    // Numbers outside the table read as 0 here, so a curve without a channel is harmless.
    float curveValue(pneumora::VentCurveID curve) const override {
        const int index = static_cast<int>(curve);
        return index >= 0 && index < 11 ? values[static_cast<std::size_t>(index)] : 0.0F;
    }
    float spirexValue(pneumora::VentCurveID) const override { return 0.0F; }
    float setting(pneumora::mdlVentilatorParameterType type) const override {
        return type == pneumora::mdlVentilatorParameterType::Insp_Trigger_type ? insp_trigger_type : 0.0F;
    }
    pneumora::VentModeID activeMode() const override { return mode; }
};

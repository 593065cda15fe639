#pragma once

#include "CurveDefinition.h"
#include "StrokeMesh.h"

#include <span>

namespace pneumora {

// Samples at or below this are the invalid marker: nothing is drawn there.
inline constexpr float InvalidSample = -10000.0F;
inline bool isInvalidSample(float value) {
    return value <= InvalidSample;
}

// The frame of a drawing inside its rectangle, in pixels with y up: the top-left corner measured from
// the top left, the bottom-right corner measured from the bottom right, and the room kept free at the
// right and at the bottom for the labels.
struct PlotMargins {
    MeshPoint topLeft{50.0F, 20.0F};
    MeshPoint bottomRight{10.0F, 10.0F};
    float extraDrawWidth = 50.0F;
    float extraDrawHeight = 20.0F;
    float axisLineLength = 4.0F;
};

// Where a waveform's axes and samples go in its rectangle. The sweep spans 11 of the 12 time divisions,
// tick i marking second i; the upper bound of the scale reaches the top and, for a curve whose axis sits
// by the ratio of its bounds, the lower bound reaches the bottom line.
struct CurveAxes {
    float width = 0.0F;
    float height = 0.0F;
    MeshPoint topLeft;
    MeshPoint bottomRight;
    float rightLineX = 0.0F;
    float baseLineY = 0.0F;
    float xAxisPosY = 0.0F;
    int xAxisLines = 12;
    float xAxisDelta = 0.0F;
    float axisLineLength = 4.0F;
    float zeroX = 0.0F;
    float xScale = 0.0F; // pixels per sweep width (a position 0..1)
    float yScale = 0.0F; // pixels per unit of value

    static CurveAxes compute(float width, float height, const PlotMargins& margins, CurveScaleType type,
                             float minScale, float maxScale, int timeDivisions = 11);

    float x(float position) const { return zeroX + position * xScale; }
    float y(float value) const { return xAxisPosY + value * yScale; }
    // Height of a tick or label for a value, against the scale's upper bound.
    float valueY(float value, float maxScale) const;
};

// Where a loop's axes and points go: the vertical channel against the horizontal one. A pressure on
// the horizontal axis moves its vertical axis right by a factor of the left margin that depends on the
// horizontal scale, so the pressure zero sits where the loop has room.
struct LoopAxes {
    float width = 0.0F;
    float height = 0.0F;
    MeshPoint topLeft;
    MeshPoint pressureTopLeft;
    MeshPoint bottomRight;
    float rightLineX = 0.0F;
    float baseLineY = 0.0F;
    float baseLineX = 0.0F;
    float xAxisPosY = 0.0F;
    float yAxisPosX = 0.0F;
    float axisLineLength = 4.0F;
    float xScale = 0.0F;
    float yScale = 0.0F;
    bool pressureHorizontal = false;

    struct Channel {
        CurveScaleType type = CurveScaleType::PositiveOnly;
        float maxScale = 1.0F;
        int activeScale = 0;
    };
    static LoopAxes compute(float width, float height, const PlotMargins& margins, Channel vertical,
                            Channel horizontal, bool pressureHorizontal);

    float x(float horizontal) const { return yAxisPosX + horizontal * xScale; }
    float y(float vertical) const { return xAxisPosY + vertical * yScale; }
};

// The look of a line or of a waveform's trace.
struct StrokeStyle {
    float width = 2.0F;
    MeshColor color;
    bool band = false;       // fill down to the time axis
    float bandAlpha = 0.16F; // of the band, against the line's colour
};

// The sweep of a buffer as the screen draws it: the slots before the current one form one line, the
// slots from `gap` after it to the end a second one; no segment bridges the gap, the last slot does not
// join the first, and invalid samples break the line.
void addSweep(StrokeMesh& mesh, const CurveAxes& axes, std::span<const float> values, int currentSlot,
              int gap, const StrokeStyle& style);

// A run of points (a loop, a maneuver curve): consecutive pairs joined, invalid samples breaking it.
void addTrace(StrokeMesh& mesh, std::span<const float> horizontal, std::span<const float> vertical,
              const LoopAxes& axes, const StrokeStyle& style);

} // namespace pneumora

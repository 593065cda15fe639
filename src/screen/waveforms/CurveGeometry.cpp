/*
 * Turns an item's size, margins and scale bounds into pixel positions, then maps samples through
 * them into a StrokeMesh. A caller first computes the axes, then hands them with the sample
 * buffers to addSweep or addTrace, which open the stroke, add points and close it. Heights grow
 * upward from the bottom edge, so a top margin is subtracted from the height. An upper bound of
 * zero gives a scale of zero, which puts the samples on the axis instead of dividing by zero.
 */
#include "CurveGeometry.h"

#include <algorithm>

namespace pneumora {

CurveAxes CurveAxes::compute(float width, float height, const PlotMargins& margins, CurveScaleType type,
                             float minScale, float maxScale, int timeDivisions) {
    CurveAxes axes;
    axes.width = width;
    axes.height = height;
    axes.topLeft = {margins.topLeft.x, height - margins.topLeft.y};
    axes.bottomRight = {width - margins.bottomRight.x, margins.bottomRight.y};
    // With a width of 600, a height of 300 and the default margins, the frame's top is at 280,
    // this line at 540 and the base line at 30.
    axes.rightLineX = width - margins.bottomRight.x - margins.extraDrawWidth;
    axes.baseLineY = margins.bottomRight.y + margins.extraDrawHeight;
    axes.axisLineLength = margins.axisLineLength;
    switch (type) {
    case CurveScaleType::PositiveOnly:
        axes.xAxisPosY = axes.baseLineY;
        break;
    case CurveScaleType::Symmetric:
        axes.xAxisPosY = (axes.topLeft.y + axes.baseLineY) / 2.0F;
        break;
    case CurveScaleType::PositiveNegative: {
        const float range = maxScale - minScale;
        // The share of the range below zero sets the axis height: bounds -20 and 80 give 0.2, so
        // between 30 and 280 the axis sits at 80. The clamp keeps it inside the frame when both
        // bounds lie on one side of zero, and equal bounds put it on the base line.
        const float below = range != 0.0F ? std::clamp(-minScale / range, 0.0F, 1.0F) : 0.0F;
        axes.xAxisPosY = axes.baseLineY + (axes.topLeft.y - axes.baseLineY) * below;
        break;
    }
    }
    axes.xAxisLines = timeDivisions + 1;
    const float span = axes.rightLineX - axes.topLeft.x;
    // The span is cut into one part more than timeDivisions. A span of 490 with 11 divisions gives
    // steps of about 40.8, and xScale covers 11 of them, so position 1 falls on the last tick.
    axes.xAxisDelta = span / static_cast<float>(timeDivisions + 1);
    axes.zeroX = axes.topLeft.x;
    axes.xScale = span * static_cast<float>(timeDivisions) / static_cast<float>(timeDivisions + 1);
    axes.yScale = maxScale != 0.0F ? (axes.topLeft.y - axes.xAxisPosY) / maxScale : 0.0F;
    return axes;
}

// Matches y() as long as maxScale is the bound given to compute.
float CurveAxes::valueY(float value, float maxScale) const {
    return maxScale != 0.0F ? xAxisPosY + (topLeft.y - xAxisPosY) / maxScale * value : xAxisPosY;
}

namespace {

float pressureMarginFactor(int activeScale) {
    switch (activeScale) {
    case 0:
        return 2.5F;
    case 1:
        return 1.85F;
    case 2:
        return 1.25F;
    default:
        return 0.0F;
    }
}

} // namespace

LoopAxes LoopAxes::compute(float width, float height, const PlotMargins& margins, Channel vertical,
                           Channel horizontal, bool pressureHorizontal) {
    LoopAxes axes;
    axes.width = width;
    axes.height = height;
    axes.pressureHorizontal = pressureHorizontal;
    axes.topLeft = {margins.topLeft.x, height - margins.topLeft.y};
    // The factor multiplies the left margin: with a margin of 50, scale 0 starts at 125, scale 1
    // at 92.5 and scale 2 at 62.5. baseLineX then adds the extra width.
    axes.pressureTopLeft = pressureHorizontal
                               ? MeshPoint{pressureMarginFactor(horizontal.activeScale) * margins.topLeft.x,
                                           height - margins.topLeft.y}
                               : axes.topLeft;
    axes.bottomRight = {width - margins.bottomRight.x, margins.bottomRight.y};
    const float extra = margins.extraDrawWidth;
    axes.rightLineX = width - margins.bottomRight.x - extra;
    axes.baseLineY = margins.bottomRight.y + margins.extraDrawHeight;
    axes.baseLineX = (pressureHorizontal ? axes.pressureTopLeft.x : axes.topLeft.x) + extra;
    axes.xAxisPosY = vertical.type == CurveScaleType::Symmetric ? (axes.topLeft.y + axes.baseLineY) / 2.0F
                                                                : axes.baseLineY;
    axes.yAxisPosX = horizontal.type == CurveScaleType::Symmetric
                         ? extra + (axes.bottomRight.x - axes.baseLineX) / 2.0F
                         : axes.baseLineX;
    axes.axisLineLength = margins.axisLineLength;
    // Stretches the horizontal channel so that its upper bound lands on rightLineX, measured from
    // wherever the vertical axis was placed; yAxisPosX must therefore be set first.
    axes.xScale =
        horizontal.maxScale != 0.0F ? (axes.rightLineX - axes.yAxisPosX) / horizontal.maxScale : 0.0F;
    axes.yScale = vertical.maxScale != 0.0F ? (axes.topLeft.y - axes.xAxisPosY) / vertical.maxScale : 0.0F;
    return axes;
}

namespace {

void beginStroke(StrokeMesh& mesh, const StrokeStyle& style, float baseY) {
    if (style.band) {
        mesh.beginLineWithBand(style.width, style.color, baseY, style.color.withAlpha(style.bandAlpha));
    } else {
        mesh.beginLine(style.width, style.color);
    }
}

void addSlots(StrokeMesh& mesh, const CurveAxes& axes, std::span<const float> values, int from, int to) {
    // Positions divide by the whole buffer's size, not by the piece's length, so both pieces of a
    // sweep share one time scale. An empty buffer never reaches the division.
    const auto count = static_cast<float>(values.size());
    for (int slot = from; slot < to; ++slot) {
        const float value = values[static_cast<std::size_t>(slot)];
        if (isInvalidSample(value)) {
            mesh.breakLine();
            continue;
        }
        mesh.addPoint(axes.x(static_cast<float>(slot) / count), axes.y(value));
    }
    // Ends the piece, so that the next call's first point is not joined to this one's last.
    mesh.breakLine();
}

} // namespace

void addSweep(StrokeMesh& mesh, const CurveAxes& axes, std::span<const float> values, int currentSlot,
              int gap, const StrokeStyle& style) {
    const int size = static_cast<int>(values.size());
    const int current = std::clamp(currentSlot, 0, size);
    beginStroke(mesh, style, axes.xAxisPosY);
    addSlots(mesh, axes, values, 0, current);
    // With 100 slots, current 40 and a gap of 5, slots 0 to 39 and 45 to 99 are drawn. Near the
    // end the gap is cut off at the buffer's size and does not wrap round to the first slots.
    addSlots(mesh, axes, values, std::min(size, current + gap), size);
    mesh.endLine();
}

void addTrace(StrokeMesh& mesh, std::span<const float> horizontal, std::span<const float> vertical,
              const LoopAxes& axes, const StrokeStyle& style) {
    // Buffers of unequal length are paired up to the shorter one.
    const std::size_t count = std::min(horizontal.size(), vertical.size());
    beginStroke(mesh, style, axes.xAxisPosY);
    for (std::size_t i = 0; i < count; ++i) {
        if (isInvalidSample(horizontal[i]) || isInvalidSample(vertical[i])) {
            mesh.breakLine();
            continue;
        }
        mesh.addPoint(axes.x(horizontal[i]), axes.y(vertical[i]));
    }
    mesh.endLine();
}

} // namespace pneumora

#pragma once

#include "SpirexCurve.h"
#include "SpirexTypes.h"

#include <QPointF>

namespace pneumora {

// The layout of the maneuver graph in pixels, origin at the bottom left and y up: where the drawing area
// starts and ends, the extra room beside the curve, and the tick and label distances.
struct SpirexGraphLayout {
    QPointF positionTopLeft{72.0, 24.0};     // from the top left corner
    QPointF positionBottomRight{36.0, 40.0}; // from the right edge and the bottom
    double extraCurveDrawWidth = 10.0;
    double extraCurveDrawHeight = 12.0;
    double axisLineLength = 8.0;
    double bottomOffsetY = 0.0;
    double deltaLabelX = 22.0;
    double deltaLabelY = 14.0;
    double dvBaseLineOffset = 85.0; // the room of the volume-difference strip below the curve
};

// Where everything of the maneuver graph lies for one set of scales, in pixels with y up. Computed only
// when the state, the curve type or the run changes; the frame drawing only maps samples.
struct SpirexGraphGeometry {
    QPointF topleft;
    QPointF bottomright;
    double baseLineXVal = 0.0;
    double baseLineYVal = 0.0;
    double verAxisXVal = 0.0;
    double horAxisYVal = 0.0;
    double curveXScale = 0.0;
    double curveYScale = 0.0;
    double dvBaseLineY = 0.0;
    double dvXAxisPosY = 0.0;
    QPointF dvTopleft;
    double dvCurveYScale = 0.0;
    SpirexScale horizontalScale;
    SpirexScale verticalScale;
    SpirexScale dvScale;
    bool withDvStrip = false;
    bool horizontalSymmetric = false;
    bool verticalSymmetric = false;

    static SpirexGraphGeometry compute(double width, double height, const SpirexGraphLayout& layout,
                                       const SpirexScale& horizontal, SpirexScaleType horizontalType,
                                       const SpirexScale& vertical, SpirexScaleType verticalType,
                                       const SpirexScale* dv);

    double x(double h) const { return verAxisXVal + (h - horizontalScale.MinScale) * curveXScale; }
    double y(double v) const { return horAxisYVal + v * curveYScale; }
    double yDV(double d) const { return dvXAxisPosY + d * dvCurveYScale; }
    QPointF point(double h, double v) const { return {x(h), y(v)}; }
    // The horizontal value under an x of the graph (the inverse of x(h)).
    double valueAtX(double px) const;
};

} // namespace pneumora

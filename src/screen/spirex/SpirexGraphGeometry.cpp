/*
 * Converts the item size, a layout and the scales of the axes into pixel positions and
 * pixels-per-unit factors, and maps a graph x back to its value. compute() fills a plain struct
 * that keeps its own copies of the scales. The mapping methods only read that struct, so a new
 * size or scale shows after the next compute().
 */
#include "SpirexGraphGeometry.h"

#include <cmath>

namespace pneumora {

namespace {

// A range of zero or less gives factor 0, which puts every value on the axis instead of dividing
// by zero.
double ratio(double span, double range) {
    return range > 0.0 ? span / range : 0.0;
}

} // namespace

SpirexGraphGeometry SpirexGraphGeometry::compute(double width, double height, const SpirexGraphLayout& layout,
                                                 const SpirexScale& horizontal,
                                                 SpirexScaleType horizontalType, const SpirexScale& vertical,
                                                 SpirexScaleType verticalType, const SpirexScale* dv) {
    SpirexGraphGeometry g;
    g.horizontalScale = horizontal;
    g.verticalScale = vertical;
    g.withDvStrip = dv != nullptr;
    g.horizontalSymmetric = horizontalType == SpirexScaleType::Symmetric;
    g.verticalSymmetric = verticalType == SpirexScaleType::Symmetric;
    g.topleft = {layout.positionTopLeft.x(), height - layout.positionTopLeft.y()};
    g.bottomright = {width - layout.positionBottomRight.x(), layout.positionBottomRight.y()};
    g.dvTopleft = {layout.positionTopLeft.x(), layout.dvBaseLineOffset};
    g.baseLineXVal = g.topleft.x() + layout.extraCurveDrawWidth;
    g.baseLineYVal = g.bottomright.y() + layout.extraCurveDrawHeight;
    // Taken before the strip raises baseLineYVal: with the default layout this is 40 + 12 - 10 =
    // 42, while the curve's base line moves from 52 to 137.
    g.dvBaseLineY = g.baseLineYVal - 10.0;
    g.dvXAxisPosY = g.verticalSymmetric ? (g.dvBaseLineY + g.topleft.y()) / 2.0 : g.dvBaseLineY;
    if (dv != nullptr) {
        g.dvScale = *dv;
        // The curve area moves up to make room for the volume-difference strip.
        g.baseLineYVal += layout.dvBaseLineOffset;
    }
    g.verAxisXVal = g.horizontalSymmetric
                        ? layout.extraCurveDrawWidth + (g.bottomright.x() - g.baseLineXVal) / 2.0
                        : g.baseLineXVal;
    g.horAxisYVal = g.verticalSymmetric ? (g.topleft.y() + g.baseLineYVal) / 2.0 : g.baseLineYVal;
    g.curveXScale = ratio(g.bottomright.x() - g.verAxisXVal, horizontal.MaxScale - horizontal.MinScale);
    // Only MaxScale counts here, because y() measures from the zero line and subtracts no minimum.
    g.curveYScale = ratio(g.topleft.y() - g.horAxisYVal, vertical.MaxScale);
    g.dvCurveYScale = ratio(g.dvTopleft.y() - g.dvXAxisPosY, g.dvScale.MaxScale);
    return g;
}

double SpirexGraphGeometry::valueAtX(double px) const {
    if (curveXScale == 0.0) {
        return horizontalScale.MinScale;
    }
    return (px - verAxisXVal) / curveXScale + horizontalScale.MinScale;
}

} // namespace pneumora

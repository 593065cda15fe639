#pragma once

#include <QPointF>
#include <QRectF>
#include <vector>

namespace pneumora {

using Polyline = std::vector<QPointF>;

// Turns flat table buffers into points: point i = (x[xOffset + xStride i] * scaleX, y[yOffset + yStride i]
// * scaleY), for `count` points; reads past a buffer's end give no point.
Polyline CombineBuffersToPoints(const std::vector<float>& xBuffer, int xStride, int xOffset,
                                const std::vector<float>& yBuffer, int yStride, int yOffset, int count,
                                QPointF scale);

// The x of a polyline at level y, interpolated on the first segment whose end lies above y (else the
// last), clamped to that segment: below the first point its x, above the last the last's. An empty
// polyline gives 0, a single point its own x, a level segment its start's x.
float CalculateLimitX(const Polyline& points, float y);
// The same with the axes exchanged.
float CalculateLimitY(const Polyline& points, float x);
// The polyline with points beyond [min, max] in x moved onto the edge, at the curve's y there.
Polyline ClampPoints(const Polyline& points, float min, float max);

// Maps values of a graph's axes into fractions of its area, measured from the top left as Qt Quick
// draws: x from the left, y down from the top, so the value axis' upward direction is flipped here once.
class GraphMapping {
public:
    GraphMapping(float xMin, float xMax, float yMin, float yMax);
    QPointF Map(float x, float y) const;
    QPointF Map(QPointF value) const {
        return Map(static_cast<float>(value.x()), static_cast<float>(value.y()));
    }
    Polyline Map(const Polyline& values) const;
    float MapX(float x) const;
    float MapY(float y) const;

private:
    float xMin_, xMax_, yMin_, yMax_;
};

} // namespace pneumora

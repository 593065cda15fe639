/*
 * Builds polylines from flat buffers, reads limits off them by linear interpolation and maps
 * values into plot fractions. Both limit readers share one routine and differ only in which axis
 * is the level and which is the result. Clamping uses the same reader to find the curve's height
 * at an edge.
 */
#include "GraphGeometry.h"

#include <algorithm>

namespace pneumora {

namespace {

// The segment to read: the first whose end lies above the level, else the last.
template <typename Axis> std::size_t segmentFor(const Polyline& points, float level, Axis axis) {
    // Needs at least two points, or the fallback index would wrap around; readAt handles the
    // shorter cases first. The comparison is strict, so a level equal to a segment's end is read
    // from the next segment.
    for (std::size_t k = 0; k + 1 < points.size(); ++k) {
        if (level < axis(points[k + 1])) {
            return k;
        }
    }
    return points.size() - 2;
}

template <typename Along, typename Across>
float readAt(const Polyline& points, float level, Along along, Across across) {
    if (points.empty()) {
        return 0.0F;
    }
    if (points.size() == 1) {
        return across(points.front());
    }
    const std::size_t k = segmentFor(points, level, along);
    const float span = along(points[k + 1]) - along(points[k]);
    // The zero test avoids dividing by the span of a level segment. Example: at level 15 between
    // (2, 10) and (4, 20), read by y, t is 0.5 and the x returned is 3.
    const float t = span != 0.0F ? std::clamp((level - along(points[k])) / span, 0.0F, 1.0F) : 0.0F;
    return across(points[k]) + (across(points[k + 1]) - across(points[k])) * t;
}

float xOf(const QPointF& point) {
    return static_cast<float>(point.x());
}
float yOf(const QPointF& point) {
    return static_cast<float>(point.y());
}

} // namespace

Polyline CombineBuffersToPoints(const std::vector<float>& xBuffer, int xStride, int xOffset,
                                const std::vector<float>& yBuffer, int yStride, int yOffset, int count,
                                QPointF scale) {
    Polyline points;
    for (int i = 0; i < count; ++i) {
        // A negative index turns into a huge unsigned number, so the one bounds test below catches
        // it too.
        const auto xi = static_cast<std::size_t>(xOffset + xStride * i);
        const auto yi = static_cast<std::size_t>(yOffset + yStride * i);
        if (xi >= xBuffer.size() || yi >= yBuffer.size()) {
            break;
        }
        points.emplace_back(static_cast<double>(xBuffer[xi]) * scale.x(),
                            static_cast<double>(yBuffer[yi]) * scale.y());
    }
    return points;
}

float CalculateLimitX(const Polyline& points, float y) {
    return readAt(points, y, yOf, xOf);
}

float CalculateLimitY(const Polyline& points, float x) {
    return readAt(points, x, xOf, yOf);
}

Polyline ClampPoints(const Polyline& points, float min, float max) {
    Polyline clamped;
    clamped.reserve(points.size());
    for (const QPointF& point : points) {
        // Readings come from the untouched input, not from the points already moved. The count
        // stays the same, so several points beyond one edge fall onto the same spot.
        if (point.x() > max) {
            clamped.emplace_back(max, CalculateLimitY(points, max));
        } else if (point.x() < min) {
            clamped.emplace_back(min, CalculateLimitY(points, min));
        } else {
            clamped.push_back(point);
        }
    }
    return clamped;
}

GraphMapping::GraphMapping(float xMin, float xMax, float yMin, float yMax)
    : xMin_(xMin)
    , xMax_(xMax)
    , yMin_(yMin)
    , yMax_(yMax) {}

// The axis ends must differ, as their distance is the divisor. Values outside the axis are not
// clamped and map below 0 or above 1.
float GraphMapping::MapX(float x) const {
    return (x - xMin_) / (xMax_ - xMin_);
}

// With an axis from 0 to 40, the value 30 maps to 0.25, a quarter of the way down.
float GraphMapping::MapY(float y) const {
    return 1.0F - (y - yMin_) / (yMax_ - yMin_);
}

QPointF GraphMapping::Map(float x, float y) const {
    return {MapX(x), MapY(y)};
}

Polyline GraphMapping::Map(const Polyline& values) const {
    Polyline mapped;
    mapped.reserve(values.size());
    for (const QPointF& value : values) {
        mapped.push_back(Map(value));
    }
    return mapped;
}

} // namespace pneumora

#pragma once

#include "GraphGeometry.h"

#include <QString>
#include <QVariantList>
#include <QVariantMap>

namespace pneumora {

// What a target-graph view draws in one frame, as QML reads it: polylines and polygons as lists of
// points in fractions of the plot area (y down), single points, and texts.
inline QVariantList PointList(const Polyline& points) {
    QVariantList list;
    list.reserve(static_cast<qsizetype>(points.size()));
    for (const QPointF& point : points) {
        list.append(point);
    }
    return list;
}

// A limit curve drawn over the whole value axis: it continues straight up and down from its ends, as
// its readings do.
inline Polyline ExtendAlongLevels(Polyline curve, float levelMin, float levelMax) {
    if (curve.empty()) {
        return curve;
    }
    if (curve.front().y() > levelMin) {
        curve.insert(curve.begin(), QPointF(curve.front().x(), levelMin));
    }
    if (curve.back().y() < levelMax) {
        curve.emplace_back(curve.back().x(), levelMax);
    }
    return curve;
}

inline Polyline Reversed(Polyline points) {
    return {points.rbegin(), points.rend()};
}

inline Polyline Joined(Polyline first, const Polyline& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

} // namespace pneumora

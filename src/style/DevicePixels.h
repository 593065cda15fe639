#pragma once

#include <QQuickItem>
#include <QQuickWindow>
#include <cmath>

namespace pneumora {

// Device pixels per item pixel, from the scale of the items above and the window's pixel ratio: what
// the drawings that fade their edges over about one device pixel measure that fade by.
inline double devicePixelsPerUnit(const QQuickItem& item) {
    const QPointF origin = item.mapToScene(QPointF(0.0, 0.0));
    const QPointF unit = item.mapToScene(QPointF(1.0, 0.0));
    const double ratio = item.window() != nullptr ? item.window()->effectiveDevicePixelRatio() : 1.0;
    const double length = std::hypot(unit.x() - origin.x(), unit.y() - origin.y()) * ratio;
    return length > 1e-3 ? length : 1.0;
}

} // namespace pneumora

#pragma once

#include <QPointF>

namespace platform {

// The application's formulas put the screen's origin at the bottom left with y up; Qt puts a window's
// origin at the top left with y down. These two functions are the only place where one becomes the other.
inline QPointF windowToScreen(QPointF windowPosition, double windowHeight) {
    return {windowPosition.x(), windowHeight - windowPosition.y()};
}

inline QPointF screenToWindow(QPointF screenPosition, double windowHeight) {
    return {screenPosition.x(), windowHeight - screenPosition.y()};
}

} // namespace platform

/*
 * Stores a marker's three colours together and signals once, and only if at least one of them
 * differs.
 */
#include "InfoPointParts.h"

namespace pneumora {

void mdlInfoPointDescriptor::SetColors(const QColor& circle, const QColor& crosshair, const QColor& shadow) {
    if (circle == CircleColor && crosshair == CrosshairColor && shadow == ShadowColor) {
        return;
    }
    CircleColor = circle;
    CrosshairColor = crosshair;
    ShadowColor = shadow;
    Q_EMIT colorsChanged();
}

} // namespace pneumora

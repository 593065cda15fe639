/*
 * Marks the item as having contents, without which Qt Quick would not call a subclass's
 * updatePaintNode, and schedules that call when size, scene or pixel ratio changes, not on a mere
 * move.
 */
#include "SoftShape.h"

namespace pneumora {

SoftShape::SoftShape(QQuickItem* parent)
    : QQuickItem(parent) {
    setFlag(ItemHasContents, true);
}

void SoftShape::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size()) {
        update();
    }
}

void SoftShape::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickItem::itemChange(change, value);
    if (change == ItemSceneChange || change == ItemDevicePixelRatioHasChanged) {
        update();
    }
}

} // namespace pneumora

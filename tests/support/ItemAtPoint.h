#pragma once

#include <QPointF>

class QQuickItem;

namespace support {

// The item a person would touch at `scenePoint`: the topmost visible item there that draws something or
// takes pointer input, searched from the window's content item down in stacking order. Plain layout items
// that draw nothing and take no input do not count, since a tap goes through them.
QQuickItem* itemAtPoint(QQuickItem* root, QPointF scenePoint);

} // namespace support

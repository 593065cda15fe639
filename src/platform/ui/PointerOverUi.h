#pragma once

#include <QPointF>
#include <QQuickItem>

namespace platform {

// Whether the item that would take a press at scenePosition (the topmost visible, enabled item there
// that accepts mouse buttons) is a UI element or lies inside one. A UI element with picking off does
// not take the press itself, so the pointer over its empty part is not over the UI; a 3D view that
// takes the press is not UI either.
bool isPointerOverUi(QQuickItem* root, QPointF scenePosition);

} // namespace platform

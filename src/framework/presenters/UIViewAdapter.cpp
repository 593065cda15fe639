/*
 * Moves the item once, at creation; a scene object that is no QQuickItem is left alone.
 */
#include "UIViewAdapter.h"

#include <QQuickItem>

namespace pneumora {

void UIViewAdapter::onCreated() {
    auto* item = qobject_cast<QQuickItem*>(sceneObject());
    if (!_useCustomStartPosition || item == nullptr) {
        return;
    }
    item->setPosition(_customStartPosition);
    item->setZ(0.0);
}

} // namespace pneumora

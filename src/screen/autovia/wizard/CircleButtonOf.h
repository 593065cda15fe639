#pragma once

#include "mdlCircleButton.h"

namespace pneumora {

// The logic of a circle button given by its item (CircleButton.qml) or by the logic itself.
inline mdlCircleButton* circleButtonOf(QObject* object) {
    if (object == nullptr) {
        return nullptr;
    }
    if (auto* button = qobject_cast<mdlCircleButton*>(object)) {
        return button;
    }
    return object->findChild<mdlCircleButton*>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace pneumora

/*
 * Switches two button lists in opposition, so one unit's buttons are active at a time.
 */
#include "mdlHeightUnitManager.h"

#include "SceneObject.h"

namespace pneumora {

void mdlHeightUnitManager::Refresh() {
    // False without a connector, which leaves the centimetre buttons active.
    const bool inch = LengthInInch();
    for (QObject* button : std::as_const(HeightCmCircleButtonList)) {
        platform::SceneObject::setActive(button, !inch);
    }
    for (QObject* button : std::as_const(HeightInchCircleButtonList)) {
        platform::SceneObject::setActive(button, inch);
    }
}

} // namespace pneumora

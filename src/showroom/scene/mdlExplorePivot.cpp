/*
 * Stores the scene object's rotation at creation and writes it back on request.
 */
#include "mdlExplorePivot.h"

#include "ShowroomSpace.h"

namespace pneumora {

void mdlExplorePivot::onCreated() {
    initialRotation = showroom::RotationOf(sceneObject());
}

void mdlExplorePivot::ResetToInitialRotation() {
    showroom::SetSceneRotation(sceneObject(), initialRotation);
}

} // namespace pneumora

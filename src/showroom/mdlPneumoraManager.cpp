#include "mdlPneumoraManager.h"

namespace pneumora {

void mdlPneumoraManager::onCreated() {
    mdlSingleton<mdlPneumoraManager>::onCreated();
    // One found in a scene must outlive that scene, as one made on demand does.
    if (auto* scenes = RunScenes::Current()) {
        scenes->keepAcrossLoads(sceneObject());
    }
}

} // namespace pneumora

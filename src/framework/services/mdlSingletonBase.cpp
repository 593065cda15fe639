/*
 * Ties a single-instance component to the quit signal of the current run; as the connection's
 * context, the component ends it when destroyed.
 */
#include "mdlSingletonBase.h"

#include "RunScenes.h"
#include "Scene.h" // SceneManager.h needs Scene complete
#include "SceneManager.h"

namespace pneumora {

void mdlSingletonBase::onCreated() {
    if (auto* scenes = RunScenes::Current()) {
        connect(scenes, &platform::SceneManager::quitRequested, this, [this] { OnApplicationQuit(); });
    }
}

} // namespace pneumora

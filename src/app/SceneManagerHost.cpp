/*
 * Passes scenes on to the scene manager and hands back their root objects, null when loading
 * fails.
 */
#include "SceneManagerHost.h"

#include "Scene.h"
#include "SceneManager.h"

namespace pneumora {

SceneManagerHost::SceneManagerHost(platform::SceneManager& scenes)
    : scenes_(scenes) {}

QObject* SceneManagerHost::build(QQmlComponent& scene) {
    platform::Scene* loaded = scenes_.load(scene, {.additive = true, .activate = true});
    return loaded == nullptr ? nullptr : loaded->root();
}

void SceneManagerHost::tearDown(QObject* root) {
    // A root the manager does not know is left alone.
    if (platform::Scene* scene = scenes_.sceneOf(root)) {
        scenes_.unload(scene);
    }
}

} // namespace pneumora

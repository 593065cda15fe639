#include "SceneManagerHost.h"

#include "Scene.h"
#include "SceneManager.h"

#include <algorithm>

namespace pneumora {

SceneManagerHost::SceneManagerHost(platform::SceneManager& scenes)
    : scenes_(scenes) {}

QObject* SceneManagerHost::build(QQmlComponent& scene) {
    platform::Scene* loaded = scenes_.load(scene, {.additive = true, .activate = true});
    return loaded == nullptr ? nullptr : loaded->root();
}

void SceneManagerHost::tearDown(QObject* root) {
    // Found by its root: the scene's root item hangs under the window's scene host, and a search that
    // climbs parent items from the root would pass the scene by.
    const QList<platform::Scene*> loaded = scenes_.scenes();
    const auto scene = std::find_if(loaded.begin(), loaded.end(),
                                    [root](const platform::Scene* each) { return each->root() == root; });
    if (scene != loaded.end()) {
        scenes_.unload(*scene);
    }
}

} // namespace pneumora

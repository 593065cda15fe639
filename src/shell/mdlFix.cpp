/*
 * Looks up one object by its exact name at start and destroys it; without a run or a match nothing
 * happens.
 */
#include "mdlFix.h"

#include "Lifecycle.h"
#include "RunScenes.h"
#include "Scene.h" // SceneManager.h needs Scene complete
#include "SceneManager.h"

namespace pneumora {

void mdlFix::onStarted() {
    auto* scenes = RunScenes::Current();
    if (scenes == nullptr) {
        return;
    }
    // Inactive objects are searched too, so a switched-off leftover is also found.
    if (QObject* leftover = scenes->findByName(kLeftoverName, platform::Inactive::Include)) {
        platform::Lifecycle::destroy(leftover);
    }
}

} // namespace pneumora

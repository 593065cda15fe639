/*
 * Switches a single sleep inhibit by the progress of scene loading. It is on from the start and
 * whenever a load is announced; once the scene has loaded, the list of scenes decides whether it
 * stays on. Subscriptions last from enabling to disabling.
 */
#include "mdlScreenDimmingManager.h"

#include "Injector.h"
#include "SceneMessages.h"

namespace pneumora {

QList<int> mdlScreenDimmingManager::noScreenDimmingScenes() const {
    QList<int> scenes;
    for (mdlAddressableScene scene : NoScreenDimmingScenes) {
        scenes.append(static_cast<int>(scene));
    }
    return scenes;
}

void mdlScreenDimmingManager::setNoScreenDimmingScenes(const QList<int>& scenes) {
    NoScreenDimmingScenes.clear();
    for (int scene : scenes) {
        // The number is cast without a range check; one that names no scene simply never matches a
        // loaded scene.
        NoScreenDimmingScenes.append(static_cast<mdlAddressableScene>(scene));
    }
}

void mdlScreenDimmingManager::inject(platform::Injector& injector) {
    _addressableLoadingEventManager = &injector.get<EventManager<AddressableLoadingEventType>>();
}

void mdlScreenDimmingManager::onEnabled() {
    _addressableLoadingEventManager->Subscribe(AddressableLoadingEventType::LOAD_SCENE, this,
                                               &mdlScreenDimmingManager::OnSceneWillLoad);
    _addressableLoadingEventManager->Subscribe(AddressableLoadingEventType::SCENE_LOADED, this,
                                               &mdlScreenDimmingManager::OnSceneLoaded);
}

void mdlScreenDimmingManager::onStarted() {
    // Covers the time until the first SCENE_LOADED message arrives.
    sleep_.setNeverSleep(true);
}

void mdlScreenDimmingManager::onDisabled() {
    // Mirrors the two subscriptions of onEnabled; a pair added there needs its counterpart here.
    _addressableLoadingEventManager->Unsubscribe(AddressableLoadingEventType::LOAD_SCENE, this,
                                                 &mdlScreenDimmingManager::OnSceneWillLoad);
    _addressableLoadingEventManager->Unsubscribe(AddressableLoadingEventType::SCENE_LOADED, this,
                                                 &mdlScreenDimmingManager::OnSceneLoaded);
    // Nothing of the inhibit outlives the scene that holds this.
    sleep_.setNeverSleep(false);
}

void mdlScreenDimmingManager::OnSceneWillLoad(LoadAddressableSceneEventMessage& message) {
    Q_UNUSED(message)
    sleep_.setNeverSleep(true);
}

void mdlScreenDimmingManager::OnSceneLoaded(LoadAddressableSceneEventMessage& message) {
    // Sets the inhibit either way, so a scene that is not listed also ends the one set for
    // loading.
    sleep_.setNeverSleep(NoScreenDimmingScenes.contains(message.Scene));
}

} // namespace pneumora

/*
 * Tests the chord on each update and publishes a load request instead of loading the scene itself.
 * The press of reloadKey counts, not its being held.
 */
#include "mdlRuntimeSceneReloader.h"

#include "Injector.h"
#include "Input.h"
#include "SceneMessages.h"

namespace pneumora {

void mdlRuntimeSceneReloader::inject(platform::Injector& injector) {
    input_ = injector.find<platform::Input>();
    // Fetched as a reference, so onUpdate uses it unchecked; only the input may be null.
    _addressableLoadingEventManager = &injector.get<EventManager<AddressableLoadingEventType>>();
}

void mdlRuntimeSceneReloader::onUpdate(double seconds) {
    Q_UNUSED(seconds)
    if (input_ == nullptr || !(input_->isKeyHeld(reloadKeyBase) || input_->isKeyHeld(reloadKeyAlt)) ||
        !input_->keyWentDown(reloadKey)) {
        return;
    }
    _addressableLoadingEventManager->Publish(AddressableLoadingEventType::LOAD_SCENE,
                                             LoadAddressableSceneEventMessage::GetPooled(sceneToReaload));
}

} // namespace pneumora

#pragma once

#include "AddressableLoadingEventType.h"
#include "Component.h"
#include "EventManager.h"
#include "KeyCode.h"
#include "mdlAddressableScene.h"

#include <QtQml/qqmlregistration.h>

namespace platform {
class Input;
}

namespace pneumora {

// Shift+F5 asks the scene flow for the configured scene again. Qt does not tell the two Shift keys
// apart, so both base keys default to Shift.
class mdlRuntimeSceneReloader : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(RuntimeSceneReloader)
    Q_PROPERTY(int reloadKeyBase MEMBER reloadKeyBase)
    Q_PROPERTY(int reloadKeyAlt MEMBER reloadKeyAlt)
    Q_PROPERTY(int reloadKey MEMBER reloadKey)
    Q_PROPERTY(pneumora::AddressableScenes::mdlAddressableScene sceneToReaload MEMBER sceneToReaload)

public:
    using platform::Component::Component;

    int reloadKeyBase = platform::KeyCode::Shift;
    int reloadKeyAlt = platform::KeyCode::Shift;
    int reloadKey = platform::KeyCode::F5;
    mdlAddressableScene sceneToReaload = mdlAddressableScene::None;

protected:
    void inject(platform::Injector& injector) override;
    void onUpdate(double seconds) override;

private:
    platform::Input* input_ = nullptr;
    EventManager<AddressableLoadingEventType>* _addressableLoadingEventManager = nullptr;
};

} // namespace pneumora

/*
 * Four small components and helpers: one quits while a key is held, one fills a dropdown with a
 * placeholder, one turns a call into a scene request, one hands out a shared object. Injection
 * must come before SendMessageLoadScene, which publishes through the event manager obtained there.
 */
#include "ShellExtras.h"

#include "Injector.h"
#include "Input.h"
#include "SceneManager.h"
#include "SceneMessages.h"

#include <QLoggingCategory>

namespace pneumora {

void mdlWindowQuit::inject(platform::Injector& injector) {
    m_Input = injector.find<platform::Input>();
    m_Scenes = injector.find<platform::SceneManager>();
}

void mdlWindowQuit::onUpdate(double seconds) {
    Q_UNUSED(seconds)
    if (m_Input != nullptr && m_Scenes != nullptr && m_Input->isKeyHeld(quitKey)) {
        m_Scenes->quit();
    }
}

void mdlCountryManager::onStarted() {
    // Without an assigned dropdown the component's own scene object serves as the list.
    QObject* list = dropdown != nullptr ? dropdown.data() : sceneObject();
    // The check matters because setProperty on an undeclared name would quietly add a dynamic
    // property to the object.
    if (list != nullptr && list->metaObject()->indexOfProperty("choices") >= 0) {
        list->setProperty("choices", QStringList{QStringLiteral("---")});
    }
}

void mdlSceneLoaderListener::inject(platform::Injector& injector) {
    _addressableLoadingEventManager = &injector.get<EventManager<AddressableLoadingEventType>>();
}

void mdlSceneLoaderListener::SendMessageLoadScene() {
    qWarning().noquote() << "mdlSceneLoaderListener is obsolete, please use "
                            "AddressableLoadingEvent.LOAD_SCENE whenever possible";
    _addressableLoadingEventManager->Publish(AddressableLoadingEventType::LOAD_SCENE,
                                             LoadAddressableSceneEventMessage::GetPooled(SceneToLoad));
}

mdlConfig& mdlConfig::Instance() {
    static mdlConfig config;
    return config;
}

} // namespace pneumora

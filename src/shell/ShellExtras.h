#pragma once

#include "AddressableLoadingEventType.h"
#include "Component.h"
#include "EventManager.h"
#include "mdlAddressableScene.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace platform {
class Input;
class SceneManager;
} // namespace platform

namespace pneumora {

// Holding the quit key (Q) quits the application, on every frame it is held.
class mdlWindowQuit : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(WindowQuit)
    Q_PROPERTY(int quitKey MEMBER quitKey)

public:
    using platform::Component::Component;
    int quitKey = 0x51; // Qt::Key_Q

protected:
    void inject(platform::Injector& injector) override;
    void onUpdate(double seconds) override;

private:
    platform::Input* m_Input = nullptr;
    platform::SceneManager* m_Scenes = nullptr;
};

// Keeps the light probes' tetrahedralization current. The scenes here have no light probes, so there
// is nothing to answer; the component keeps its place in the start scene.
class mdlLightProbesUpdater : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(LightProbesUpdater)

public:
    using platform::Component::Component;
};

// The placeholder of a country list: a dropdown with the single entry "---".
class mdlCountryManager : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(CountryManager)
    Q_PROPERTY(QString englishName MEMBER englishName)
    Q_PROPERTY(QObject* dropdown MEMBER dropdown)

public:
    using platform::Component::Component;
    QString englishName;
    QPointer<QObject> dropdown;

protected:
    void onStarted() override;
};

// An older way to ask for a scene, for bindings made before LOAD_SCENE existed.
class mdlSceneLoaderListener : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(SceneLoaderListener)
    Q_PROPERTY(pneumora::AddressableScenes::mdlAddressableScene sceneToLoad MEMBER SceneToLoad)

public:
    using platform::Component::Component;
    mdlAddressableScene SceneToLoad = mdlAddressableScene::None;
    Q_INVOKABLE void SendMessageLoadScene();

protected:
    void inject(platform::Injector& injector) override;

private:
    EventManager<AddressableLoadingEventType>* _addressableLoadingEventManager = nullptr;
};

// A configuration singleton without state, kept for callers that ask for it; nothing does.
class mdlConfig {
public:
    static mdlConfig& Instance();
};

} // namespace pneumora

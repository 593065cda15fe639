/*
 * Carries a single scene value in each of two separate message types, one for scene requests and
 * announcements, the other for the loading picture. In both, GetPooled fetches a message and
 * writes the scene, and Init takes it back to None.
 */
#pragma once

#include "EventMessageBase.h"
#include "mdlAddressableScene.h"

namespace pneumora {

// A scene request (LOAD_SCENE) or announcement (SCENE_LOADED) on the content-loading bus.
class LoadAddressableSceneEventMessage final : public EventMessageBase<LoadAddressableSceneEventMessage> {
public:
    // None is -1 and has to be named here: a zeroed value would read as OnBoarding, which is 0.
    mdlAddressableScene Scene{mdlAddressableScene::None};

    void Init() override {
        EventMessageBase<LoadAddressableSceneEventMessage>::Init();
        LocalInit();
    }
    void LocalInit() { Scene = mdlAddressableScene::None; }

    static EventMessageHandle<LoadAddressableSceneEventMessage> GetPooled(mdlAddressableScene scene) {
        auto message = EventMessageBase<LoadAddressableSceneEventMessage>::GetPooled();
        message->Scene = scene;
        return message;
    }
};

// The loading screen's picture: the scene being loaded.
class LoadingProgressImageEventMessage final : public EventMessageBase<LoadingProgressImageEventMessage> {
public:
    mdlAddressableScene SceneType{mdlAddressableScene::None};

    void Init() override {
        EventMessageBase<LoadingProgressImageEventMessage>::Init();
        LocalInit();
    }
    // Must match the field's initializer, or a reset message would differ from a newly built one.
    void LocalInit() { SceneType = mdlAddressableScene::None; }

    static EventMessageHandle<LoadingProgressImageEventMessage> GetPooled(mdlAddressableScene sceneType) {
        auto message = EventMessageBase<LoadingProgressImageEventMessage>::GetPooled();
        message->SceneType = sceneType;
        return message;
    }
};

} // namespace pneumora

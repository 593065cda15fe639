#pragma once

#include "mdlAddressableScene.h"

#include <QList>
#include <QString>
#include <nlohmann/json.hpp>

namespace pneumora {

// One content scene of the workflow: the loading screen's title and status keys for it, and the address
// of the scene to load.
struct mdlBootStrapScene {
    QString title;
    QString status;
    mdlAddressableScene sceneName = mdlAddressableScene::None;
    QString nextScene;
};

// The editor-set list of content scenes (a JSON asset with the list "Scenes").
struct mdlScenesWorkflow {
    QList<mdlBootStrapScene> Scenes;

    // Bad entries are reported with the asset and the field, and read with what is sound.
    static mdlScenesWorkflow Read(const nlohmann::ordered_json& asset, const QString& address);
    // The entry of that scene: the last one naming it, as later entries override earlier ones; an empty
    // entry (no address, picture None) when there is none.
    mdlBootStrapScene Find(mdlAddressableScene scene) const;
};

} // namespace pneumora

/*
 * Builds the scene list from a JSON asset and looks entries up by scene. Entries keep the asset's
 * order, which Find relies on when a scene is named twice.
 */
#include "mdlScenesWorkflow.h"

#include "JsonReader.h"

#include <QMetaEnum>

namespace pneumora {

mdlScenesWorkflow mdlScenesWorkflow::Read(const nlohmann::ordered_json& asset, const QString& address) {
    mdlScenesWorkflow workflow;
    const platform::JsonReader reader(asset, address);
    const QMetaEnum names = QMetaEnum::fromType<mdlAddressableScene>();
    for (const platform::JsonReader& entry : reader.array("Scenes")) {
        mdlBootStrapScene scene;
        scene.title = entry.optionalText("title", {});
        scene.status = entry.optionalText("status", {});
        scene.nextScene = entry.text("nextScene");
        bool known = false;
        const int value = names.keyToValue(entry.text("sceneName").toLatin1().constData(), &known);
        // An unknown name is reported and its entry dropped, so one bad entry does not stop those
        // after it from being read.
        if (!known) {
            entry.reportInvalid("sceneName", QStringLiteral("is no scene"));
            continue;
        }
        scene.sceneName = static_cast<mdlAddressableScene>(value);
        workflow.Scenes.append(scene);
    }
    return workflow;
}

mdlBootStrapScene mdlScenesWorkflow::Find(mdlAddressableScene sceneToLoad) const {
    mdlBootStrapScene found;
    // Runs to the end without a break so that the last match wins. The whole entry is taken: an
    // empty title in it is not filled from an earlier one.
    for (const mdlBootStrapScene& scene : Scenes) {
        if (scene.sceneName == sceneToLoad) {
            found = scene;
        }
    }
    return found;
}

} // namespace pneumora

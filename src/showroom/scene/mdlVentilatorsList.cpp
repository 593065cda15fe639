/*
 * Keeps the device descriptors' node alive across scene loads and finds descriptors by id or by
 * line-up index.
 */
#include "mdlVentilatorsList.h"

#include "SceneManager.h"

namespace pneumora {

void mdlVentilatorsList::onCreated() {
    mdlSingleton<mdlVentilatorsList>::onCreated();
    if (auto* scenes = RunScenes::Current(); scenes != nullptr && sceneObject() != nullptr) {
        scenes->keepAcrossLoads(sceneObject());
    }
}

int mdlVentilatorsList::GetVentilatorIndex(int ventilatorId) const {
    // Null entries are skipped but keep their place, so the returned index still fits the other
    // line-up lists.
    for (qsizetype index = 0; index < devices.size(); ++index) {
        if (devices[index] != nullptr && devices[index]->Id == ventilatorId) {
            return static_cast<int>(index);
        }
    }
    return -1;
}

mdlVentilatorInfos* mdlVentilatorsList::Device(int index) const {
    return index >= 0 && index < devices.size() ? devices[index].data() : nullptr;
}

} // namespace pneumora

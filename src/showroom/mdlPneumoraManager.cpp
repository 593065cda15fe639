/*
 * Holds the selection and signals changes to it. Both setters change one value and leave the other
 * alone, so choosing a new device keeps the software version.
 */
#include "mdlPneumoraManager.h"

namespace pneumora {

void mdlPneumoraManager::onCreated() {
    mdlSingleton<mdlPneumoraManager>::onCreated();
    if (auto* scenes = RunScenes::Current(); scenes != nullptr && sceneObject() != nullptr) {
        scenes->keepAcrossLoads(sceneObject());
    }
}

void mdlPneumoraManager::setSelectedVentilatorId(int id) {
    // Setting the same value again emits nothing. One signal serves all the selection properties,
    // so a real change also refreshes both names.
    if (SelectedVentilatorId == id) {
        return;
    }
    SelectedVentilatorId = id;
    Q_EMIT selectionChanged();
}

void mdlPneumoraManager::SetSelectedSoftwareVersion(mdlVentilatorSoftwareVersion version) {
    if (SelectedSoftwareVersion == version) {
        return;
    }
    SelectedSoftwareVersion = version;
    Q_EMIT selectionChanged();
}

QString mdlPneumoraManager::selectedVentilatorName() const {
    return QString::fromLatin1(enumName(static_cast<mdlVentilatorId>(SelectedVentilatorId)));
}

QString mdlPneumoraManager::selectedSoftwareVersionName() const {
    return QString::fromLatin1(enumName(SelectedSoftwareVersion));
}

} // namespace pneumora

#include "mdlTrainingVentilatorSelector.h"

#include "SceneObject.h"
#include "mdlAddressableAssetsManager.h"
#include "mdlPneumoraManager.h"
#include "mdlTrainingManager.h"
#include "mdlTrainingTutorial.h"
#include "mdlVentilatorsList.h"

#include <QQuickItem>

namespace pneumora {

namespace {

template <typename List> auto at(const List& list, int index) {
    return index >= 0 && index < list.size() ? list[index] : typename List::value_type{};
}

} // namespace

void mdlTrainingVentilatorSelector::onCreated() {
    for (QObject* object : ventilators + trolleys) {
        if (object != nullptr) {
            platform::SceneObject::setActive(object, false);
        }
    }
    const mdlPneumoraManager* selection = mdlPneumoraManager::Instance();
    const mdlVentilatorsList* lineup = mdlVentilatorsList::Instance();
    const int id =
        selection == nullptr ? static_cast<int>(mdlVentilatorId::None) : selection->SelectedVentilatorId;
    const int found = lineup == nullptr ? -1 : lineup->GetVentilatorIndex(id);
    m_Index = found < 0 ? FallbackIndex : found;
    for (QObject* object : {at(ventilators, m_Index), at(trolleys, m_Index)}) {
        if (object != nullptr) {
            platform::SceneObject::setActive(object, true);
        }
    }
    if (trainingManager) {
        trainingManager->setTrainingDataAddress(at(trainingDatas, m_Index));
    }
    if (tutorialManager && tutorialManager->manager().tutorialCount() > 0) {
        platform::Tutorial& tutorial = tutorialManager->manager().tutorial(0);
        QQuickItem* button = tutorialManager->FindItem(at(powerStandbyButtons, m_Index));
        if (button != nullptr && tutorial.stageCount() > PowerStandbyStage) {
            platform::TutorialStage& stage = tutorial.stage(PowerStandbyStage);
            stage.trigger = platform::TutorialTrigger::onButton(button);
            // The mask's hole and the hint go to the button; a blocker over it would leave the stage no way
            // on, so the blockers keep their own targets.
            for (std::size_t entry = 0; entry < stage.highlights.size() && entry < 2; ++entry) {
                stage.highlights[entry].target = button;
            }
        }
    }
    // The training starts without a software version, which the versioned devices have no content for:
    // the loader takes the device with its first version instead.
    if (contentLoader && selection != nullptr) {
        const mdlVentilatorInfos* device = lineup == nullptr ? nullptr : lineup->Device(found);
        mdlVentilatorSoftwareVersion version = selection->SelectedSoftwareVersion;
        if (version == mdlVentilatorSoftwareVersion::None && device != nullptr &&
            device->HasSelectableSoftwareVersion) {
            version = mdlVentilatorSoftwareVersion::Two;
        }
        contentLoader->overrideVentilator = true;
        contentLoader->overrideVentilatorId = static_cast<mdlVentilatorId>(id);
        contentLoader->overrideVentilatorSoftwareVersion = version;
    }
}

} // namespace pneumora

#include "mdlTrainingVentilatorSelector.h"

#include "EnumNames.h"
#include "SceneObject.h"
#include "mdlAddressableAssetsManager.h"
#include "mdlPneumoraManager.h"
#include "mdlTrainingManager.h"
#include "mdlTrainingTutorial.h"
#include "mdlVentilatorsList.h"

#include <QQuickItem>
#include <algorithm>

namespace pneumora {

namespace {

template <typename List> auto at(const List& list, int index) {
    return index >= 0 && index < list.size() ? list[index] : typename List::value_type{};
}

// The version to load: the one selected when the data has it, else the device's first. The training
// starts without a version, which the versioned devices have no data for.
mdlVentilatorSoftwareVersion VersionToLoad(const mdlAddressableAssets& addressables, mdlVentilatorId id,
                                           mdlVentilatorSoftwareVersion selected) {
    const auto& entries = addressables.ventilators;
    const auto of = [id](const mdlVentilatorAddressable& entry) { return entry.ventilatorId == id; };
    if (std::any_of(entries.begin(), entries.end(), [&](const mdlVentilatorAddressable& entry) {
            return of(entry) && entry.ventilatorSoftwareVersion == selected;
        })) {
        return selected;
    }
    const auto first = std::find_if(entries.begin(), entries.end(), of);
    return first == entries.end() ? selected : first->ventilatorSoftwareVersion;
}

} // namespace

void mdlTrainingVentilatorSelector::onCreated() {
    const mdlPneumoraManager* selection = mdlPneumoraManager::Instance();
    const mdlVentilatorsList* lineup = mdlVentilatorsList::Instance();
    const int id =
        selection == nullptr ? static_cast<int>(mdlVentilatorId::None) : selection->SelectedVentilatorId;
    int found = lineup == nullptr ? -1 : lineup->GetVentilatorIndex(id);
    if (found < 0) {
        found = IndexByModelName(id);
    }
    m_Index = found < 0 ? FallbackIndex : found;
    ShowOnlySelected();
    if (trainingManager) {
        trainingManager->setTrainingDataAddress(at(trainingDatas, m_Index));
    }
    WaitForPowerStandbyButton();
    OverrideContentLoader();
}

// The line-up's descriptors live with the showroom, so once it has gone the run-wide list no longer
// knows the selected id; the devices here are in line-up order and name their models.
int mdlTrainingVentilatorSelector::IndexByModelName(int id) const {
    const QString name = QString::fromLatin1(enumName(static_cast<mdlVentilatorId>(id)));
    for (int index = 0; index < ventilators.size(); ++index) {
        if (ventilators[index] != nullptr && !name.isEmpty() &&
            ventilators[index]->property("deviceName").toString() == name) {
            return index;
        }
    }
    return -1;
}

void mdlTrainingVentilatorSelector::ShowOnlySelected() {
    for (QObject* object : ventilators + trolleys) {
        if (object != nullptr) {
            platform::SceneObject::setActive(object, false);
        }
    }
    for (QObject* object : {at(ventilators, m_Index), at(trolleys, m_Index)}) {
        if (object != nullptr) {
            platform::SceneObject::setActive(object, true);
        }
    }
}

void mdlTrainingVentilatorSelector::WaitForPowerStandbyButton() {
    if (!tutorialManager || tutorialManager->manager().tutorialCount() == 0) {
        return;
    }
    platform::Tutorial& tutorial = tutorialManager->manager().tutorial(0);
    QQuickItem* button = tutorialManager->FindItem(at(powerStandbyButtons, m_Index));
    if (button == nullptr || tutorial.stageCount() <= PowerStandbyStage) {
        return;
    }
    platform::TutorialStage& stage = tutorial.stage(PowerStandbyStage);
    stage.trigger = platform::TutorialTrigger::onButton(button);
    // The mask's hole and the hint go to the button; a blocker over it would leave the stage no way on, so
    // the blockers keep their own targets.
    for (std::size_t entry = 0; entry < stage.highlights.size() && entry < 2; ++entry) {
        stage.highlights[entry].target = button;
    }
}

// The loader shows the chosen device rather than making another beside it, and loads the definition data
// of the device that is shown, also when the line-up did not list the selected one.
void mdlTrainingVentilatorSelector::OverrideContentLoader() {
    QObject* device = at(ventilators, m_Index);
    if (!contentLoader || device == nullptr) {
        return;
    }
    const mdlPneumoraManager* selection = mdlPneumoraManager::Instance();
    contentLoader->overrideVentilator = true;
    contentLoader->overrideVentilatorObject = device;
    contentLoader->setOverrideVentilatorIdName(device->property("deviceName").toString());
    contentLoader->overrideVentilatorSoftwareVersion = VersionToLoad(
        contentLoader->addressables, contentLoader->overrideVentilatorId,
        selection == nullptr ? mdlVentilatorSoftwareVersion::None : selection->SelectedSoftwareVersion);
}

} // namespace pneumora

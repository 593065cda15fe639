/*
 * Places the showroom's device models, gathers their tooltip anchors and camera points, and reacts
 * to UI events by switching views, tooltips, navigation and scenes. Nearly everything is held in
 * parallel lists under one line-up index, with null for an entry that has no model. onCreated
 * sizes those lists and fills mdlVentilatorsList, and onStarted spawns into them, so this order
 * matters. Later calls ask SelectedIndex for the chosen device and look it up in the lists.
 * Explore mode and the software selection panel each have a flag that decides how panel events are
 * handled.
 */
#include "mdlVentilatorsManager.h"

#include "DIManager.h"
#include "Injector.h"
#include "LineupData.h"
#include "MainStore.h"
#include "SceneManager.h"
#include "SceneMessages.h"
#include "SceneTree.h"
#include "ShowroomSpace.h"
#include "ShowroomTooltipMessages.h"
#include "ShowroomViewPanelManagers.h"
#include "WebServices.h"
#include "WebServicesSettings.h"
#include "mdlExploreCameraController.h"
#include "mdlExplorePivot.h"
#include "mdlExploreRaycast.h"
#include "mdlInspectionController.h"
#include "mdlPneumoraManager.h"
#include "mdlSpawnPoint.h"
#include "mdlVentilatorExplore.h"
#include "mdlVentilatorsList.h"

#include <QMatrix4x4>

namespace pneumora {

namespace {

using Nav = ShowroomNavigationEventType;

struct UiRoute {
    UIEventType type;
    void (mdlVentilatorsManager::*handler)();
};

// Both onEnabled and onDisabled walk this table, so a route added here is subscribed and
// unsubscribed as a pair.
constexpr UiRoute kUiRoutes[] = {
    {UIEventType::OPEN_PREFERENCES_PANEL, &mdlVentilatorsManager::OnShowPreferencesPanel},
    {UIEventType::CLOSE_PREFERENCES_PANEL, &mdlVentilatorsManager::OnHidePreferencesPanel},
    {UIEventType::OPEN_SOFTWARE_SELECTION_PANEL, &mdlVentilatorsManager::OnShowSoftwareVersionPanel},
    {UIEventType::CLOSE_SOFTWARE_SELECTION_PANEL, &mdlVentilatorsManager::OnHideSoftwareVersionPanel},
    {UIEventType::OPEN_LOGIN_PANEL, &mdlVentilatorsManager::OnShowLoginPanel},
    {UIEventType::CLOSE_LOGIN_PANEL, &mdlVentilatorsManager::OnHideLoginPanel},
    {UIEventType::CLICK_SIMULATOR_BUTTON, &mdlVentilatorsManager::OnClickSimulator},
    {UIEventType::CLICK_TRAINING_BUTTON, &mdlVentilatorsManager::OnClickTraining},
    {UIEventType::CLICK_SOFTWARE_VERSION_TWO_BUTTON, &mdlVentilatorsManager::OnClickSoftwareVersionTwo},
    {UIEventType::CLICK_SOFTWARE_VERSION_THREE_BUTTON, &mdlVentilatorsManager::OnClickSoftwareVersionThree},
    {UIEventType::CLICK_SOFTWARE_SELECTION_START_BUTTON, &mdlVentilatorsManager::OnClickSoftwareVersionStart},
};

// Does nothing when no mdlPneumoraManager instance exists.
void setSoftwareVersion(mdlVentilatorSoftwareVersion version) {
    if (auto* selection = mdlPneumoraManager::Instance()) {
        selection->SetSelectedSoftwareVersion(version);
    }
}

// Accepts null so that loops can run over empty model slots, and includes inactive nodes so that a
// hidden model can be found and shown again.
mdlVentilatorExplore* exploreOf(QObject* model) {
    return model != nullptr
               ? platform::SceneTree::find<mdlVentilatorExplore>(model, platform::Inactive::Include)
               : nullptr;
}

mdlExplorePivot* pivotOf(QObject* model) {
    return model != nullptr ? platform::SceneTree::find<mdlExplorePivot>(model, platform::Inactive::Include)
                            : nullptr;
}

} // namespace

mdlVentilatorsManager::~mdlVentilatorsManager() = default;

void mdlVentilatorsManager::inject(platform::Injector& injector) {
    _addressableLoadingEventManager = &injector.get<EventManager<AddressableLoadingEventType>>();
    _UIEventManager = &injector.get<EventManager<UIEventType>>();
    _navigationEventManager = &injector.get<EventManager<ShowroomNavigationEventType>>();
    _diManager = &injector.get<DIManager>();
    m_Scenes = &injector.get<platform::SceneManager>();
    // May be null, unlike the services above; ShowLoginUITraining checks it before use.
    _webServices = tryGet<WebServicesSettings>(injector);
}

void mdlVentilatorsManager::onCreated() {
    devicesInfo = VentilatorsSet != nullptr ? VentilatorsSet->devicesInfo : QList<VentilatorItem*>{};
    if (auto* list = mdlVentilatorsList::Instance()) {
        list->devices.clear();
        for (VentilatorItem* item : std::as_const(devicesInfo)) {
            // An empty entry is added as null rather than left out; dropping it would shift the
            // later devices and break the common index.
            list->devices.append(item != nullptr ? item->device : nullptr);
        }
    }
    // Sized here because SpawnOne assigns anchors by index. Entries stay null for devices without
    // an anchor, and the tooltip methods test for that.
    _level0TooltipSpawnPoints = QList<QPointer<QObject>>(devicesInfo.size());
    _level2TooltipSpawnPoints = QList<QPointer<QObject>>(devicesInfo.size());
    // The explore camera and the raycast stay off until OnEnableExploreMode turns them on.
    if (ExploreCameraController != nullptr) {
        ExploreCameraController->setEnabled(false);
    }
    if (ExploreModeRaycast != nullptr) {
        ExploreModeRaycast->setEnabled(false);
    }
    // Must exist before onStarted, since SpawnOne hands each new explore component to it.
    _presenter = std::make_unique<VentilatorsManagerPresenter>(_diManager->RenderingSettings().useIBL);
}

void mdlVentilatorsManager::onEnabled() {
    // A panel manager that is already set is kept; the scene is searched only to fill a gap.
    if (showroomCloseViewPanelManager == nullptr) {
        showroomCloseViewPanelManager = m_Scenes->find<ShowroomCloseViewPanelManager>();
    }
    if (showroomExploreViewPanelManager == nullptr) {
        showroomExploreViewPanelManager = m_Scenes->find<ShowroomExploreViewPanelManager>();
    }
    for (const UiRoute& route : kUiRoutes) {
        _UIEventManager->Subscribe(route.type, this, route.handler);
    }
    // Starts without a chosen version, so OnClickSoftwareVersionStart does nothing until one has
    // been picked.
    setSoftwareVersion(mdlVentilatorSoftwareVersion::None);
}

void mdlVentilatorsManager::onDisabled() {
    for (const UiRoute& route : kUiRoutes) {
        _UIEventManager->Unsubscribe(route.type, this, route.handler);
    }
    _cameraSettingLevelView3.clear();
}

// The models are placed before the store is told that the showroom was entered.
void mdlVentilatorsManager::onStarted() {
    SpawnVentilatorsAndBoards();
    _diManager->ResolveMainStore().Dispatch(StateActionType::ShowroomEntered);
}

// An assigned parent wins over the search by name. PlaceModel returns null if neither gives a
// parent.
QObject* mdlVentilatorsManager::VentilatorsParent() const {
    return m_Parent != nullptr ? m_Parent.data() : m_Scenes->findByName(QStringLiteral("Ventilators"));
}

void mdlVentilatorsManager::SpawnVentilatorsAndBoards() {
    // Filled with null first, so an entry that cannot be placed leaves a gap instead of moving its
    // neighbours.
    ventilators = QList<QObject*>(devicesInfo.size(), nullptr);
    QObject* parent = VentilatorsParent();
    for (qsizetype index = 0; index < devicesInfo.size(); ++index) {
        SpawnOne(static_cast<int>(index), parent);
    }
    Q_EMIT spawned();
}

// Places the models alone: unlike SpawnVentilatorsAndBoards, it collects no tooltip anchors or
// camera settings and does not initialise the info points.
void mdlVentilatorsManager::Spawm() {
    ventilators = QList<QObject*>(devicesInfo.size(), nullptr);
    QObject* parent = VentilatorsParent();
    for (qsizetype index = 0; index < devicesInfo.size(); ++index) {
        ventilators[index] = PlaceModel(static_cast<int>(index), parent);
    }
    Q_EMIT spawned();
}

// The entry's model, made under the parent at its spawn point's place and turn.
QObject* mdlVentilatorsManager::PlaceModel(int index, QObject* parent) {
    VentilatorItem* item = devicesInfo[index];
    if (item == nullptr || item->device == nullptr || item->device->ventilator == nullptr ||
        parent == nullptr) {
        return nullptr;
    }
    // The spawn point's place and turn are given in the parent's space.
    QVariantMap placement;
    if (item->spawnPoint != nullptr) {
        // The inverse of the parent's scene transform takes the spawn point into the parent's
        // space: with an unrotated, unscaled parent at (1, 0, 0), a point at (3, 0, 2) becomes (2,
        // 0, 2). A parent that is no Qt Quick 3D node gets the position unchanged.
        placement.insert(QStringLiteral("position"), parent->inherits("QQuick3DNode")
                                                         ? parent->property("sceneTransform")
                                                               .value<QMatrix4x4>()
                                                               .inverted()
                                                               .map(showroom::PositionOf(item->spawnPoint))
                                                         : showroom::PositionOf(item->spawnPoint));
        // The parent's turn is taken off first: if it is 90 degrees about the Y axis and the spawn
        // point 120 about the same axis, the model gets 30.
        placement.insert(QStringLiteral("rotation"),
                         QVariant::fromValue(showroom::RotationOf(parent).inverted() *
                                             showroom::RotationOf(item->spawnPoint)));
    }
    // Without a spawn point the placement is empty and no position or rotation is passed on.
    return m_Scenes->instantiate(*item->device->ventilator, parent, placement);
}

// Places one model and links it to the rest of the showroom. When placing fails it returns early,
// leaving the anchors and the model slot null and storing no camera setting.
void mdlVentilatorsManager::SpawnOne(int index, QObject* parent) {
    QObject* model = PlaceModel(index, parent);
    if (model == nullptr) {
        return;
    }
    VentilatorItem* item = devicesInfo[index];
    if (mdlVentilatorExplore* explore = exploreOf(model)) {
        _presenter->VentilatorInstantiated(*explore);
        // A spotlight list shorter than the line-up yields null here, which the explore component
        // skips.
        explore->ventilatorSpotlight = spotLights.value(index);
    }
    if (auto* inspection =
            platform::SceneTree::find<mdlInspectionController>(model, platform::Inactive::Include)) {
        // The raycast has to be handed over before Init, because Init registers the points'
        // colliders with it.
        inspection->ExploreCameraController = ExploreCameraController;
        inspection->ExploreModeRaycast = ExploreModeRaycast;
        inspection->Init();
    }
    // These starting values stay in force for a model without camera markers; the look-at target
    // is then this component's own node.
    ExploreCameraSetting setting{QVector3D(-99999, 0, 0), sceneObject()};
    // When a model has several markers of one kind, the last one found is kept.
    for (mdlSpawnPoint* marker :
         platform::SceneTree::findAll<mdlSpawnPoint>(model, platform::Inactive::Include)) {
        QObject* point = marker->sceneObject();
        switch (marker->PointType) {
        case mdlPointType::Level0:
            _level0TooltipSpawnPoints[index] = point;
            break;
        case mdlPointType::Level2:
            _level2TooltipSpawnPoints[index] = point;
            break;
        case mdlPointType::CameraExploreMode_Pos:
            setting.position = showroom::PositionOf(point);
            break;
        case mdlPointType::CameraExploreMode_LookAt:
            setting.lookAt = point;
            break;
        default:
            break;
        }
    }
    // Keyed by device name, not by index, so names must be unique in the line-up: a later device
    // with the same name would replace the earlier setting.
    _cameraSettingLevelView3.insert(item->device->Name, setting);
    ventilators[index] = model;
}

// Gives -1 when the selection or the list is missing or the id is unknown. Callers pass that to
// QList::value, which returns null for it, so their null checks cover the case of nothing
// selected.
int mdlVentilatorsManager::SelectedIndex() const {
    const mdlPneumoraManager* selection = mdlPneumoraManager::Instance();
    const mdlVentilatorsList* list = mdlVentilatorsList::Instance();
    return selection != nullptr && list != nullptr ? list->GetVentilatorIndex(selection->SelectedVentilatorId)
                                                   : -1;
}

// The argument is used as a line-up index, not compared with a device's Id.
void mdlVentilatorsManager::ShowLevel0Tooltip(int ventilatorId) {
    VentilatorItem* item = devicesInfo.value(ventilatorId);
    QObject* anchor = _level0TooltipSpawnPoints.value(ventilatorId);
    // No device or no anchor: nothing to point at.
    if (item == nullptr || item->device == nullptr || anchor == nullptr) {
        HideLevel0Tooltip();
        return;
    }
    _UIEventManager->Publish(UIEventType::OPEN_MAIN_VIEW_TOOLTIP,
                             ShowroomMainViewTooltipEventMessage::GetPooled(item->device->Name, anchor));
}

void mdlVentilatorsManager::HideLevel0Tooltip() {
    _UIEventManager->Publish(UIEventType::CLOSE_MAIN_VIEW_TOOLTIP);
}

// Returns quietly when the selected device or its anchor is missing; unlike ShowLevel0Tooltip, it
// then leaves an open tooltip alone.
void mdlVentilatorsManager::ShowLevel2Tooltip() {
    const int index = SelectedIndex();
    VentilatorItem* item = devicesInfo.value(index);
    QObject* anchor = _level2TooltipSpawnPoints.value(index);
    if (item == nullptr || item->device == nullptr || anchor == nullptr) {
        return;
    }
    _UIEventManager->Publish(UIEventType::OPEN_CLOSE_VIEW_TOOLTIP,
                             ShowroomCloseViewTooltipEventMessage::GetPooled(
                                 item->device->Name, item->device->Description, HasExplore(index), false,
                                 HasSimulator(index), anchor));
}

void mdlVentilatorsManager::HideLevel2Tooltip() {
    _UIEventManager->Publish(UIEventType::CLOSE_CLOSE_VIEW_TOOLTIP);
}

// Closes before opening, so when the new selection has no anchor the old device's tooltip does not
// stay up.
void mdlVentilatorsManager::UpdateLevel2Tooltip() {
    HideLevel2Tooltip();
    ShowLevel2Tooltip();
}

void mdlVentilatorsManager::CloseExploreModeBoard() {
    _UIEventManager->Publish(UIEventType::CLOSE_EXPLORE_VIEW_TOOLTIP);
}

// In a line-up of four, index 0 allows only the next button, 1 and 2 allow both, and 3 allows only
// the previous one.
void mdlVentilatorsManager::UpdateLevel2View() {
    const int index = SelectedIndex();
    if (showroomCloseViewPanelManager != nullptr) {
        showroomCloseViewPanelManager->SetPrevButtonActive(index > 0);
        showroomCloseViewPanelManager->SetNextButtonActive(index < devicesInfo.size() - 1);
    }
}

// Brings the explore view to the selected device: buttons, the shown model, its rotation, the
// camera, the store and finally the tooltip. Without a valid device it stops after the buttons.
void mdlVentilatorsManager::UpdateLevel3View() {
    const int index = SelectedIndex();
    if (showroomExploreViewPanelManager != nullptr) {
        showroomExploreViewPanelManager->SetPrevButtonActive(index > 0);
        showroomExploreViewPanelManager->SetNextButtonActive(index < devicesInfo.size() - 1);
        showroomExploreViewPanelManager->SetSimulatorButtonState(HasSimulator(index));
        showroomExploreViewPanelManager->SetTrainingButtonState(false);
    }
    VentilatorItem* item = devicesInfo.value(index);
    if (item == nullptr || item->device == nullptr) {
        return;
    }
    const ExploreCameraSetting setting = _cameraSettingLevelView3.value(item->device->Name);
    ExploreCameraPosition = setting.position;
    // Every model is visited, so the one shown before is hidden in the same pass that shows the
    // selected one.
    for (qsizetype other = 0; other < ventilators.size(); ++other) {
        if (mdlVentilatorExplore* explore = exploreOf(ventilators[other])) {
            explore->SetExplore(other == index);
        }
    }
    mdlExplorePivot* pivot = pivotOf(ventilators.value(index));
    // The model is turned back before the camera is initialised, so the view starts from the
    // model's initial rotation rather than from where the user left it. A model without a pivot
    // passes null to the camera.
    if (pivot != nullptr) {
        pivot->ResetToInitialRotation();
    }
    if (ExploreCameraController != nullptr) {
        ExploreCameraController->Initialize(ExploreCameraPosition, setting.lookAt,
                                            pivot != nullptr ? pivot->sceneObject() : nullptr);
    }
    _diManager->ResolveMainStore().Dispatch(StateActionType::ShowroomExplorerEntered);
    CloseExploreModeBoard();
}

// Takes a line-up index and returns the zero vector when no device stands there.
QVector3D mdlVentilatorsManager::GetLevel3VentilatorPosition(int ventilatorId) const {
    VentilatorItem* item = devicesInfo.value(ventilatorId);
    return item != nullptr && item->device != nullptr
               ? _cameraSettingLevelView3.value(item->device->Name).position
               : QVector3D();
}

void mdlVentilatorsManager::ResetActiveVentilatorRotation() {
    if (mdlExplorePivot* pivot = pivotOf(ventilators.value(SelectedIndex()))) {
        pivot->ResetToInitialRotation();
    }
}

// An index outside the line-up, including the -1 of an empty selection, gives false.
bool mdlVentilatorsManager::HasExplore(int ventilatorId) const {
    VentilatorItem* item = devicesInfo.value(ventilatorId);
    return item != nullptr && item->device != nullptr && item->device->Explore;
}

bool mdlVentilatorsManager::HasSimulator(int ventilatorId) const {
    VentilatorItem* item = devicesInfo.value(ventilatorId);
    return item != nullptr && item->device != nullptr && item->device->Simulator;
}

bool mdlVentilatorsManager::HasTraining(int ventilatorId) const {
    Q_UNUSED(ventilatorId)
    return false;
}

// Turns on the explore camera and raycast, then leaves just the selected model in explore form.
// The flag set here makes the panel handlers close an open info tooltip.
void mdlVentilatorsManager::OnEnableExploreMode() {
    _exploreModeActive = true;
    if (ExploreCameraController != nullptr) {
        ExploreCameraController->setEnabled(true);
    }
    if (ExploreModeRaycast != nullptr) {
        ExploreModeRaycast->setEnabled(true);
    }
    const int index = SelectedIndex();
    for (qsizetype other = 0; other < ventilators.size(); ++other) {
        if (mdlVentilatorExplore* explore = exploreOf(ventilators[other])) {
            explore->SetExplore(other == index);
        }
    }
}

// Undoes explore mode: the models get body, trolley and spotlight back, the selected one its
// initial rotation, and the tooltip closes.
void mdlVentilatorsManager::OnDisableExploreMode() {
    if (ventilators.isEmpty()) {
        return;
    }
    for (QObject* model : std::as_const(ventilators)) {
        if (mdlVentilatorExplore* explore = exploreOf(model)) {
            explore->ShowAll();
        }
    }
    if (ExploreCameraController != nullptr) {
        // Release is called while the camera controller is still enabled; it is disabled further
        // down, after the rotation reset and the tooltip close.
        ExploreCameraController->Release();
    }
    ResetActiveVentilatorRotation();
    CloseExploreModeBoard();
    if (ExploreCameraController != nullptr) {
        ExploreCameraController->setEnabled(false);
    }
    if (ExploreModeRaycast != nullptr) {
        ExploreModeRaycast->setEnabled(false);
    }
    _exploreModeActive = false;
}

void mdlVentilatorsManager::OnChangeKeepTrolley() {
    tempKeepTrolley = !tempKeepTrolley;
    const int index = SelectedIndex();
    for (qsizetype other = 0; other < ventilators.size(); ++other) {
        if (mdlVentilatorExplore* explore = exploreOf(ventilators[other])) {
            // KeepTrolley must be set before SetExplore, which reads it to decide about the
            // trolley. The value goes to every model, so it still holds when another device is
            // selected.
            explore->KeepTrolley = tempKeepTrolley;
            explore->SetExplore(other == index);
        }
    }
}

void mdlVentilatorsManager::PublishNavigation(ShowroomNavigationEventType type) {
    _navigationEventManager->Publish(type);
}

void mdlVentilatorsManager::OnShowPreferencesPanel() {
    // While the software selection is open, navigation is already off for the close and explore
    // views and that panel governs it.
    if (_softwareSelectionActive) {
        return;
    }
    PublishNavigation(Nav::DISABLE_MAIN_VIEW_NAVIGATION);
    PublishNavigation(Nav::DISABLE_CLOSE_VIEW_NAVIGATION);
    PublishNavigation(Nav::DISABLE_EXPLORE_VIEW_NAVIGATION);
    if (_exploreModeActive) {
        CloseExploreModeBoard();
    }
}

void mdlVentilatorsManager::OnHidePreferencesPanel() {
    // Enabling navigation here would free the views underneath a software selection that is still
    // open.
    if (_softwareSelectionActive) {
        return;
    }
    PublishNavigation(Nav::ENABLE_MAIN_VIEW_NAVIGATION);
    PublishNavigation(Nav::ENABLE_CLOSE_VIEW_NAVIGATION);
    PublishNavigation(Nav::ENABLE_EXPLORE_VIEW_NAVIGATION);
}

// Each opening and closing of this panel clears the chosen version, so an earlier choice cannot
// start the simulator unasked. The flag makes the preferences and login handlers leave navigation
// alone meanwhile.
void mdlVentilatorsManager::OnShowSoftwareVersionPanel() {
    setSoftwareVersion(mdlVentilatorSoftwareVersion::None);
    _softwareSelectionActive = true;
    if (_exploreModeActive) {
        CloseExploreModeBoard();
    }
    PublishNavigation(Nav::DISABLE_CLOSE_VIEW_NAVIGATION);
    PublishNavigation(Nav::DISABLE_EXPLORE_VIEW_NAVIGATION);
}

void mdlVentilatorsManager::OnHideSoftwareVersionPanel() {
    setSoftwareVersion(mdlVentilatorSoftwareVersion::None);
    PublishNavigation(Nav::ENABLE_CLOSE_VIEW_NAVIGATION);
    PublishNavigation(Nav::ENABLE_EXPLORE_VIEW_NAVIGATION);
    _softwareSelectionActive = false;
}

// Holds the close and explore views still but, unlike the preferences panel, does not touch main
// view navigation.
void mdlVentilatorsManager::OnShowLoginPanel() {
    if (_softwareSelectionActive) {
        return;
    }
    PublishNavigation(Nav::DISABLE_CLOSE_VIEW_NAVIGATION);
    PublishNavigation(Nav::DISABLE_EXPLORE_VIEW_NAVIGATION);
    if (_exploreModeActive) {
        CloseExploreModeBoard();
    }
}

void mdlVentilatorsManager::OnHideLoginPanel() {
    if (_softwareSelectionActive) {
        return;
    }
    PublishNavigation(Nav::ENABLE_CLOSE_VIEW_NAVIGATION);
    PublishNavigation(Nav::ENABLE_EXPLORE_VIEW_NAVIGATION);
}

void mdlVentilatorsManager::OnClickSimulator() {
    const int index = SelectedIndex();
    // This check also protects the direct indexing below: it is false for an index outside the
    // line-up and for a missing device.
    if (!HasSimulator(index)) {
        return;
    }
    // A device with several software versions takes a detour: the panel opens, and loading goes on
    // in OnClickSoftwareVersionStart once a version is chosen.
    if (devicesInfo[index]->device->HasSelectableSoftwareVersion) {
        _UIEventManager->Publish(UIEventType::OPEN_SOFTWARE_SELECTION_PANEL);
        return;
    }
    // Offline, the login target keeps its earlier value; the simulator is loaded either way.
    if (!OfflineMode) {
        LoginTarget = LoginTargetKind::Simulator;
    }
    LoadSimulatorScene();
}

void mdlVentilatorsManager::OnClickTraining() {
    (void)SelectedIndex();
}

void mdlVentilatorsManager::OnClickSoftwareVersionTwo() {
    setSoftwareVersion(mdlVentilatorSoftwareVersion::Two);
}

void mdlVentilatorsManager::OnClickSoftwareVersionThree() {
    setSoftwareVersion(mdlVentilatorSoftwareVersion::Three);
}

void mdlVentilatorsManager::OnClickSoftwareVersionStart() {
    const mdlPneumoraManager* selection = mdlPneumoraManager::Instance();
    // Start is ignored until version two or three has been picked, since opening the panel resets
    // the choice to None.
    if (selection == nullptr || selection->SelectedSoftwareVersion == mdlVentilatorSoftwareVersion::None) {
        return;
    }
    if (!OfflineMode) {
        LoginTarget = LoginTargetKind::Simulator;
    }
    LoadSimulatorScene();
}

// Publishes a request to load the scene; the loading itself is left to the event's subscribers.
void mdlVentilatorsManager::LoadSimulatorScene() {
    _addressableLoadingEventManager->Publish(
        AddressableLoadingEventType::LOAD_SCENE,
        LoadAddressableSceneEventMessage::GetPooled(mdlAddressableScene::Simulator));
}

void mdlVentilatorsManager::LoadTrainingScene() {
    _addressableLoadingEventManager->Publish(
        AddressableLoadingEventType::LOAD_SCENE,
        LoadAddressableSceneEventMessage::GetPooled(mdlAddressableScene::Trainer));
}

// Records the simulator as login target and requests its scene at once, without opening the login
// panel.
void mdlVentilatorsManager::ShowLoginUISimulator() {
    LoginTarget = LoginTargetKind::Simulator;
    LoadSimulatorScene();
}

void mdlVentilatorsManager::ShowLoginUITraining() {
    // Stored before the branch because OnLoadScene reads it later to decide which scene to
    // request.
    LoginTarget = LoginTargetKind::Training;
    // Without a portal nobody can log in: the training opens at once. With one, the login panel asks first.
    if (_webServices == nullptr || _webServices->PortalBaseUrl.isEmpty()) {
        LoadTrainingScene();
        return;
    }
    _UIEventManager->Publish(UIEventType::OPEN_LOGIN_PANEL);
}

// Training is the one target that leads to the trainer scene; any other value leads to the
// simulator.
void mdlVentilatorsManager::OnLoadScene() {
    if (LoginTarget == LoginTargetKind::Training) {
        LoadTrainingScene();
    } else {
        LoadSimulatorScene();
    }
}

} // namespace pneumora

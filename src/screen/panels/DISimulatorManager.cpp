/*
 * Builds the store-driven half of a simulator scene and takes its middlewares out of the store
 * again when the scene ends. Construction runs in one pass: read the closed-loop mode description,
 * prepare the store, build models and presenters, bind them to the views under the canvas root,
 * then add the middlewares. Without that description the pass stops before it touches the store,
 * so the accessors return null. A missing canvas or panels manager only cuts the view binding
 * short, and the middlewares are still added. The component at the end registers the manager with
 * scene lifetime and disposes it on destruction.
 */
#include "DISimulatorManager.h"

#include "AutoviaLineRenderersHackMiddleware.h"
#include "ContentLoader.h"
#include "CorvaneLibraryModel.h"
#include "CorvaneLibraryPresenter.h"
#include "DIResolver.h"
#include "IModesWindow.h"
#include "Injector.h"
#include "MainStore.h"
#include "ModeSelectorModel.h"
#include "PanelViews.h"
#include "ParameterWriteBack.h"
#include "RoutingMiddleware.h"
#include "SceneTree.h"
#include "SensorStatusPresenter.h"
#include "SwitchableAutoButtonGroupPresenter.h"
#include "VentilatorPanelsPresenter.h"
#include "VentilatorPanelsUIManager.h"
#include "VentilatorParametersSyncMiddleware.h"
#include "VentilatorRouter.h"
#include "mdlCircleButton.h"
#include "mdlModeData.h"
#include "mdlUserMessageManager.h"

#include <QDebug>
#include <QFileInfo>
#include <QPointer>
#include <utility>

namespace pneumora {

namespace {

const QString kAutoviaModeInfo = QStringLiteral("AutoviaModeInfo");

// Inactive objects are searched too, because panels and windows may be hidden while the scene is
// composed. A null root gives null, so callers need only one check.
template <typename T> T* findInScene(QObject* root) {
    return root != nullptr ? platform::SceneTree::find<T>(root, platform::Inactive::Include) : nullptr;
}

} // namespace

DISimulatorManager::DISimulatorManager(platform::Injector& injector, MainStore& store,
                                       EventManager<VentilatorEventType>* ventilatorEventManager,
                                       QObject* sceneRoot)
    : _store(store)
    , _ventilatorEventManager(ventilatorEventManager)
    , _sceneRoot(sceneRoot) {
    BuildSceneReferences(injector);
}

// Repeats the clean-up for a manager whose component never called Dispose; after an earlier call
// it does nothing.
DISimulatorManager::~DISimulatorManager() {
    Dispose();
}

std::optional<mdlModeInfo> DISimulatorManager::LoadAutoviaModeInfo(const platform::ContentLoader& content) {
    const QString address = QStringLiteral("assets/%1.json").arg(kAutoviaModeInfo);
    // The address resolves to assets/AutoviaModeInfo.json. Checking that the file exists first
    // makes an absent description an ordinary empty result, handled like an unreadable or empty
    // one.
    const std::optional<QString> file = content.folder().filePath(address);
    if (!file || !QFileInfo::exists(*file)) {
        return std::nullopt;
    }
    const auto asset = content.readJsonNow(address);
    if (!asset) {
        return std::nullopt;
    }
    const auto infos = mdlModeData::ReadAsset(*asset, address);
    if (infos.empty()) {
        return std::nullopt;
    }
    // Only the first description in the asset is used; further entries are ignored.
    return infos.front();
}

void DISimulatorManager::BuildSceneReferences(platform::Injector& injector) {
    std::optional<mdlModeInfo> autoviaModeInfo;
    if (injector.canProvide<platform::ContentLoader>()) {
        autoviaModeInfo = LoadAutoviaModeInfo(injector.get<platform::ContentLoader>());
    }
    // Everything below needs the description, so the build ends here with the router, models,
    // presenters and middleware list all empty. Dispose still works on that state.
    if (!autoviaModeInfo) {
        qCritical().noquote() << kAutoviaModeInfo +
                                     QStringLiteral(
                                         " not found in resources, breaking the initialization of Autovia");
        return;
    }
    auto* modeData = findInScene<mdlModeData>(_sceneRoot);
    if (modeData != nullptr && injector.canProvide<platform::ContentLoader>()) {
        modeData->Load(injector.get<platform::ContentLoader>());
    }
    auto* modeChanger = findInScene<IModesWindow>(_sceneRoot);
    auto* userMessageManager = findInScene<mdlUserMessageManager>(_sceneRoot);

    // The store gets the closed-loop parameter list before any model or presenter that holds a
    // reference to it is created.
    _store.InitializeForSimulatorScene(autoviaModeInfo->VentilatorParameterTypeList);
    _modeSelectorModel = std::make_unique<ModeSelectorModel>(*autoviaModeInfo, _store);
    _ventilatorRouter = std::make_unique<VentilatorRouter>();
    _writeBack = std::make_shared<ParameterWriteBack>();
    // Must run before ComposeFixedViews, which hands raw pointers to the library presenter and the
    // button groups on to the panels presenter.
    BuildClosedLoopParts();

    ComposeFixedViews(*autoviaModeInfo);
    // Tested only after ComposeFixedViews, since that call creates the panels presenter. If no
    // panels were bound, the mode table stays empty and the tab queries answer false.
    if (_ventilatorPanelsPresenter && modeData != nullptr) {
        _modeSelectorModel->InitializeModeInfos(modeData->ModeInfoList);
    }

    // The middleware shares the write-back object with the sync presenter made in
    // ComposeFixedViews, so both work on the same instance.
    _middlewares.push_back(
        std::make_shared<VentilatorParametersSyncMiddleware>(modeChanger, userMessageManager, _writeBack));
    _middlewares.push_back(std::make_shared<ParameterCheckerMiddleware>());
    if (auto* screen = findInScene<ILineRenderersSource>(_sceneRoot)) {
        // The interface pointer cannot tell when its object dies, so a QPointer to the same object
        // is captured beside it. The callback checks that first and returns null once the
        // component is gone. It also asks for the host on each call instead of keeping one.
        QPointer<QObject> alive(dynamic_cast<QObject*>(screen));
        _middlewares.push_back(std::make_shared<AutoviaLineRenderersHackMiddleware>(
            [alive, screen]() { return alive ? screen->LineRenderersHost() : nullptr; }));
    }
    _middlewares.push_back(std::make_shared<RoutingMiddleware>(*_ventilatorRouter, _store));
    // Added last and in one list, so the store receives them when the objects they refer to exist.
    // The same list is kept for removal in Dispose.
    _store.AddMiddlewares(_middlewares);
}

void DISimulatorManager::BuildClosedLoopParts() {
    _corvaneLibraryModel = std::make_unique<CorvaneLibraryModel>();
    _corvaneLibraryPresenter = std::make_unique<CorvaneLibraryPresenter>(*_corvaneLibraryModel, _store);
    using Type = mdlVentilatorParameterType;
    // One group for each of these four settings. ComposeFixedViews looks up the same four, so a
    // setting added in one place must be added in the other.
    for (Type parameter : {Type::PercentMinVol_Mode, Type::PEEP_Mode, Type::Oxygen_Mode, Type::Lobrel}) {
        _autoButtonGroups.push_back(std::make_unique<SwitchableAutoButtonGroupPresenter>(parameter, _store));
    }
    _sensorStatusModel = std::make_unique<SensorStatusModel>();
    _sensorStatusPresenter = std::make_unique<SensorStatusPresenter>(*_sensorStatusModel, _store);
}

SwitchableAutoButtonGroupPresenter*
DISimulatorManager::ResolveSwitchableAutoButtonGroupPresenter(mdlVentilatorParameterType parameter) const {
    // The returned pointer is owned by the manager and lives as long as it does. A setting without
    // a group is logged and gives null.
    for (const auto& group : _autoButtonGroups) {
        if (group->Parameter() == parameter) {
            return group.get();
        }
    }
    qCritical().noquote()
        << QStringLiteral("No Auto/Manual group for %1").arg(QString::fromLatin1(enumName(parameter)));
    return nullptr;
}

void DISimulatorManager::ComposeFixedViews(const mdlModeInfo& autoviaModeInfo) {
    QObject* canvasRoot = nullptr;
    if (_sceneRoot) {
        const auto tagged = platform::SceneTree::findByTag(_sceneRoot, QStringLiteral("VentilatorCanvasRoot"),
                                                           platform::Inactive::Include);
        // If several objects carry the tag, the first one found is used.
        canvasRoot = tagged.empty() ? nullptr : tagged.front();
    }
    if (canvasRoot == nullptr) {
        qCritical().noquote() << QStringLiteral(
            "<b>VentilatorCanvasRoot</b> tag not found in scene, cannot resolve dependencies.");
        return;
    }
    resolver = std::make_unique<DIResolver>(canvasRoot);
    // Held as QPointers, so a button destroyed before the presenter reads as null instead of
    // dangling.
    std::vector<QPointer<mdlCircleButton>> circleButtons;
    for (mdlCircleButton* button :
         platform::SceneTree::findAll<mdlCircleButton>(canvasRoot, platform::Inactive::Include)) {
        circleButtons.emplace_back(button);
    }

    _syncPresenter = std::make_shared<VentilatorParametersSyncPresenter>(
        _store, std::make_shared<ActiveVentModeConnectorAdapter>(),
        std::make_shared<VentilationStateAdapter>(), _ventilatorEventManager, std::move(circleButtons),
        _writeBack);
    resolver->AddPresenter<VentilatorParametersSyncPresenter, VentilatorParametersSyncView,
                           IVentilatorParametersSyncView>(_syncPresenter, QString());

    // The sync presenter is already bound at this point and stays in use; only the panels
    // presenter is left out.
    if (!resolver->CanResolve<VentilatorPanelsUIManager>()) {
        qInfo().noquote() << QStringLiteral(
            "<b>VentilatorPanelsUIManager</b> not found in scene, skipping the rest of resolutions.");
        return;
    }
    _ventilatorPanelsPresenter = std::make_shared<VentilatorPanelsPresenter>(
        *_ventilatorRouter, autoviaModeInfo, _store, *_modeSelectorModel,
        findInScene<IAlarmsPanelComposer>(_sceneRoot));
    using Type = mdlVentilatorParameterType;
    _ventilatorPanelsPresenter->SetClosedLoopParts(
        _corvaneLibraryPresenter.get(), {ResolveSwitchableAutoButtonGroupPresenter(Type::PercentMinVol_Mode),
                                         ResolveSwitchableAutoButtonGroupPresenter(Type::PEEP_Mode),
                                         ResolveSwitchableAutoButtonGroupPresenter(Type::Oxygen_Mode),
                                         ResolveSwitchableAutoButtonGroupPresenter(Type::Lobrel)});
    resolver->AddPresenter<VentilatorPanelsPresenter, VentilatorPanelsUIManager, IVentilatorPanelsView>(
        _ventilatorPanelsPresenter, QString());
}

void DISimulatorManager::Dispose() {
    // The flag is set on the first call, so the component and the destructor can both call this
    // and the removal happens once.
    if (std::exchange(_disposed, true)) {
        return;
    }
    _store.RemoveMiddlewares(_middlewares);
    _middlewares.clear();
}

void SimulatorComposition::install(platform::Injector& injector) {
    platform::Component::install(injector);
    QObject* sceneRoot = sceneObject();
    // Climbs to the topmost parent, so scene searches cover the whole tree even if the component
    // sits lower down.
    while (sceneRoot != nullptr && platform::SceneTree::parentOf(sceneRoot) != nullptr) {
        sceneRoot = platform::SceneTree::parentOf(sceneRoot);
    }
    injector.bindFactory<DISimulatorManager>(
        [sceneRoot = QPointer<QObject>(sceneRoot)](platform::Injector& scene) {
            using Bus = EventManager<VentilatorEventType>;
            return std::make_shared<DISimulatorManager>(scene, scene.get<MainStore>(),
                                                        scene.canProvide<Bus>() ? &scene.get<Bus>() : nullptr,
                                                        sceneRoot.data());
        },
        platform::Injector::Lifetime::Scene);
}

void SimulatorComposition::inject(platform::Injector& injector) {
    platform::Component::inject(injector);
    // Requesting the manager here makes sure it is built with the scene. The pointer does not own
    // it; the injector does.
    _manager = &injector.get<DISimulatorManager>();
}

void SimulatorComposition::onDestroyed() {
    if (_manager != nullptr) {
        _manager->Dispose();
    }
}

} // namespace pneumora

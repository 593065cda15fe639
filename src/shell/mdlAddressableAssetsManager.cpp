/*
 * Loads the environment, the device's definition data and the scenarios one after another behind a
 * loading panel, places the device and the camera at markers in the scene, and announces the
 * results through events. StartRoutine runs the steps as a coroutine, and a step that fails shows
 * a popup and stops it. The popup's answer either leads back to the showroom or starts Retry,
 * which releases the loaded content and runs StartRoutine again. Language tables take a separate
 * path: they load on request at any time and are cached by lower-case code. Handles kept in
 * members are what the release methods work from.
 */
#include "mdlAddressableAssetsManager.h"

#include "ContentAssetMessages.h"
#include "ContentLoader.h"
#include "ContentLoadingMessages.h"
#include "EnumNames.h"
#include "Injector.h"
#include "Lifecycle.h"
#include "LoadingProgressMessages.h"
#include "PositionMarkers.h"
#include "Scene.h"
#include "SceneManager.h"
#include "SceneMessages.h"
#include "SceneObject.h"
#include "SceneTree.h"
#include "mdlPneumoraManager.h"
#include "mdlServiceHelper.h"

#include <QDebug>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QVariant>
#include <algorithm>
#include <initializer_list>

namespace pneumora {

namespace {

// Gives `target` the placement properties of `marker` that both have: position, rotation, scale and, for
// items, size. Items and 3D nodes name them alike, so one marker rule serves both kinds of scene.
void copyPlacement(const QObject& marker, QObject& target, std::initializer_list<const char*> names) {
    for (const char* name : names) {
        const QVariant value = marker.property(name);
        // The check on the target matters because QObject::setProperty would otherwise create a
        // dynamic property under an undeclared name. A marker's width is therefore passed over
        // when the target is a 3D node.
        if (value.isValid() && target.metaObject()->indexOfProperty(name) >= 0) {
            target.setProperty(name, value);
        }
    }
}

using Logger = mdlServiceHelper::Logger;

const QString kMainCameraTag = QStringLiteral("MainCamera");
// The field of the definition data that names the device model's template.
constexpr const char* kDeviceModelField = "DeviceModel";

template <typename TEnum> QString nameOf(TEnum value) {
    const std::string_view name = enumName(value);
    // The length is passed along because a string_view need not end in a null character.
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

template <typename TEnum> std::optional<TEnum> fromName(const QString& text) {
    // Keeps the bytes alive for the string_view that the lookup reads.
    const QByteArray name = text.toLatin1();
    return enumFromName<TEnum>(std::string_view(name.constData(), name.size()));
}

QString idName(mdlVentilatorId id) {
    return nameOf(id);
}

// Yields one frame at a time until the load ends, whether it succeeded or not; callers test the
// outcome themselves. A load progress of 0.25 is passed on as 25. Both parameters are references
// held across suspensions, so await the call in the same expression that creates its arguments; a
// routine kept for later would refer to a destroyed function object.
platform::Routine waitUntilDone(const std::shared_ptr<platform::ContentLoad>& load,
                                const std::function<void(float)>& progress) {
    while (!load->isDone()) {
        // An empty function means no progress reports, as LoadScenarios uses it.
        if (progress) {
            progress(static_cast<float>(load->progress() * 100.0));
        }
        co_await platform::nextFrame();
    }
}

} // namespace

mdlAddressableAssetsManager::~mdlAddressableAssetsManager() = default;

QString mdlAddressableAssetsManager::overrideVentilatorIdName() const {
    return nameOf(overrideVentilatorId);
}

void mdlAddressableAssetsManager::setOverrideVentilatorIdName(const QString& name) {
    // An unknown name becomes None, and LoadVentilatorData then loads no definition data while the
    // override is on.
    overrideVentilatorId = fromName<mdlVentilatorId>(name).value_or(mdlVentilatorId::None);
}

QString mdlAddressableAssetsManager::overrideVentilatorSoftwareVersionName() const {
    return nameOf(overrideVentilatorSoftwareVersion);
}

void mdlAddressableAssetsManager::setOverrideVentilatorSoftwareVersionName(const QString& name) {
    overrideVentilatorSoftwareVersion =
        fromName<mdlVentilatorSoftwareVersion>(name).value_or(mdlVentilatorSoftwareVersion::None);
}

void mdlAddressableAssetsManager::inject(platform::Injector& injector) {
    _addressableLoadingEventManager = &injector.get<EventManager<AddressableLoadingEventType>>();
    _UIEventManager = &injector.get<EventManager<UIEventType>>();
    _loadingProgressEventManager = &injector.get<EventManager<LoadingProgressEventType>>();
    _ventilatorEventManager = &injector.get<EventManager<VentilatorEventType>>();
    m_Content = &injector.get<platform::ContentLoader>();
    m_Scenes = &injector.get<platform::SceneManager>();
    m_Engine = &injector.get<QQmlEngine>();
    // The popup request needs the UI event manager, so it is created here and not in the
    // constructor. onDisabled and the error popups dereference it without a test, which makes
    // injection a precondition for them.
    m_DownloadError = std::make_unique<PopupRequest>(*_UIEventManager);
}

void mdlAddressableAssetsManager::onCreated() {
    // If the catalogue cannot be read, the lists stay as they were. With empty lists no
    // environment, device data or scenario is loaded, and without an override device the run ends
    // in AnnounceContent's error popup.
    if (const auto asset = m_Content->readJsonNow(m_AddressablesAddress)) {
        addressables = mdlAddressableAssets::Read(*asset, m_AddressablesAddress);
    }
    if (!m_StatusStringsAddress.isEmpty()) {
        if (const auto asset = m_Content->readJsonNow(m_StatusStringsAddress)) {
            loadingStatusStrings =
                mdlAddressableAssetsLoadingStatusStrings::Read(*asset, m_StatusStringsAddress);
        }
    }
    // This load starts early and StartRoutine does not wait for it; AnnouncedVentilatorData uses
    // the result if it has succeeded by then. ReleaseAssets leaves the handle alone, so a retry
    // still holds it.
    if (overrideVentilator && !m_OverrideVentilatorDataAddress.isEmpty()) {
        m_OverrideVentilatorData = m_Content->loadAsset(m_OverrideVentilatorDataAddress);
    }
}

void mdlAddressableAssetsManager::onEnabled() {
    _addressableLoadingEventManager->Subscribe(AddressableLoadingEventType::LOAD_VENTILATOR_LANGUAGE, this,
                                               &mdlAddressableAssetsManager::LoadLanguageData);
}

void mdlAddressableAssetsManager::onDisabled() {
    _addressableLoadingEventManager->Unsubscribe(AddressableLoadingEventType::LOAD_VENTILATOR_LANGUAGE, this,
                                                 &mdlAddressableAssetsManager::LoadLanguageData);
    // Withdraws an open error popup together with the subscription, since its answer would call
    // back into this manager.
    m_DownloadError->Cancel();
}

void mdlAddressableAssetsManager::onStarted() {
    startRoutine(StartRoutine());
}

void mdlAddressableAssetsManager::onDestroyed() {
    // Uses the variant that does not wait, because a destroyed manager has no further frames in
    // which to poll for the unload.
    ReleaseSceneAsync();
    ReleaseAssets();
    m_Content->releaseUnused();
}

void mdlAddressableAssetsManager::PublishStatus(const QString& status) {
    _loadingProgressEventManager->Publish(LoadingProgressEventType::UPDATE_STATUS,
                                          LoadingProgressStatusEventMessage::GetPooled(status));
}

void mdlAddressableAssetsManager::PublishProgress(float percent) {
    _loadingProgressEventManager->Publish(LoadingProgressEventType::UPDATE_PROGRESS,
                                          LoadingProgressPercentageEventMessage::GetPooled(percent));
}

// The whole loading sequence, run at the start and again by Retry. The device step comes after the
// environment because its marker is looked up in the loaded scenes. A step reports failure through
// `failed` after it has opened its popup, so the early returns here need no message of their own.
platform::Routine mdlAddressableAssetsManager::StartRoutine() {
    if (const std::vector<QObject*> cameras = m_Scenes->findByTag(kMainCameraTag); !cameras.empty()) {
        _mainCamera = cameras.front();
        // The camera stays off until PlaceCamera has moved it, so a run that fails earlier leaves
        // it off.
        platform::SceneObject::setActive(_mainCamera, false);
    }
    _loadingProgressEventManager->Publish(LoadingProgressEventType::UPDATE_TITLE,
                                          LoadingProgressTitleEventMessage::GetPooled(loadingTitleString));
    _loadingProgressEventManager->Publish(LoadingProgressEventType::UPDATE_IMAGE,
                                          LoadingProgressImageEventMessage::GetPooled(loadingType));
    _UIEventManager->Publish(UIEventType::OPEN_LOADING_PANEL);

    bool failed = false;
    co_await LoadEnvironment(failed);
    if (failed) {
        co_return;
    }
    co_await platform::waitSeconds(0.1);
    co_await LoadVentilatorData(failed);
    if (failed) {
        co_return;
    }
    co_await platform::waitSeconds(0.1);
    co_await LoadScenarios(failed);
    if (failed) {
        co_return;
    }
    co_await platform::waitSeconds(0.1);

    PublishStatus(loadingStatusStrings.instantiatingVentilator);
    // Gives the status text a frame to appear before the placement work below, which runs without
    // yielding.
    co_await platform::nextFrame();
    if (!AnnounceContent()) {
        co_return;
    }
    PublishStatus(loadingStatusStrings.activatingScene);
    co_await platform::nextFrame();

    m_Content->releaseUnused();
    // The camera is active and in place before ENVIRONMENT_LOADED goes out, so its receivers can
    // count on that.
    PlaceCamera();
    co_await platform::waitSeconds(0.1);
    // Exceptions from receivers of the event surface here and become a popup, which offers a
    // retry.
    try {
        _addressableLoadingEventManager->Publish(AddressableLoadingEventType::ENVIRONMENT_LOADED);
    } catch (const std::exception& error) {
        ShowContentErrorPopup(QString::fromUtf8(error.what()));
        co_return;
    }
    // Reached when all steps succeeded; the early returns above leave the loading panel open.
    _UIEventManager->Publish(UIEventType::CLOSE_LOADING_PANEL);
}

// The scenarios went out with SCENARIOS_LOADED; the device and its definition data follow. A receiver's
// exception (the patient model refusing to start) is the loading screen's error, not the end of the
// routine with the loading screen up for good.
bool mdlAddressableAssetsManager::AnnounceContent() {
    try {
        // The device is placed before its data is announced, so receivers of
        // VENTILATOR_DATA_LOADED find it already in the scene.
        PlaceVentilator();
        if (_ventilatorObject.isNull()) {
            ShowContentErrorPopup(
                _ventilatorData ? QStringLiteral("%1: field '%2' names no device model")
                                      .arg(_ventilatorData->address(), QString::fromLatin1(kDeviceModelField))
                                : QStringLiteral("%1: no entry for the device %2, version %3")
                                      .arg(m_AddressablesAddress, idName(_ventilatorId),
                                           nameOf(_ventilatorSoftwareVersion)));
            return false;
        }
        // The message is held in a local so that a receiver's answer can be read back from it
        // after publishing. A non-empty Refusal is shown to the user and counts as failure.
        auto message = VentilatorDataLoadedEventMessage::GetPooled(AnnouncedVentilatorData());
        _ventilatorEventManager->Publish(VentilatorEventType::VENTILATOR_DATA_LOADED, message);
        if (!message->Refusal.isEmpty()) {
            ShowContentErrorPopup(message->Refusal);
            return false;
        }
    } catch (const std::exception& error) {
        ShowContentErrorPopup(QString::fromUtf8(error.what()));
        return false;
    }
    return true;
}

// Loads the scene whose catalogue entry carries environmentId. With no such entry nothing is
// loaded and `failed` stays false, so the sequence goes on without an environment.
platform::Routine mdlAddressableAssetsManager::LoadEnvironment(bool& failed) {
    for (const mdlEnvironmentAddressable& environment : addressables.environments) {
        if (environment.environmentId != environmentId) {
            continue;
        }
        Logger::Log(QStringLiteral("Loading ") + environment.environmentName +
                    QStringLiteral(" environment scene"));
        PublishStatus(loadingStatusStrings.loadingEnvironment);
        PublishProgress(0.0F);
        co_await platform::nextFrame();
        _environmentSceneHandle =
            m_Content->loadScene(environment.environmentScene, platform::SceneLoad::Activation::OnLoad);
        co_await waitUntilDone(_environmentSceneHandle, [this](float percent) { PublishProgress(percent); });
        if (_environmentSceneHandle->succeeded()) {
            // A loaded scene is built in the frame after it compiled.
            auto activated = std::make_shared<bool>(false);
            _environmentSceneHandle->whenActivated(
                [activated](platform::ContentLoad&) { *activated = true; });
            while (!*activated) {
                co_await platform::nextFrame();
            }
        }
        // Success is tested again after the activation wait, together with the root, because the
        // later steps need a scene that was really built and not just compiled.
        if (!_environmentSceneHandle->succeeded() || _environmentSceneHandle->root() == nullptr) {
            Logger::LogWarning(QStringLiteral("Environment scene ") + environment.environmentName +
                               QStringLiteral(" failed to load..."));
            ShowLoadError(*_environmentSceneHandle);
            failed = true;
            co_return;
        }
        Logger::Log(QStringLiteral("Environment scene loaded: ") + environment.environmentName);
        PublishProgress(100.0F);
    }
}

// Settles which device and version to use, then loads the matching definition data into
// _ventilatorData. That member is set at the very end, so while it is null AnnounceContent can
// tell that no data was loaded.
platform::Routine mdlAddressableAssetsManager::LoadVentilatorData(bool& failed) {
    if (overrideVentilator) {
        _ventilatorId = overrideVentilatorId;
        _ventilatorSoftwareVersion = overrideVentilatorSoftwareVersion;
    } else if (auto* selection = mdlPneumoraManager::Instance()) {
        _ventilatorId = static_cast<mdlVentilatorId>(selection->SelectedVentilatorId);
        _ventilatorSoftwareVersion = selection->SelectedSoftwareVersion;
    }
    const auto entry = std::find_if(addressables.ventilators.begin(), addressables.ventilators.end(),
                                    [this](const mdlVentilatorAddressable& each) {
                                        return each.ventilatorId == _ventilatorId &&
                                               each.ventilatorSoftwareVersion == _ventilatorSoftwareVersion;
                                    });
    // A missing entry is not flagged as a failure here. An override device can still be placed
    // without it; otherwise AnnounceContent finds no device and names the missing combination in
    // its popup.
    if (_ventilatorId == mdlVentilatorId::None || entry == addressables.ventilators.end()) {
        co_return;
    }
    Logger::Log(QStringLiteral("Loading %1 ventilatorData").arg(idName(_ventilatorId)));
    PublishStatus(loadingStatusStrings.loadingVentilatorData);
    PublishProgress(0.0F);
    co_await platform::nextFrame();
    std::shared_ptr<platform::AssetLoad> load = m_Content->loadAsset(entry->ventilatorData);
    co_await waitUntilDone(load, [this](float percent) { PublishProgress(percent); });
    if (!load->succeeded()) {
        Logger::LogWarning(QStringLiteral("VentilatorData %1 failed to load...").arg(idName(_ventilatorId)));
        ShowLoadError(*load);
        failed = true;
        co_return;
    }
    Logger::Log(QStringLiteral("VentilatorData loaded: %1").arg(idName(_ventilatorId)));
    PublishProgress(100.0F);
    _ventilatorData = load;
}

// Loads the scenarios one by one in catalogue order and publishes them together. The first failure
// ends the step without SCENARIOS_LOADED; scenarios loaded before it stay in m_Scenarios until
// ReleaseAssets frees them.
platform::Routine mdlAddressableAssetsManager::LoadScenarios(bool& failed) {
    Logger::Log(QStringLiteral("Loading all scenarios"));
    PublishStatus(loadingStatusStrings.loadingScenarios);
    PublishProgress(0.0F);
    co_await platform::nextFrame();
    m_Scenarios.clear();
    // Used as a divisor inside the loop, which does not run when the count is zero.
    const auto count = static_cast<float>(addressables.scenarios.size());
    for (int index = 0; index < addressables.scenarios.size(); ++index) {
        const mdlScenarioAddressable& scenario = addressables.scenarios.at(index);
        Logger::Log(QStringLiteral("Loading ") + scenario.scenarioName + QStringLiteral(" scenario"));
        std::shared_ptr<platform::AssetLoad> load = m_Content->loadAsset(scenario.scenarioData);
        co_await waitUntilDone(load, {});
        if (!load->succeeded()) {
            Logger::LogWarning(QStringLiteral("Scenario ") + scenario.scenarioName +
                               QStringLiteral(" failed to load..."));
            ShowLoadError(*load);
            failed = true;
            co_return;
        }
        // Appending in catalogue order keeps the indexes of both lists aligned, and ReleaseAssets
        // relies on that to log the right names.
        m_Scenarios.append(load);
        Logger::Log(QStringLiteral("Scenario loaded: ") + scenario.scenarioName);
        // Progress counts finished scenarios: the first of four brings it to 25 percent.
        PublishProgress(static_cast<float>(index + 1) / count * 100.0F);
    }
    Logger::Log(QStringLiteral("All scenarios loaded"));
    QList<LoadedAsset> scenarios(m_Scenarios.begin(), m_Scenarios.end());
    try {
        // Goes out even when the catalogue lists no scenarios, with an empty list. An exception
        // from a receiver is treated like a failed load.
        _addressableLoadingEventManager->Publish(AddressableLoadingEventType::SCENARIOS_LOADED,
                                                 ScenariosLoadedEventMessage::GetPooled(scenarios));
    } catch (const std::exception& error) {
        ShowContentErrorPopup(QString::fromUtf8(error.what()));
        failed = true;
        co_return;
    }
    PublishProgress(100.0F);
}

// Either takes the scene's own override device or builds one from the model named in the
// definition data. Building needs both the data and a parent beside the marker. If neither way
// applies, _ventilatorObject stays null, which AnnounceContent reports.
void mdlAddressableAssetsManager::PlaceVentilator() {
    auto* marker = m_Scenes->find<mdlVentilatorPosition>();
    QObject* place = marker != nullptr ? marker->sceneObject() : nullptr;
    QObject* placeParent = platform::SceneTree::parentOf(place);
    if (overrideVentilator && !overrideVentilatorObject.isNull()) {
        _ventilatorObject = overrideVentilatorObject;
        // Marks the device as borrowed: DestroyVentilator will forget it without destroying it,
        // and ReturnOverrideVentilator may move it back.
        m_OwnsVentilatorObject = false;
        AdoptOverrideVentilator(placeParent);
    } else if (_ventilatorData && placeParent != nullptr) {
        // A missing field reads as an empty address. A field that is not a string makes the JSON
        // library throw, and the exception ends up in AnnounceContent's handler.
        const QString address = QString::fromStdString(_ventilatorData->json().value(kDeviceModelField, ""));
        const std::optional<QString> file = m_Content->folder().filePath(address);
        if (!file) {
            qWarning().noquote() << QStringLiteral("Content '%1': field '%2' names no device model")
                                        .arg(_ventilatorData->address(),
                                             QString::fromLatin1(kDeviceModelField));
            return;
        }
        QQmlComponent component(m_Engine, QUrl::fromLocalFile(*file));
        _ventilatorObject = m_Scenes->instantiate(component, placeParent);
        m_OwnsVentilatorObject = true;
    }
    if (_ventilatorObject.isNull()) {
        return;
    }
    platform::SceneObject::setActive(_ventilatorObject, true);
    // An override device without a marker keeps its own position and size.
    if (place != nullptr) {
        copyPlacement(*place, *_ventilatorObject, {"x", "y", "z", "rotation", "scale", "width", "height"});
    }
}

// The scene's own device stands where a new one would: beside the marker, in the environment's world,
// with its parts brought to life there as a new instance's are.
void mdlAddressableAssetsManager::AdoptOverrideVentilator(QObject* placeParent) {
    // A device that already stands beside the marker is left there, so its home is not recorded as
    // a place inside the environment.
    if (placeParent == nullptr || platform::SceneTree::parentOf(_ventilatorObject) == placeParent) {
        return;
    }
    // Must be read before the move, since afterwards the parent is the environment.
    m_OverrideVentilatorHome = platform::SceneTree::parentOf(_ventilatorObject);
    platform::SceneTree::adopt(_ventilatorObject, placeParent);
    if (platform::Scene* scene = m_Scenes->sceneOf(placeParent)) {
        // Attaching uses the injector of the scene that owns the new parent, so the device's parts
        // get their services from the environment they now stand in.
        platform::Lifecycle::attach(_ventilatorObject.data(), scene->injector());
    }
}

// Before its environment goes, the scene's own device goes back where it came from, alive, so that a
// retry can place it again.
void mdlAddressableAssetsManager::ReturnOverrideVentilator() {
    // Does nothing for a device this manager built, for one already gone, or when no home was
    // recorded or the home no longer exists.
    if (m_OwnsVentilatorObject || _ventilatorObject.isNull() || m_OverrideVentilatorHome.isNull()) {
        return;
    }
    platform::SceneTree::adopt(_ventilatorObject, m_OverrideVentilatorHome);
}

void mdlAddressableAssetsManager::PlaceCamera() {
    if (_mainCamera.isNull()) {
        return;
    }
    platform::SceneObject::setActive(_mainCamera, true);
    // Without a marker the camera is still switched on and keeps its own placement. Scale and size
    // are left out of the copied names, so a scaled marker only moves and turns the camera.
    auto* marker = m_Scenes->find<mdlCameraPosition>();
    if (marker != nullptr && marker->sceneObject() != nullptr) {
        copyPlacement(*marker->sceneObject(), *_mainCamera, {"x", "y", "z", "rotation"});
    }
}

LoadedAsset mdlAddressableAssetsManager::AnnouncedVentilatorData() const {
    // Override data that is still loading or has failed is passed over in favour of the
    // catalogue's data, which can itself be null when an override device is used without a
    // matching entry.
    if (overrideVentilator && m_OverrideVentilatorData && m_OverrideVentilatorData->succeeded()) {
        return m_OverrideVentilatorData;
    }
    return _ventilatorData;
}

void mdlAddressableAssetsManager::ShowDownloadErrorPopup() {
    m_DownloadError->Open(PopupType::DOWNLOAD_ERROR_RETRY_CANCEL, [this](PopupRequest::Answer answer) {
        // Any answer other than Ok is taken as cancel and leads back to the showroom.
        if (answer == PopupRequest::Answer::Ok) {
            OnClickRetry();
        } else {
            OnClickCancel();
        }
    });
}

void mdlAddressableAssetsManager::ShowContentErrorPopup(const QString& cause) {
    qWarning().noquote() << QStringLiteral("The simulator does not open: ") + cause;
    m_DownloadError->Open(
        PopupType::CONTENT_ERROR_RETRY_CANCEL,
        [this](PopupRequest::Answer answer) {
            if (answer == PopupRequest::Answer::Ok) {
                OnClickRetry();
            } else {
                OnClickCancel();
            }
        },
        cause);
}

void mdlAddressableAssetsManager::ShowLoadError(const platform::ContentLoad& load) {
    // Content lost in transfer gets the download popup; other failures get the content popup with
    // the address and the error text. Both offer the same retry and cancel.
    if (load.lostInTransfer()) {
        ShowDownloadErrorPopup();
    } else {
        ShowContentErrorPopup(QStringLiteral("%1: %2").arg(load.address(), load.error()));
    }
}

void mdlAddressableAssetsManager::OnClickCancel() {
    m_DownloadError->Cancel();
    _addressableLoadingEventManager->Publish(
        AddressableLoadingEventType::LOAD_SCENE,
        LoadAddressableSceneEventMessage::GetPooled(mdlAddressableScene::Showroom));
}

void mdlAddressableAssetsManager::OnClickRetry() {
    m_DownloadError->Cancel();
    startRoutine(Retry());
}

// Takes down what the last run built and starts over. The order matters: the borrowed device
// leaves the environment before that is unloaded, and unused content is dropped after the handles
// have been released. The new run starts once the old environment is gone, so its markers cannot
// be found by mistake.
platform::Routine mdlAddressableAssetsManager::Retry() {
    co_await platform::waitSeconds(1.0);
    ReturnOverrideVentilator();
    co_await ReleaseScene();
    ReleaseAssets();
    DestroyVentilator();
    m_Content->releaseUnused();
    co_await StartRoutine();
}

platform::Routine mdlAddressableAssetsManager::ReleaseScene() {
    if (!_environmentSceneHandle) {
        co_return;
    }
    auto unloaded = std::make_shared<bool>(false);
    // The member is emptied before the unload begins, so ReleaseSceneAsync finds nothing to unload
    // a second time if the manager is destroyed during the wait.
    m_Content->unloadScene(std::exchange(_environmentSceneHandle, nullptr), [unloaded] { *unloaded = true; });
    while (!*unloaded) {
        co_await platform::nextFrame();
    }
    Logger::Log(QStringLiteral("Environment scene unloaded"));
}

// Starts the same unload as ReleaseScene but returns at once, so the log line here does not mean
// that the unload has finished.
void mdlAddressableAssetsManager::ReleaseSceneAsync() {
    if (!_environmentSceneHandle) {
        return;
    }
    m_Content->unloadScene(std::exchange(_environmentSceneHandle, nullptr));
    Logger::Log(QStringLiteral("Environment scene unloaded"));
}

// Hands back the definition data, scenarios and languages and empties their members, so a second
// call has nothing to release.
void mdlAddressableAssetsManager::ReleaseAssets() {
    if (_ventilatorData) {
        m_Content->release(std::exchange(_ventilatorData, nullptr));
        Logger::Log(QStringLiteral("Ventilator %1 unloaded").arg(idName(_ventilatorId)));
    }
    for (int index = 0; index < m_Scenarios.size(); ++index) {
        m_Content->release(m_Scenarios.at(index));
        // value() gives a default entry for an index outside the catalogue, so the name is then
        // empty and the access stays valid.
        Logger::Log(QStringLiteral("Scenario ") + addressables.scenarios.value(index).scenarioName +
                    QStringLiteral(" unloaded"));
    }
    m_Scenarios.clear();
    // Clearing this map also disowns language loads still under way: OnLanguageLoaded no longer
    // finds them and ignores their end.
    for (auto language = m_Languages.cbegin(); language != m_Languages.cend(); ++language) {
        m_Content->release(language.value());
        Logger::Log(QStringLiteral("Language ") + language.key() + QStringLiteral(" unloaded"));
    }
    m_Languages.clear();
}

void mdlAddressableAssetsManager::DestroyVentilator() {
    // A retry builds the device anew; the earlier one must not stay behind it.
    if (m_OwnsVentilatorObject && !_ventilatorObject.isNull()) {
        platform::Lifecycle::destroy(_ventilatorObject.data());
    }
    _ventilatorObject = nullptr;
    m_OwnsVentilatorObject = false;
}

// Answers a language request from the cache or starts a load. Codes are compared in lower case, so
// "DE" and "de" share one entry.
void mdlAddressableAssetsManager::LoadLanguageData(LoadVentilatorLanguageEventMessage& message) {
    const QString code = message.LanguageCode.toLower();
    // Recorded before the lookup, so even a request for an unlisted code stops an earlier pending
    // language from being announced later.
    m_RequestedLanguage = code;
    const auto entry = std::find_if(
        addressables.languages.begin(), addressables.languages.end(),
        [&code](const mdlLanguageAddressable& each) { return each.languageCode.toLower() == code; });
    if (entry == addressables.languages.end()) {
        return;
    }
    // A failed load is removed from the map when it ends, so an entry without success is one still
    // running and must not be started twice.
    if (const auto known = m_Languages.constFind(code); known != m_Languages.cend()) {
        if (known.value()->succeeded()) {
            _addressableLoadingEventManager->Publish(
                AddressableLoadingEventType::VENTILATOR_LANGUAGE_LOADED,
                VentilatorLanguageLoadedEventMessage::GetPooled(known.value()));
        }
        return; // still loading: its end answers
    }
    Logger::Log(QStringLiteral("Loading ") + code + QStringLiteral(" language"));
    std::shared_ptr<platform::AssetLoad> load = m_Content->loadAsset(entry->languageData);
    // The entry has to exist before the callback is registered, because OnLanguageLoaded accepts a
    // load only if the map holds that very one.
    m_Languages.insert(code, load);
    // The load can outlast the manager; the QPointer turns a late callback into a no-op.
    QPointer<mdlAddressableAssetsManager> self(this);
    load->whenDone([self, load, code](platform::ContentLoad&) {
        if (!self.isNull()) {
            self->OnLanguageLoaded(load, code);
        }
    });
}

void mdlAddressableAssetsManager::OnLanguageLoaded(const std::shared_ptr<platform::AssetLoad>& load,
                                                   const QString& code) {
    // value() gives null for a code that is no longer listed, and a load restarted under the same
    // code is a different pointer, so both cases stop here.
    if (m_Languages.value(code) != load) {
        return; // released meanwhile
    }
    if (!load->succeeded()) {
        Logger::LogWarning(QStringLiteral("Language content ") + code + QStringLiteral(" failed to load"));
        // Removing the entry lets the next request for this language load it again.
        m_Languages.remove(code);
        ShowLoadError(*load);
        return;
    }
    Logger::Log(QStringLiteral("Language loaded: ") + code);
    // Only the latest request is announced. If "de" is asked for and then "fr", a "de" table that
    // finishes last stays cached without replacing "fr".
    if (code == m_RequestedLanguage) {
        _addressableLoadingEventManager->Publish(AddressableLoadingEventType::VENTILATOR_LANGUAGE_LOADED,
                                                 VentilatorLanguageLoadedEventMessage::GetPooled(load));
    }
}

} // namespace pneumora

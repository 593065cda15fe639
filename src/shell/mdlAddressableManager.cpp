/*
 * Loads one content scene at a time behind a loading screen and replaces the scene held before it.
 * After start-up has waited for the locales, requests come in as LOAD_SCENE events through
 * RequestLoad, while retry and cancel restart a load after a pause. LoadSceneAsync unloads,
 * downloads and activates, and OnSceneActivated then takes over the handle and announces the
 * scene. m_Loading stays set across this whole path, so a request made meanwhile waits in m_Queued
 * until FinishLoad. Every outcome of a load, good or bad, must therefore reach FinishLoad, or
 * later requests would stay queued.
 */
#include "mdlAddressableManager.h"

#include "ApplicationArguments.h"
#include "ContentLoader.h"
#include "DeviceCommandLine.h"
#include "Injector.h"
#include "LoadingProgressMessages.h"
#include "LocalizationMessages.h"
#include "SceneManager.h"
#include "SceneMessages.h"
#include "mdlPneumoraManager.h"
#include "mdlServiceHelper.h"

#include <QGuiApplication>
#include <QMetaEnum>
#include <QPointer>
#include <QQuickItem>

namespace pneumora {

namespace {

using Logger = mdlServiceHelper::Logger;

// For log text. A value the enum does not declare gives an empty string, because valueToKey
// returns null for it.
QString sceneName(mdlAddressableScene scene) {
    return QString::fromLatin1(
        QMetaEnum::fromType<mdlAddressableScene>().valueToKey(static_cast<int>(scene)));
}

// Decides both which popup a failure shows and where OnClickCancel leads, so the two stay in step.
bool offersRetryOnly(mdlAddressableScene scene) {
    return scene == mdlAddressableScene::OnBoarding || scene == mdlAddressableScene::Showroom;
}

} // namespace

mdlAddressableManager::~mdlAddressableManager() = default;

void mdlAddressableManager::inject(platform::Injector& injector) {
    _addressableLoadingEventManager = &injector.get<EventManager<AddressableLoadingEventType>>();
    _UIEventManager = &injector.get<EventManager<UIEventType>>();
    _loadingProgressEventManager = &injector.get<EventManager<LoadingProgressEventType>>();
    _localizeEventManager = &injector.get<EventManager<LocalizeEventType>>();
    m_Content = &injector.get<platform::ContentLoader>();
    m_Scenes = &injector.get<platform::SceneManager>();
    // Looked up with find, so it may be null; ReadCommandLine checks for that.
    m_Arguments = injector.find<ApplicationArguments>();
    m_DownloadError = std::make_unique<PopupRequest>(*_UIEventManager);
}

// With no address, or when the read yields nothing, ScenesWorkflow keeps the value it had.
void mdlAddressableManager::onCreated() {
    if (m_ScenesWorkflowAddress.isEmpty()) {
        return;
    }
    if (const auto asset = m_Content->readJsonNow(m_ScenesWorkflowAddress)) {
        ScenesWorkflow = mdlScenesWorkflow::Read(*asset, m_ScenesWorkflowAddress);
    }
}

void mdlAddressableManager::onEnabled() {
    _localizeEventManager->Subscribe(LocalizeEventType::LOCALIZATIONS_INITIALIZATION_PROGRESS, this,
                                     &mdlAddressableManager::UpdateProgressAndCloseLoadingPanel);
    _localizeEventManager->Subscribe(LocalizeEventType::LOCALIZATIONS_INITIALIZED, this,
                                     &mdlAddressableManager::OnLocalizationInitialized);
    _addressableLoadingEventManager->Subscribe(AddressableLoadingEventType::LOAD_SCENE, this,
                                               &mdlAddressableManager::LoadAddressableScene);
}

// Mirrors the three subscriptions of onEnabled and withdraws an open error popup, whose answer
// would call back into this object.
void mdlAddressableManager::onDisabled() {
    _localizeEventManager->Unsubscribe(LocalizeEventType::LOCALIZATIONS_INITIALIZATION_PROGRESS, this,
                                       &mdlAddressableManager::UpdateProgressAndCloseLoadingPanel);
    _localizeEventManager->Unsubscribe(LocalizeEventType::LOCALIZATIONS_INITIALIZED, this,
                                       &mdlAddressableManager::OnLocalizationInitialized);
    _addressableLoadingEventManager->Unsubscribe(AddressableLoadingEventType::LOAD_SCENE, this,
                                                 &mdlAddressableManager::LoadAddressableScene);
    m_DownloadError->Cancel();
}

void mdlAddressableManager::onStarted() {
    startRoutine(StartRoutine());
}

void mdlAddressableManager::onDestroyed() {
    // The scene is given up first, so that its content can count as unused in the call that
    // follows.
    ReleaseSceneAsync();
    m_Content->releaseUnused();
    m_Content->setFailureHandler({});
}

void mdlAddressableManager::ResourceManagerExceptionHandler(const platform::ContentLoad& handle,
                                                            const platform::ContentFailure& exception) {
    // An invalid address is dropped without a log entry; every other kind of failure is logged.
    if (exception.kind == platform::ContentFailure::Kind::InvalidAddress) {
        return;
    }
    platform::ContentLoad::LogFailure(handle, exception);
}

platform::Routine mdlAddressableManager::StartRoutine() {
    // Set before the wait for the locales, so a LOAD_SCENE event arriving during start-up is
    // queued and runs after the startup scene.
    m_Loading = true;
    Logger::Log(QStringLiteral("Start Addressable Manager"));
    if (persistAcrossSceneLoads) {
        Logger::Log(QStringLiteral("Addressable Manager persists across scene loads"));
        m_Scenes->keepAcrossLoads(sceneObject());
        // What persists (the loading screen, the popups) covers every content scene loaded later.
        if (QQuickItem* persistentRoot = item() != nullptr ? item()->parentItem() : nullptr) {
            // Qt Quick items have a z of 0 by default, so 1 stacks this root above such siblings
            // whatever their order of creation.
            persistentRoot->setZ(1);
        }
    }
    m_Content->setFailureHandler(&mdlAddressableManager::ResourceManagerExceptionHandler);
    DisplayLoadingScreen(QString(), LoadingLocaleStatusStr, StartupScene);
    // Must come before LoadSceneAsync below, since a device on the command line changes
    // StartupScene.
    ReadCommandLine();
    // OnLocalizationInitialized ends this wait. It also closes the loading panel, which
    // LoadSceneAsync then opens again for the scene itself.
    while (!_areLocalesInitialized) {
        co_await platform::nextFrame();
    }
    co_await LoadSceneAsync(StartupScene);
}

void mdlAddressableManager::ReadCommandLine() {
    if (m_Arguments == nullptr) {
        return;
    }
    const std::optional<DeviceSelection> device = DeviceFromCommandLine(m_Arguments->values);
    if (!device) {
        return;
    }
    if (auto* selection = mdlPneumoraManager::Instance()) {
        selection->setSelectedVentilatorId(static_cast<int>(device->id));
        selection->SetSelectedSoftwareVersion(device->version);
    }
    StartupScene = mdlAddressableScene::Simulator;
}

void mdlAddressableManager::DisplayLoadingScreen(const QString& title, const QString& status,
                                                 mdlAddressableScene sceneToLoad) {
    _loadingProgressEventManager->Publish(LoadingProgressEventType::UPDATE_TITLE,
                                          LoadingProgressTitleEventMessage::GetPooled(title));
    _loadingProgressEventManager->Publish(LoadingProgressEventType::UPDATE_STATUS,
                                          LoadingProgressStatusEventMessage::GetPooled(status));
    _loadingProgressEventManager->Publish(LoadingProgressEventType::UPDATE_IMAGE,
                                          LoadingProgressImageEventMessage::GetPooled(sceneToLoad));
    // The bar is reset before the panel opens, so the panel does not come up with the progress of
    // the previous load.
    PublishProgress(0.0F);
    _UIEventManager->Publish(UIEventType::OPEN_LOADING_PANEL);
}

void mdlAddressableManager::PublishProgress(float percent) {
    _loadingProgressEventManager->Publish(LoadingProgressEventType::UPDATE_PROGRESS,
                                          LoadingProgressPercentageEventMessage::GetPooled(percent));
}

// Ends in one of two ways: a failed download shows the popup and calls FinishLoad here, while a
// good one leaves m_Loading set and hands over to OnSceneActivated.
platform::Routine mdlAddressableManager::LoadSceneAsync(mdlAddressableScene sceneToLoad) {
    m_Loading = true;
    if (ResetCursorIcon) {
        // Qt keeps override cursors on a stack and each restore removes one, so the loop runs
        // until none is left.
        while (QGuiApplication::overrideCursor() != nullptr) {
            QGuiApplication::restoreOverrideCursor();
        }
    }
    Logger::Log(QStringLiteral("Start Load Async Scene"));
    // Recorded before the outcome is known: after a failure, the popup choice, retry and cancel
    // all work from the scene that was attempted.
    CurrentScene = sceneToLoad;
    Q_EMIT currentSceneChanged();

    // The old scene is gone before the new one is requested, so a failed download leaves no scene
    // held and cancel has to load the previous one again.
    if (_isSceneLoaded) {
        co_await UnloadHeldScene();
        Logger::Log(QStringLiteral("OK Unloaded"));
        _isSceneLoaded = false;
        m_Content->releaseUnused();
    }

    const mdlBootStrapScene found = ScenesWorkflow.Find(sceneToLoad);
    DisplayLoadingScreen(found.title, found.status, found.sceneName);
    // Asked for now, the scene compiles on the next frame, after the loading screen was drawn.
    Logger::Log(QStringLiteral("Starting Scene Download"));
    std::shared_ptr<platform::SceneLoad> load =
        m_Content->loadScene(found.nextScene, platform::SceneLoad::Activation::Later);
    co_await platform::nextFrame();
    while (!load->isDone()) {
        // The loader reports a fraction and the loading screen takes percent: 0.25 becomes 25.
        const float progress = static_cast<float>(load->progress() * 100.0);
        Logger::LogWarning(QStringLiteral("Total Byte %1 Downloaded %2 Progress %3")
                               .arg(load->totalBytes())
                               .arg(load->loadedBytes())
                               .arg(static_cast<int>(progress)));
        PublishProgress(progress);
        co_await platform::nextFrame();
    }
    if (!load->succeeded()) {
        Logger::LogWarning(QStringLiteral("Scene %1 failed to load...").arg(sceneName(sceneToLoad)));
        // The popup opens before FinishLoad because a queued request started there cancels it; the
        // other way round, it would open over the new load.
        ShowDownloadErrorPopup();
        FinishLoad();
        co_return;
    }
    Logger::Log(QStringLiteral("DownloadCompleted. Loading next scene"));
    // The tree is built on the next frame; the full bar is drawn with this one.
    PublishProgress(100.0F);
    load->activate();
    // The announcement runs where the scene was built, after its components were created and enabled
    // and before they start, so what they open in their start (the content loader's loading screen) is
    // not closed by the CLOSE_LOADING_PANEL below.
    QPointer<mdlAddressableManager> self(this);
    // The manager may be destroyed before activation comes, so the callback checks the guarded
    // pointer before using it.
    load->whenActivated([self, load](platform::ContentLoad&) {
        if (!self.isNull()) {
            self->OnSceneActivated(load);
        }
    });
}

// A scene without a root counts as a failed load, with the same popup and clean-up as a failed
// download. The handle and _previousScene change only on success.
void mdlAddressableManager::OnSceneActivated(const std::shared_ptr<platform::SceneLoad>& load) {
    if (load->root() == nullptr) {
        Logger::LogWarning(QStringLiteral("Scene %1 failed to load...").arg(sceneName(CurrentScene)));
        ShowDownloadErrorPopup();
        FinishLoad();
        return;
    }
    Logger::Log(load->address() + QStringLiteral(" Loaded"));
    _handle = load;
    _isSceneLoaded = true;
    // Only a scene that was really built becomes the one to go back to. If Showroom is up and
    // Simulator fails, this still says Showroom, and cancel loads that.
    _previousScene = CurrentScene;
    m_Scenes->setActiveScene(m_Scenes->sceneOf(load->root()));
    _addressableLoadingEventManager->Publish(AddressableLoadingEventType::SCENE_LOADED,
                                             LoadAddressableSceneEventMessage::GetPooled(CurrentScene));
    _UIEventManager->Publish(UIEventType::CLOSE_LOADING_PANEL);
    // Last on purpose: a scene requested by a receiver of SCENE_LOADED was queued, and its loading
    // panel must open after the close above.
    FinishLoad();
}

void mdlAddressableManager::FinishLoad() {
    // Cleared before RequestLoad, which would otherwise put the request straight back in the
    // queue. The slot is emptied as it is read, so a request runs once.
    m_Loading = false;
    if (m_Queued) {
        const mdlAddressableScene next = *std::exchange(m_Queued, std::nullopt);
        RequestLoad(next);
    }
}

void mdlAddressableManager::ShowDownloadErrorPopup() {
    const PopupType popup = offersRetryOnly(CurrentScene) ? PopupType::DOWNLOAD_ERROR_RETRY_ONLY
                                                          : PopupType::DOWNLOAD_ERROR_RETRY_CANCEL;
    // Any answer other than Ok is treated as cancel.
    m_DownloadError->Open(popup, [this](PopupRequest::Answer answer) {
        if (answer == PopupRequest::Answer::Ok) {
            OnClickRetry();
        } else {
            OnClickCancel();
        }
    });
}

void mdlAddressableManager::OnClickRetry() {
    m_DownloadError->Cancel();
    // Set here and not left to LoadSceneAsync, because the routine first waits a second, in which
    // a new request would otherwise start a second load.
    m_Loading = true;
    startRoutine(RetryLoadSceneAsync(CurrentScene));
}

void mdlAddressableManager::OnClickCancel() {
    m_DownloadError->Cancel();
    // For a retry-only scene, cancel loads the same scene again.
    mdlAddressableScene scene = offersRetryOnly(CurrentScene) ? CurrentScene : _previousScene;
    // With no scene loaded before, going back has nowhere to go: the showroom is the way in.
    if (scene == mdlAddressableScene::None) {
        scene = mdlAddressableScene::Showroom;
    }
    m_Loading = true;
    startRoutine(RetryLoadSceneAsync(scene));
}

platform::Routine mdlAddressableManager::RetryLoadSceneAsync(mdlAddressableScene sceneToLoad) {
    co_await platform::waitSeconds(1.0);
    // Also clears _isSceneLoaded when it unloads, so LoadSceneAsync does not try to unload a
    // handle that is already gone.
    co_await ReleaseScene();
    co_await LoadSceneAsync(sceneToLoad);
}

platform::Routine mdlAddressableManager::ReleaseScene() {
    if (!_handle) {
        co_return;
    }
    co_await UnloadHeldScene();
    Logger::Log(QStringLiteral("OK Unloaded"));
    _isSceneLoaded = false;
}

platform::Routine mdlAddressableManager::UnloadHeldScene() {
    // Shared with the loader's callback, which may come after this routine was stopped.
    auto unloaded = std::make_shared<bool>(false);
    // The handle is emptied as it is passed on, so ReleaseSceneAsync cannot unload the same scene
    // again if the manager is destroyed during the wait.
    m_Content->unloadScene(std::exchange(_handle, nullptr), [unloaded] { *unloaded = true; });
    while (!*unloaded) {
        co_await platform::nextFrame();
    }
}

// The form for destruction: it starts the unload and does not wait for it to end.
void mdlAddressableManager::ReleaseSceneAsync() {
    if (!_handle) {
        return;
    }
    m_Content->unloadScene(std::exchange(_handle, nullptr));
    Logger::Log(QStringLiteral("OK Unloaded"));
    _isSceneLoaded = false;
}

// Only moves the bar, turning a fraction such as 0.5 into 50; the panel is closed by
// OnLocalizationInitialized.
void mdlAddressableManager::UpdateProgressAndCloseLoadingPanel(LocalizationProgressEventMessage& message) {
    PublishProgress(message.Progress * 100.0F);
}

void mdlAddressableManager::OnLocalizationInitialized() {
    _UIEventManager->Publish(UIEventType::CLOSE_LOADING_PANEL);
    _areLocalesInitialized = true;
}

void mdlAddressableManager::LoadAddressableScene(LoadAddressableSceneEventMessage& message) {
    RequestLoad(message.Scene);
}

void mdlAddressableManager::RequestLoad(mdlAddressableScene scene) {
    if (m_Loading) {
        // One slot, and the last request wins: if Simulator and then Showroom are asked for during
        // a load, only Showroom follows.
        m_Queued = scene;
        return;
    }
    m_DownloadError->Cancel();
    startRoutine(LoadSceneAsync(scene));
}

} // namespace pneumora

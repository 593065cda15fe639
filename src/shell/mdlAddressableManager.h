#pragma once

#include "AddressableLoadingEventType.h"
#include "Component.h"
#include "EventManager.h"
#include "LoadingProgressEventType.h"
#include "LocalizeEventType.h"
#include "PopupRequest.h"
#include "UIEventType.h"
#include "mdlAddressableScene.h"
#include "mdlScenesWorkflow.h"

#include <QtQml/qqmlregistration.h>
#include <memory>
#include <optional>

namespace platform {
class ContentLoader;
class SceneLoad;
class SceneManager;
class ContentLoad;
struct ContentFailure;
} // namespace platform

namespace pneumora {

class LoadAddressableSceneEventMessage;
class LocalizationProgressEventMessage;
struct ApplicationArguments;

// The scene flow: shows one content scene at a time beside the persistent first scene. At start it
// covers the screen while the locales load, reads the device options of the command line, then loads the
// start scene. Every LOAD_SCENE unloads the scene held, loads the requested one with progress on the
// loading screen, makes it the active scene and announces it (SCENE_LOADED). A failed download offers
// retry, and for the simulator and trainer scenes also cancel, which goes back to the last scene that
// loaded completely (the showroom when none has).
//
// One load runs at a time: a request that comes while one runs (the next scene asked for from inside
// the SCENE_LOADED announcement, say) is kept, the latest one winning, and loaded when the running
// load ends.
class mdlAddressableManager : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(AddressableManager)
    Q_PROPERTY(bool persistAcrossSceneLoads MEMBER persistAcrossSceneLoads)
    Q_PROPERTY(QString scenesWorkflow MEMBER m_ScenesWorkflowAddress)
    Q_PROPERTY(pneumora::AddressableScenes::mdlAddressableScene startupScene MEMBER StartupScene)
    Q_PROPERTY(pneumora::AddressableScenes::mdlAddressableScene currentScene READ currentScene NOTIFY
                   currentSceneChanged)
    Q_PROPERTY(QString loadingLocaleStatusStr MEMBER LoadingLocaleStatusStr)
    Q_PROPERTY(bool resetCursorIcon MEMBER ResetCursorIcon)

public:
    using platform::Component::Component;
    ~mdlAddressableManager() override;

    bool persistAcrossSceneLoads = false;
    mdlScenesWorkflow ScenesWorkflow;
    mdlAddressableScene StartupScene = mdlAddressableScene::Simulator;
    mdlAddressableScene CurrentScene = mdlAddressableScene::None;
    QString LoadingLocaleStatusStr;
    bool ResetCursorIcon = true;

    mdlAddressableScene currentScene() const { return CurrentScene; }
    bool IsSceneLoaded() const { return _isSceneLoaded; }
    mdlAddressableScene PreviousScene() const { return _previousScene; }
    // A load (or the wait for the locales before the first one) is under way.
    bool IsLoading() const { return m_Loading; }

    void DisplayLoadingScreen(const QString& title, const QString& status, mdlAddressableScene sceneToLoad);
    // The content system's failure handler while this component lives: an address that names no content
    // is left to the flow's own status check and message; every other failure is a content warning.
    static void ResourceManagerExceptionHandler(const platform::ContentLoad& handle,
                                                const platform::ContentFailure& exception);
    void ShowDownloadErrorPopup();
    void OnClickCancel();
    void OnClickRetry();

Q_SIGNALS:
    void currentSceneChanged();

protected:
    void inject(platform::Injector& injector) override;
    void onCreated() override;
    void onEnabled() override;
    void onStarted() override;
    void onDisabled() override;
    void onDestroyed() override;

private:
    platform::Routine StartRoutine();
    platform::Routine LoadSceneAsync(mdlAddressableScene sceneToLoad);
    platform::Routine RetryLoadSceneAsync(mdlAddressableScene sceneToLoad);
    platform::Routine ReleaseScene();
    platform::Routine UnloadHeldScene();
    void ReleaseSceneAsync();
    void OnSceneActivated(const std::shared_ptr<platform::SceneLoad>& load);
    void FinishLoad();

    void UpdateProgressAndCloseLoadingPanel(LocalizationProgressEventMessage& message);
    void OnLocalizationInitialized();
    void LoadAddressableScene(LoadAddressableSceneEventMessage& message);
    void RequestLoad(mdlAddressableScene scene);
    void ReadCommandLine();
    void PublishProgress(float percent);

    QString m_ScenesWorkflowAddress;
    bool _areLocalesInitialized = false;
    bool _isSceneLoaded = false;
    std::shared_ptr<platform::SceneLoad> _handle;
    mdlAddressableScene _previousScene = mdlAddressableScene::None;
    bool m_Loading = false;
    std::optional<mdlAddressableScene> m_Queued;

    EventManager<AddressableLoadingEventType>* _addressableLoadingEventManager = nullptr;
    EventManager<UIEventType>* _UIEventManager = nullptr;
    EventManager<LoadingProgressEventType>* _loadingProgressEventManager = nullptr;
    EventManager<LocalizeEventType>* _localizeEventManager = nullptr;
    platform::ContentLoader* m_Content = nullptr;
    platform::SceneManager* m_Scenes = nullptr;
    const ApplicationArguments* m_Arguments = nullptr;
    std::unique_ptr<PopupRequest> m_DownloadError;
};

} // namespace pneumora

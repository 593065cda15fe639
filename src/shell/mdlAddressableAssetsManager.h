#pragma once

#include "AddressableLoadingEventType.h"
#include "Component.h"
#include "ContentAssetMessages.h"
#include "EventManager.h"
#include "LoadingProgressEventType.h"
#include "PopupRequest.h"
#include "UIEventType.h"
#include "VentilatorEventType.h"
#include "mdlAddressableAssets.h"
#include "mdlAddressableScene.h"

#include <QHash>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>
#include <memory>

class QQmlEngine;

namespace platform {
class AssetLoad;
class ContentLoader;
class SceneLoad;
class SceneManager;
} // namespace platform

namespace pneumora {

class LoadVentilatorLanguageEventMessage;

// The content loader of the simulator and trainer scenes. As the scene starts it loads, with progress
// on the loading screen, the environment, the definition data of the selected device and version, every
// scenario and then the device model, and announces them in the order SCENARIOS_LOADED,
// VENTILATOR_DATA_LOADED, ENVIRONMENT_LOADED. While the scene lives it hands out the ventilator-screen
// translation tables on request. A failure offers retry (everything released and loaded again) or
// cancel (back to the showroom); so does a device without a matching entry, which has no model to show.
// Leaving the scene releases all it loaded.
class mdlAddressableAssetsManager : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(AddressableAssetsManager)
    Q_PROPERTY(QString addressables MEMBER m_AddressablesAddress)
    Q_PROPERTY(int environmentId MEMBER environmentId)
    Q_PROPERTY(pneumora::AddressableScenes::mdlAddressableScene loadingType MEMBER loadingType)
    Q_PROPERTY(QString loadingTitleString MEMBER loadingTitleString)
    Q_PROPERTY(QString loadingStatusStrings MEMBER m_StatusStringsAddress)
    Q_PROPERTY(bool overrideVentilator MEMBER overrideVentilator)
    // Device and version by name ("Y7", "Two"), as data files name them.
    Q_PROPERTY(QString overrideVentilatorId READ overrideVentilatorIdName WRITE setOverrideVentilatorIdName)
    Q_PROPERTY(QString overrideVentilatorSoftwareVersion READ overrideVentilatorSoftwareVersionName WRITE
                   setOverrideVentilatorSoftwareVersionName)
    Q_PROPERTY(QString overrideVentilatorData MEMBER m_OverrideVentilatorDataAddress)
    Q_PROPERTY(QObject* overrideVentilatorObject MEMBER overrideVentilatorObject)

public:
    using platform::Component::Component;
    ~mdlAddressableAssetsManager() override;

    mdlAddressableAssets addressables;
    int environmentId = 0;
    mdlAddressableScene loadingType = mdlAddressableScene::Simulator;
    QString loadingTitleString;
    mdlAddressableAssetsLoadingStatusStrings loadingStatusStrings;
    bool overrideVentilator = false;
    mdlVentilatorId overrideVentilatorId = mdlVentilatorId::None;
    mdlVentilatorSoftwareVersion overrideVentilatorSoftwareVersion = mdlVentilatorSoftwareVersion::None;
    QPointer<QObject> overrideVentilatorObject;

    QString overrideVentilatorIdName() const;
    void setOverrideVentilatorIdName(const QString& name);
    QString overrideVentilatorSoftwareVersionName() const;
    void setOverrideVentilatorSoftwareVersionName(const QString& name);

    // The device model in the scene; none before it is placed.
    QObject* VentilatorObject() const { return _ventilatorObject; }

    void ShowDownloadErrorPopup();
    // Content of the local folder that cannot be used: the popup names the file and field, with Retry
    // and Cancel as a download failure has.
    void ShowContentErrorPopup(const QString& cause);
    // The popup for a failed load: a lost transfer asks to check the connection, anything else names
    // the file.
    void ShowLoadError(const platform::ContentLoad& load);
    void OnClickCancel();
    void OnClickRetry();

protected:
    void inject(platform::Injector& injector) override;
    void onCreated() override;
    void onEnabled() override;
    void onStarted() override;
    void onDisabled() override;
    void onDestroyed() override;

private:
    platform::Routine StartRoutine();
    platform::Routine LoadEnvironment(bool& failed);
    platform::Routine LoadVentilatorData(bool& failed);
    platform::Routine LoadScenarios(bool& failed);
    void PlaceVentilator();
    void AdoptOverrideVentilator(QObject* placeParent);
    void ReturnOverrideVentilator();
    // Announces the loaded content; false when a receiver refused it or threw, with the popup shown.
    bool AnnounceContent();
    void PlaceCamera();
    platform::Routine Retry();
    platform::Routine ReleaseScene();
    void ReleaseSceneAsync();
    void ReleaseAssets();
    void DestroyVentilator();

    void LoadLanguageData(LoadVentilatorLanguageEventMessage& message);
    void OnLanguageLoaded(const std::shared_ptr<platform::AssetLoad>& load, const QString& code);

    void PublishStatus(const QString& status);
    void PublishProgress(float percent);
    LoadedAsset AnnouncedVentilatorData() const;

    QString m_AddressablesAddress;
    QString m_StatusStringsAddress;
    QString m_OverrideVentilatorDataAddress;
    mdlVentilatorId _ventilatorId = mdlVentilatorId::None;
    mdlVentilatorSoftwareVersion _ventilatorSoftwareVersion = mdlVentilatorSoftwareVersion::None;
    std::shared_ptr<platform::AssetLoad> _ventilatorData;
    std::shared_ptr<platform::AssetLoad> m_OverrideVentilatorData;
    QPointer<QObject> _ventilatorObject;
    bool m_OwnsVentilatorObject = false;
    // Where the scene's own device was before it was placed in the environment.
    QPointer<QObject> m_OverrideVentilatorHome;
    QPointer<QObject> _mainCamera;
    std::shared_ptr<platform::SceneLoad> _environmentSceneHandle;
    QList<std::shared_ptr<platform::AssetLoad>> m_Scenarios;
    // By lower-case code: loads under way and done.
    QHash<QString, std::shared_ptr<platform::AssetLoad>> m_Languages;
    // Only the last request is answered: a slow load that ends after a later request keeps quiet.
    QString m_RequestedLanguage;

    EventManager<AddressableLoadingEventType>* _addressableLoadingEventManager = nullptr;
    EventManager<UIEventType>* _UIEventManager = nullptr;
    EventManager<LoadingProgressEventType>* _loadingProgressEventManager = nullptr;
    EventManager<VentilatorEventType>* _ventilatorEventManager = nullptr;
    platform::ContentLoader* m_Content = nullptr;
    platform::SceneManager* m_Scenes = nullptr;
    QQmlEngine* m_Engine = nullptr;
    std::unique_ptr<PopupRequest> m_DownloadError;
};

} // namespace pneumora

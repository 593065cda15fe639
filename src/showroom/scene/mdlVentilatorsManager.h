/*
 * Joins the showroom scene to the application's event managers through one QML element. The scene
 * can set the model parent, lights, camera controller and panel managers as properties, while the
 * event managers, settings and scene loader are private pointers that start null and must be
 * filled before they are used. Scene bindings enter through the invokable methods, and C++ code
 * calls the tooltip, view and UI event methods directly. The size of the model list reaches QML as
 * a count that a signal announces.
 */
#pragma once

#include "AddressableLoadingEventType.h"
#include "Component.h"
#include "EventManager.h"
#include "ShowroomNavigationEventType.h"
#include "UIEventType.h"
#include "VentilatorsManagerPresenter.h"

#include <QList>
#include <QMap>
#include <QPointer>
#include <QQmlListProperty>
#include <QVector3D>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace platform {
class SceneManager;
}

namespace pneumora {

struct WebServicesSettings;

// The pointer properties below name types that this header only forward-declares. Code generated
// by moc needs them complete, so these includes go into the moc output and spare the files that
// include this header.
Q_MOC_INCLUDE("LineupData.h")
Q_MOC_INCLUDE("mdlExploreCameraController.h")
Q_MOC_INCLUDE("mdlExploreRaycast.h")
Q_MOC_INCLUDE("ShowroomViewPanelManagers.h")

class DIManager;
class mdlExploreCameraController;
class mdlExploreRaycast;
class mdlVentilatorsSet;
class VentilatorItem;
class ShowroomCloseViewPanelManager;
class ShowroomExploreViewPanelManager;

// The showroom's line-up: places the device models when the showroom starts, keeps each model's
// tooltip anchors and explore-camera points, answers the camera with tooltips, view refreshes and the
// explore mode, keeps the views' navigation quiet while an overlay panel is open, and starts the
// simulator for the selected device (after a software-version choice where the device has two).
//
// Arguments named ventilatorId are line-up indexes, as the camera passes them.
class mdlVentilatorsManager : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(VentilatorsManager)
    Q_PROPERTY(pneumora::mdlVentilatorsSet* ventilatorsSet MEMBER VentilatorsSet)
    Q_PROPERTY(QQmlListProperty<QObject> spotLights READ spotLightList)
    Q_PROPERTY(QObject* ventilatorsParent MEMBER m_Parent)
    Q_PROPERTY(pneumora::mdlExploreCameraController* exploreCameraController MEMBER ExploreCameraController)
    Q_PROPERTY(pneumora::mdlExploreRaycast* exploreModeRaycast MEMBER ExploreModeRaycast)
    Q_PROPERTY(pneumora::ShowroomCloseViewPanelManager* showroomCloseViewPanelManager MEMBER
                   showroomCloseViewPanelManager)
    Q_PROPERTY(pneumora::ShowroomExploreViewPanelManager* showroomExploreViewPanelManager MEMBER
                   showroomExploreViewPanelManager)
    Q_PROPERTY(bool offlineMode MEMBER OfflineMode)
    Q_PROPERTY(int ventilatorCount READ ventilatorCount NOTIFY spawned)

public:
    enum class LoginTargetKind { Simulator = 0, Training = 1 };

    using platform::Component::Component;
    ~mdlVentilatorsManager() override;

    // A QPointer turns null when its object is destroyed, so test it before each use. The scene
    // can write these through MEMBER properties without a NOTIFY signal, so QML bindings don't
    // follow later changes.
    QPointer<ShowroomCloseViewPanelManager> showroomCloseViewPanelManager;
    QPointer<ShowroomExploreViewPanelManager> showroomExploreViewPanelManager;
    bool OfflineMode = false;
    // Unlike the QPointer members, this raw pointer isn't cleared when its object is destroyed.
    mdlVentilatorsSet* VentilatorsSet = nullptr;
    QVector3D ExploreCameraPosition;
    QList<QObject*> ventilators;
    QList<QObject*> spotLights;
    QPointer<mdlExploreCameraController> ExploreCameraController;
    QPointer<mdlExploreRaycast> ExploreModeRaycast;
    LoginTargetKind LoginTarget = LoginTargetKind::Simulator;
    bool tempKeepTrolley = true;

    // QML re-reads this only when spawned() is emitted, so a change to the list has to be followed
    // by that signal or bindings keep the old count.
    int ventilatorCount() const { return static_cast<int>(ventilators.size()); }

    // This group is neither invokable nor made of slots, so QML can't call it.
    void ShowLevel0Tooltip(int ventilatorId);
    void HideLevel0Tooltip();
    void ShowLevel2Tooltip();
    void HideLevel2Tooltip();
    void UpdateLevel2Tooltip();
    void CloseExploreModeBoard();
    void UpdateLevel2View();
    void UpdateLevel3View();
    QVector3D GetLevel3VentilatorPosition(int ventilatorId) const;
    void ResetActiveVentilatorRotation();
    bool HasExplore(int ventilatorId) const;
    bool HasSimulator(int ventilatorId) const;
    bool HasTraining(int ventilatorId) const;
    void OnEnableExploreMode();
    void OnDisableExploreMode();

    // For scene bindings.
    Q_INVOKABLE void ShowLoginUISimulator();
    Q_INVOKABLE void ShowLoginUITraining();
    Q_INVOKABLE void OnLoadScene();
    Q_INVOKABLE void OnChangeKeepTrolley();
    // The older spawning step: the models alone, without light probes, spotlights, info points or
    // tooltip anchors. Nothing calls it.
    Q_INVOKABLE void Spawm();

    // The UI events it answers.
    void OnShowPreferencesPanel();
    void OnHidePreferencesPanel();
    void OnShowSoftwareVersionPanel();
    void OnHideSoftwareVersionPanel();
    void OnShowLoginPanel();
    void OnHideLoginPanel();
    void OnClickSimulator();
    void OnClickTraining();
    void OnClickSoftwareVersionTwo();
    void OnClickSoftwareVersionThree();
    void OnClickSoftwareVersionStart();

Q_SIGNALS:
    void spawned();

protected:
    void inject(platform::Injector& injector) override;
    void onCreated() override;
    void onEnabled() override;
    void onDisabled() override;
    void onStarted() override;

private:
    // The position is a stored copy and outlives the target, whereas lookAt can become null and
    // needs a check.
    struct ExploreCameraSetting {
        QVector3D position;
        QPointer<QObject> lookAt;
    };

    void SpawnVentilatorsAndBoards();
    void SpawnOne(int index, QObject* parent);
    QObject* PlaceModel(int index, QObject* parent);
    QObject* VentilatorsParent() const;
    int SelectedIndex() const;
    void PublishNavigation(ShowroomNavigationEventType type);
    void LoadSimulatorScene();
    void LoadTrainingScene();
    // The list property works directly on the member, so lights declared in QML are appended to
    // spotLights without further code here.
    QQmlListProperty<QObject> spotLightList() { return {this, &spotLights}; }

    QList<VentilatorItem*> devicesInfo;
    // A destroyed anchor leaves a null entry and doesn't shorten the list: if entry 1 of three
    // goes, entry 2 stays at index 2.
    QList<QPointer<QObject>> _level0TooltipSpawnPoints;
    QList<QPointer<QObject>> _level2TooltipSpawnPoints;
    // Keyed by string and not by line-up index. For an unknown key, value() gives position (0, 0,
    // 0) and a null lookAt, while operator[] would also insert that entry.
    QMap<QString, ExploreCameraSetting> _cameraSettingLevelView3;
    bool _softwareSelectionActive = false;
    bool _exploreModeActive = false;
    QPointer<QObject> m_Parent;
    EventManager<AddressableLoadingEventType>* _addressableLoadingEventManager = nullptr;
    EventManager<UIEventType>* _UIEventManager = nullptr;
    EventManager<ShowroomNavigationEventType>* _navigationEventManager = nullptr;
    const WebServicesSettings* _webServices = nullptr;
    DIManager* _diManager = nullptr;
    platform::SceneManager* m_Scenes = nullptr;
    // Members are destroyed in reverse order, so being declared last means the presenter goes
    // first, while the members above still exist.
    std::unique_ptr<VentilatorsManagerPresenter> _presenter;
};

} // namespace pneumora

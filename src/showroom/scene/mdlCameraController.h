#pragma once

#include "Component.h"
#include "DeveloperFlyCamera.h"
#include "Event.h"
#include "EventManager.h"
#include "ShowroomNavigationEventType.h"
#include "UIEventType.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <QQmlListProperty>
#include <QQuaternion>
#include <QVector2D>
#include <QVector3D>
#include <QtQml/qqmlregistration.h>

namespace platform {
class FrameLoop;
class Input;
class SceneManager;
} // namespace platform

namespace pneumora {

Q_MOC_INCLUDE("mdlVentilatorsManager.h")
Q_MOC_INCLUDE("mdlExploreCameraController.h")

class mdlExploreCameraController;
class mdlVentilatorsManager;
class ShowroomNavigationTargetEventMessage;

namespace ViewLevels {
Q_NAMESPACE
QML_NAMED_ELEMENT(ViewLevel)
// The showroom's view levels: the whole line-up, one device near by, one device alone to explore.
enum class mdlViewLevel { ViewLevel0 = 0, ViewLevel1 = 1, ViewLevel2 = 2, ViewLevel3 = 3 };
Q_ENUM_NS(mdlViewLevel)
} // namespace ViewLevels
using mdlViewLevel = ViewLevels::mdlViewLevel;

// The showroom's camera: moves between the main view of the line-up, the close view of one device and
// its explore view, selects a device by click, double click (the nearest one) and steps, shows the name
// of the device under the pointer, and glides the camera's position, turn and field of view towards
// their targets after all other per-frame work. Then the explore camera (while explore mode is on)
// takes the pose, and `cameraMoved` tells billboards and tooltips that the camera is where it will be
// drawn.
class mdlCameraController : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(CameraController)
    Q_PROPERTY(pneumora::mdlVentilatorsManager* manager MEMBER manager)
    Q_PROPERTY(QObject* camera MEMBER _cam)
    Q_PROPERTY(QObject* view MEMBER m_View)
    Q_PROPERTY(pneumora::mdlExploreCameraController* exploreCamera MEMBER m_ExploreCamera)
    Q_PROPERTY(float cameraPanTime MEMBER CameraPanTime)
    // The developer's free camera (off in every scene): it moves the body node, turning the head node.
    Q_PROPERTY(bool debugCameraPosition MEMBER DebugCameraPosition)
    Q_PROPERTY(QObject* enviroment MEMBER Enviroment)
    Q_PROPERTY(QColor exploreCameraColor MEMBER exploreCameraColor)
    Q_PROPERTY(QColor mainCameraColor MEMBER mainCameraColor)
    Q_PROPERTY(pneumora::ViewLevels::mdlViewLevel activeViewLevel READ viewLevel NOTIFY viewLevelChanged)
    Q_PROPERTY(float fovLevel0 MEMBER fovLevel0)
    Q_PROPERTY(float fovLevel2 MEMBER fovLevel2)
    Q_PROPERTY(float fovLevel3 MEMBER fovLevel3)
    Q_PROPERTY(float cameraSmoothTimeLevel0 MEMBER CameraSmoothTimeLevel0)
    Q_PROPERTY(float cameraSmoothTimeLevel2 MEMBER CameraSmoothTimeLevel2)
    Q_PROPERTY(float cameraSmoothTimeLevel3 MEMBER CameraSmoothTimeLevel3)
    Q_PROPERTY(QQmlListProperty<QObject> cameraStartPosition READ startPositionList)
    Q_PROPERTY(int startPositionIndex MEMBER StartPositionIndex)
    Q_PROPERTY(QQmlListProperty<QObject> cameraPosition READ closePositionList)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectionChanged)
    Q_PROPERTY(bool changing READ changing NOTIFY arrivedChanged)

public:
    using platform::Component::Component;

    QPointer<mdlVentilatorsManager> manager;
    float CameraPanTime = 1.5F;
    bool DebugCameraPosition = false;
    // Body and head default to the camera when the scene sets neither.
    DeveloperFlyCamera FlyCamera;
    QPointer<QObject> Enviroment;
    // The explore view's solid background; the main and close views clear to mainCameraColor.
    QColor exploreCameraColor = QColor::fromRgbF(132.0F / 255.0F, 132.0F / 255.0F, 132.0F / 255.0F, 1.0F);
    QColor mainCameraColor = QColor::fromRgbF(49.0F / 255.0F, 77.0F / 255.0F, 121.0F / 255.0F, 1.0F);
    mdlViewLevel activeViewLevel = mdlViewLevel::ViewLevel0;
    float fovLevel0 = 60.0F;
    float fovLevel1 = 35.0F;
    float fovLevel2 = 15.0F;
    float fovLevel3 = 10.0F;
    float CameraSmoothTimeLevel0 = 0.2F;
    float CameraSmoothTimeLevel2 = 0.1F;
    float CameraSmoothTimeLevel3 = 0.1F;
    QList<QObject*> CameraStartPosition;
    int StartPositionIndex = 0;
    QList<QObject*> cameraPosition;

    // Read and written by the explore camera.
    float _camTargetFOV = 60.0F;
    bool _camIsChangingLevel = false;
    bool _camIsChangingVentilator = false;

    QObject* Camera() const { return _cam; }
    QObject* View() const { return m_View; }
    mdlViewLevel viewLevel() const { return activeViewLevel; }
    int selectedIndex() const { return _selected; }
    bool changing() const { return _camIsChangingLevel || _camIsChangingVentilator; }
    QVector3D TargetPosition() const { return _camTargetPosition; }
    float TargetFieldOfView() const { return _camTargetFOV; }

    // Raised after the late step has placed the camera for this frame.
    platform::Event<> cameraMoved;

    // Level changes and steps; the navigation events call them.
    void ShowCloseViewFromMainView();
    void ShowMainViewFromCloseView();
    void ShowMainViewFromExploreView();
    void ShowCloseViewFromExploreView();
    void ShowExploreView();
    void MovePrevFromMainView();
    void MoveNextFromMainView();
    void MovePrevFromCloseView();
    void MoveNextFromCloseView();
    void MovePrevFromExploreView();
    void MoveNextFromExploreView();
    void MoveToClicked(ShowroomNavigationTargetEventMessage& message);
    void MoveToNearest(ShowroomNavigationTargetEventMessage& message);
    void HoverLevel0(ShowroomNavigationTargetEventMessage& message);

    // For scene bindings.
    Q_INVOKABLE void FreezeCamera(bool frozen) { _camIsFrozen = frozen; }
    Q_INVOKABLE void UpdateTargetFOV(float fov) { _camTargetFOV = fov; }
    Q_INVOKABLE bool IsChangingLevel() const { return _camIsChangingLevel; }
    Q_INVOKABLE bool IsChangingVentilator() const { return _camIsChangingVentilator; }
    Q_INVOKABLE void OnNextCamera();

    float GetCameraSmoothTime() const;

Q_SIGNALS:
    void viewLevelChanged();
    void selectionChanged();
    void arrivedChanged();

protected:
    void inject(platform::Injector& injector) override;
    void onEnabled() override;
    void onDisabled() override;
    void onStarted() override;
    void onLateUpdate(double seconds) override;

private:
    void MoveLevel(mdlViewLevel level);
    void MovePrev();
    void MoveNext();
    void StepDevice(int direction);
    void SelectDevice(int index);
    void ShowCloseViewOfSelected();
    void SetExploreMode(bool on);
    void PublishUi(UIEventType type);
    bool IsPointerOverUi() const;
    // The device whose "Selector" the ray through the point hits: its index in the line-up and object.
    std::pair<int, QObject*> DeviceAt(QVector2D screenPosition) const;
    void Smooth(float deltaTime);
    platform::Routine CloseCoverAfterDelay();

    QQmlListProperty<QObject> startPositionList() { return {this, &CameraStartPosition}; }
    QQmlListProperty<QObject> closePositionList() { return {this, &cameraPosition}; }

    QPointer<QObject> _cam;
    QPointer<QObject> m_View;
    QPointer<mdlExploreCameraController> m_ExploreCamera;
    int _selectedCameraStart = 0;
    int _selected = -1;
    QVector3D _camTargetPosition;
    QQuaternion _camInitialRotation;
    QVector3D _camPosVelocity;
    float _camEulerXVelocity = 0.0F;
    float _camEulerYVelocity = 0.0F;
    float _camEulerZVelocity = 0.0F;
    float _camFovVelocity = 0.0F;
    float _camSmoothVelocity = 0.0F;
    float _camSmoothTime = 0.2F;
    float _camInitialSmoothTime = 0.2F;
    float _camTargetSmoothTime = 0.2F;
    bool _camIsFrozen = false;
    QPointer<QObject> _lastHoveredVentilator;
    bool isCameraPositioningOnStartScene = false;
    float timerCameraPositioning = 0.0F;
    bool m_WasChanging = false;

    EventManager<UIEventType>* _UIEventManager = nullptr;
    EventManager<ShowroomNavigationEventType>* _navigationEventManager = nullptr;
    platform::Input* m_Input = nullptr;
    platform::SceneManager* m_Scenes = nullptr;
    platform::FrameLoop* m_Loop = nullptr;
};

} // namespace pneumora

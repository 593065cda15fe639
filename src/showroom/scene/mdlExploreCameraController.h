#pragma once

#include "Component.h"
#include "EventManager.h"
#include "ShowroomNavigationEventType.h"

#include <QPointer>
#include <QVector2D>
#include <QVector3D>
#include <QtQml/qqmlregistration.h>

namespace pneumora {

Q_MOC_INCLUDE("mdlCameraController.h")

class mdlCameraController;
class ShowroomNavigationDragEventMessage;
class ShowroomNavigationGestureEventMessage;
class ShowroomNavigationZoomEventMessage;

// The explore view's camera: a drag turns the device's pivot about the vertical (or, in orbit form, the
// camera around the look-at target) and tilts the camera within its pitch bounds, with a velocity that
// falls to zero in half a second after the last drag step; the wheel or a pinch sets the showroom
// camera's target field of view. It starts turning only once the showroom camera has arrived, and it
// runs inside the showroom camera's late step, after its smoothing, since it overwrites the pose.
class mdlExploreCameraController : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(ExploreCameraController)
    Q_PROPERTY(pneumora::mdlCameraController* cameraController MEMBER CameraController)
    Q_PROPERTY(float fovMin MEMBER FovMin)
    Q_PROPERTY(float fovMax MEMBER FovMax)
    Q_PROPERTY(QVector2D sensitivityMove MEMBER SensitivityMove)
    Q_PROPERTY(float sensitivityZoomTouch MEMBER SensitivityZoomTouch)
    Q_PROPERTY(float angleXMin MEMBER AngleXMin)
    Q_PROPERTY(float angleXMax MEMBER AngleXMax)
    Q_PROPERTY(bool invertXAxis MEMBER InvertXAxis)
    Q_PROPERTY(bool invertYAxis MEMBER InvertYAxis)
    Q_PROPERTY(float smoothRotateTime MEMBER SmoothRotateTime)
    Q_PROPERTY(bool orbitMode MEMBER OrbitMode)
    Q_PROPERTY(bool isDragging READ IsDragging NOTIFY draggingChanged)

public:
    using platform::Component::Component;

    QPointer<QObject> LookAtTarget;
    QPointer<QObject> Pivot;
    QPointer<mdlCameraController> CameraController;
    float FovMin = 5.0F;
    float FovMax = 60.0F;
    QVector2D SensitivityMove{0.01F, 0.01F};
    float SensitivityZoomTouch = 0.25F;
    float AngleXMin = -45.0F;
    float AngleXMax = 45.0F;
    bool InvertXAxis = false;
    bool InvertYAxis = false;
    float SmoothRotateTime = 0.5F;
    bool OrbitMode = false;

    bool IsDragging() const { return _isDragging; }
    void Initialize(const QVector3D& cameraPosition, QObject* lookAt, QObject* pivot);
    void Release() { _camStabilized = false; }

    void OnZoom(ShowroomNavigationZoomEventMessage& message);
    void OnGesture(ShowroomNavigationGestureEventMessage& message);
    void OnBeginDrag();
    void OnDrag(ShowroomNavigationDragEventMessage& message);
    void OnEndDrag();

    // The late step, called by the showroom camera after its smoothing.
    void LateStep(double frameTime);

    // Whole turns removed towards zero, then clamped. A pitch read from the scene is wrapped into
    // -180..180 first (see LateStep), so a camera looking 10 degrees up is not taken as 350.
    static float ClampAngle(float angle, float min, float max);

    float PitchDegrees() const { return _camEulerAngleX; }
    float PivotYawDegrees() const { return _pivotEulerAngleY; }
    bool IsStabilized() const { return _camStabilized; }

Q_SIGNALS:
    void draggingChanged();
    void mouseDragged();

protected:
    void inject(platform::Injector& injector) override;
    void onEnabled() override;
    void onDisabled() override;
    void onStarted() override { _camStabilized = false; }

private:
    void SmoothRotate(double frameTime);
    void Stabilize();

    float _camEulerAngleX = 0.0F;
    float _camEulerAngleY = 0.0F;
    float _pivotEulerAngleY = 0.0F;
    QVector2D _dragVelocity;
    bool _isDragging = false;
    bool _isRotating = false;
    double _timeStartedRotate = 0.0;
    QVector2D _initialDragVelocity;
    QVector2D _targetDragVelocity;
    float _camDistance = 0.0F;
    bool _camStabilized = false;
    QVector3D _camInitialPosition;
    int _lastFingerCount = 0;
    EventManager<ShowroomNavigationEventType>* _navigationEventManager = nullptr;
    platform::FrameLoop* m_Loop = nullptr;
};

} // namespace pneumora

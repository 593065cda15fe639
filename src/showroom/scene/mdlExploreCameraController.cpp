/*
 * Turns navigation events into a camera pose and a zoom target. While the component is enabled,
 * drag events add to one shared velocity; LateStep later spends it on the stored angles and writes
 * the pose, so no handler moves the camera itself. Initialize supplies the start position, the
 * target and the pivot, and without a target LateStep returns at once. Stabilize reads the angles
 * from the scene once, and from then on the pose is built from the stored angles.
 */
#include "mdlExploreCameraController.h"

#include "FrameLoop.h"
#include "Injector.h"
#include "ShowroomNavigationMessages.h"
#include "ShowroomSpace.h"
#include "mdlCameraController.h"

#include <QQuaternion>
#include <algorithm>
#include <cmath>

namespace pneumora {

namespace {

// The pitch is kept as the drag sees it, positive looking down on the target; Qt's pitch is positive
// looking up, so the two differ in sign here and nowhere else.
QQuaternion OrbitRotation(float pitchDown, float yaw) {
    return QQuaternion::fromEulerAngles(-pitchDown, yaw, 0.0F);
}

} // namespace

void mdlExploreCameraController::inject(platform::Injector& injector) {
    _navigationEventManager = &injector.get<EventManager<ShowroomNavigationEventType>>();
    // May be null: OnDrag then assumes a frame of 1/60 s and a start time of 0.
    m_Loop = injector.find<platform::FrameLoop>();
}

void mdlExploreCameraController::onEnabled() {
    auto* bus = _navigationEventManager;
    bus->Subscribe(ShowroomNavigationEventType::NAVIGATE_EXPLORE_VIEW_ZOOM, this,
                   &mdlExploreCameraController::OnZoom);
    bus->Subscribe(ShowroomNavigationEventType::NAVIGATE_EXPLORE_VIEW_GESTURE, this,
                   &mdlExploreCameraController::OnGesture);
    bus->Subscribe(ShowroomNavigationEventType::NAVIGATE_EXPLORE_VIEW_BEGIN_DRAG, this,
                   &mdlExploreCameraController::OnBeginDrag);
    bus->Subscribe(ShowroomNavigationEventType::NAVIGATE_EXPLORE_VIEW_DRAG, this,
                   &mdlExploreCameraController::OnDrag);
    bus->Subscribe(ShowroomNavigationEventType::NAVIGATE_EXPLORE_VIEW_END_DRAG, this,
                   &mdlExploreCameraController::OnEndDrag);
}

void mdlExploreCameraController::onDisabled() {
    auto* bus = _navigationEventManager;
    bus->Unsubscribe(ShowroomNavigationEventType::NAVIGATE_EXPLORE_VIEW_ZOOM, this,
                     &mdlExploreCameraController::OnZoom);
    bus->Unsubscribe(ShowroomNavigationEventType::NAVIGATE_EXPLORE_VIEW_GESTURE, this,
                     &mdlExploreCameraController::OnGesture);
    bus->Unsubscribe(ShowroomNavigationEventType::NAVIGATE_EXPLORE_VIEW_BEGIN_DRAG, this,
                     &mdlExploreCameraController::OnBeginDrag);
    bus->Unsubscribe(ShowroomNavigationEventType::NAVIGATE_EXPLORE_VIEW_DRAG, this,
                     &mdlExploreCameraController::OnDrag);
    bus->Unsubscribe(ShowroomNavigationEventType::NAVIGATE_EXPLORE_VIEW_END_DRAG, this,
                     &mdlExploreCameraController::OnEndDrag);
    // No end of a drag can arrive once unsubscribed, so the flag is cleared here; left set, it
    // would keep info points from hovering.
    if (_isDragging) {
        _isDragging = false;
        Q_EMIT draggingChanged();
    }
}

void mdlExploreCameraController::Initialize(const QVector3D& cameraPosition, QObject* lookAt,
                                            QObject* pivot) {
    _camInitialPosition = cameraPosition;
    // Makes LateStep measure the angles and the distance anew.
    _camStabilized = false;
    _isRotating = false;
    LookAtTarget = lookAt;
    Pivot = pivot;
    // LateStep adds the velocity even when no rotation is running, so a leftover one would keep
    // turning the new view.
    _dragVelocity = QVector2D();
}

void mdlExploreCameraController::OnZoom(ShowroomNavigationZoomEventMessage& message) {
    if (message.Delta == 0.0F || CameraController == nullptr) {
        return;
    }
    // Starts from the camera's present field of view, not from the earlier target. With the
    // defaults, a delta of 0.1 at 60 degrees gives 57.5, and a delta of -0.1 gives 62.5, which is
    // held at 60.
    const float fov =
        showroom::FieldOfViewOf(CameraController->Camera()) + message.Delta * SensitivityZoomTouch * -100.0F;
    CameraController->_camTargetFOV = std::clamp(fov, FovMin, FovMax);
}

void mdlExploreCameraController::OnGesture(ShowroomNavigationGestureEventMessage& message) {
    _lastFingerCount = message.FingersCount;
}

void mdlExploreCameraController::OnBeginDrag() {
    _isDragging = true;
    Q_EMIT draggingChanged();
}

void mdlExploreCameraController::OnEndDrag() {
    _isDragging = false;
    Q_EMIT draggingChanged();
}

void mdlExploreCameraController::OnDrag(ShowroomNavigationDragEventMessage& message) {
    if (_lastFingerCount > 1) {
        return;
    }
    const double frame = m_Loop != nullptr ? m_Loop->frameSeconds() : 1.0 / 60.0;
    // Steps add to whatever velocity is left. At 1/60 s per frame the factor is 0.5, so a delta of
    // 10 adds 0.05 degrees per late step at the default sensitivity.
    _dragVelocity += message.Delta * static_cast<float>(frame * 30.0) * SensitivityMove;
    _isRotating = true;
    _timeStartedRotate = m_Loop != nullptr ? m_Loop->time() : 0.0;
    _initialDragVelocity = _dragVelocity;
    _targetDragVelocity = QVector2D();
    Q_EMIT mouseDragged();
}

// frameTime must be on the same clock as the frame loop's time. With the default duration, a
// velocity of 2 is 1 after 0.25 s and 0 after 0.5 s.
void mdlExploreCameraController::SmoothRotate(double frameTime) {
    const double t = (frameTime - _timeStartedRotate) / SmoothRotateTime;
    const auto f = static_cast<float>(std::clamp(t, 0.0, 1.0));
    _dragVelocity = _initialDragVelocity + (_targetDragVelocity - _initialDragVelocity) * f;
    if (t >= 1.0) {
        _isRotating = false;
    }
}

float mdlExploreCameraController::ClampAngle(float angle, float min, float max) {
    if (angle < 0.0F || angle > 360.0F) {
        angle -= std::trunc(angle / 360.0F) * 360.0F;
    }
    return std::clamp(angle, min, max);
}

// Needs a camera and a target, which LateStep has checked. The camera is aimed first, so that the
// angles read are those of a camera facing the target; the distance comes from the position given
// to Initialize, not from where the camera stands.
void mdlExploreCameraController::Stabilize() {
    QObject* camera = CameraController->Camera();
    const QVector3D target = showroom::PositionOf(LookAtTarget);
    showroom::LookAt(camera, target);
    const QVector3D euler = showroom::RotationOf(camera).toEulerAngles();
    _camEulerAngleX = -showroom::NormalizeAngle(euler.x());
    _camEulerAngleY = showroom::NormalizeAngle(euler.y());
    _camDistance = (target - _camInitialPosition).length();
    _pivotEulerAngleY = Pivot != nullptr ? showroom::RotationOf(Pivot).toEulerAngles().y() : 0.0F;
    _camStabilized = true;
}

void mdlExploreCameraController::LateStep(double frameTime) {
    if (CameraController == nullptr || CameraController->Camera() == nullptr || LookAtTarget == nullptr) {
        return;
    }
    QObject* camera = CameraController->Camera();
    // Measuring waits until the camera has finished changing level or ventilator; until then only
    // the look-at at the end runs.
    if (!_camStabilized && !CameraController->_camIsChangingLevel &&
        !CameraController->_camIsChangingVentilator) {
        Stabilize();
    }
    const QVector3D target = showroom::PositionOf(LookAtTarget);
    if (_camStabilized) {
        if (_isRotating) {
            SmoothRotate(frameTime);
        }
        if (OrbitMode) {
            _camEulerAngleY += InvertYAxis ? _dragVelocity.x() : -_dragVelocity.x();
        } else {
            _pivotEulerAngleY += InvertYAxis ? -_dragVelocity.x() : _dragVelocity.x();
        }
        _camEulerAngleX = ClampAngle(_camEulerAngleX + (InvertXAxis ? -_dragVelocity.y() : _dragVelocity.y()),
                                     AngleXMin, AngleXMax);
        // With pitch 30, yaw 0 and distance 2 the offset is about (0, 1, 1.73): above the target
        // and in front of it.
        const QVector3D offset =
            OrbitRotation(_camEulerAngleX, _camEulerAngleY).rotatedVector(QVector3D(0, 0, _camDistance));
        showroom::SetScenePosition(camera, target + offset);
        if (!OrbitMode && Pivot != nullptr) {
            // Replaces the pivot's whole rotation, so a tilt about another axis is not kept.
            showroom::SetSceneRotation(Pivot,
                                       QQuaternion::fromAxisAndAngle(QVector3D(0, 1, 0), _pivotEulerAngleY));
        }
    }
    showroom::LookAt(camera, target);
}

} // namespace pneumora

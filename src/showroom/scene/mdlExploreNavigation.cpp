/*
 * Keeps its own pitch, yaw and target field of view, and writes them to the camera in the late
 * update. Drag and Zoom only store values, so their effect shows at the next late update that has
 * both a camera and a target.
 */
#include "mdlExploreNavigation.h"

#include "FrameLoop.h"
#include "Injector.h"
#include "ShowroomSpace.h"
#include "mdlExploreCameraController.h"

#include <QQuaternion>
#include <algorithm>

namespace pneumora {

void mdlExploreNavigation::inject(platform::Injector& injector) {
    m_Loop = injector.find<platform::FrameLoop>();
}

double mdlExploreNavigation::Now() const {
    return m_Loop != nullptr ? m_Loop->time() : 0.0;
}

void mdlExploreNavigation::Drag(QVector2D delta) {
    // Adds to the velocity left by the last late update and restarts the fall from the sum, so
    // quick drags build up speed.
    m_Velocity += delta * SensitivityMove;
    m_InitialVelocity = m_Velocity;
    m_DragTime = Now();
}

void mdlExploreNavigation::Zoom(float delta) {
    if (delta == 0.0F || Camera == nullptr) {
        return;
    }
    // At 60 degrees a delta of 0.1 gives a target of 57.5 with the default sensitivity.
    m_TargetFov =
        std::clamp(showroom::FieldOfViewOf(Camera) - delta * SensitivityZoom * 100.0F, FovMin, FovMax);
}

void mdlExploreNavigation::onLateUpdate(double seconds) {
    if (Camera == nullptr || Target == nullptr) {
        return;
    }
    // The drag's velocity falls linearly to zero within the smoothing time.
    const double fall = SmoothTime > 0.0F ? (Now() - m_DragTime) / SmoothTime : 1.0;
    // Computed from the starting velocity each time, so the frame rate does not bend the fall: 2
    // becomes 1.5 after 0.125 s of 0.5 s.
    m_Velocity = m_InitialVelocity * static_cast<float>(1.0 - std::clamp(fall, 0.0, 1.0));
    m_Yaw -= m_Velocity.x();
    m_Pitch = mdlExploreCameraController::ClampAngle(m_Pitch + m_Velocity.y(), AngleXMin, AngleXMax);
    const QVector3D target = showroom::PositionOf(Target);
    // A positive pitch looks down on the target.
    const QQuaternion turn = QQuaternion::fromEulerAngles(-m_Pitch, m_Yaw, 0.0F);
    showroom::SetScenePosition(Camera, target + turn.rotatedVector(QVector3D(0, 0, Distance)));
    showroom::LookAt(Camera, target);
    const float fov = showroom::FieldOfViewOf(Camera);
    showroom::SetFieldOfView(Camera, showroom::SmoothDamp(fov, m_TargetFov, m_FovVelocity, SmoothTime,
                                                          static_cast<float>(seconds)));
}

} // namespace pneumora

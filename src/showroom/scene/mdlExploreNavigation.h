#pragma once

#include "Component.h"

#include <QPointer>
#include <QVector2D>
#include <QtQml/qqmlregistration.h>

namespace platform {
class FrameLoop;
}

namespace pneumora {

// The explore view's earlier navigation, before the explore camera took its place: `Drag` orbits the
// camera round the target with a velocity that falls to zero in `smoothTime`, within the pitch bounds,
// and `Zoom` narrows or widens the field of view within its bounds, which the camera then follows
// smoothly. No scene holds it.
class mdlExploreNavigation : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(ExploreNavigation)
    Q_PROPERTY(QObject* camera MEMBER Camera)
    Q_PROPERTY(QObject* target MEMBER Target)
    Q_PROPERTY(float distance MEMBER Distance)
    Q_PROPERTY(float fovMin MEMBER FovMin)
    Q_PROPERTY(float fovMax MEMBER FovMax)
    Q_PROPERTY(float angleXMin MEMBER AngleXMin)
    Q_PROPERTY(float angleXMax MEMBER AngleXMax)
    Q_PROPERTY(float smoothTime MEMBER SmoothTime)
    Q_PROPERTY(QVector2D sensitivityMove MEMBER SensitivityMove)
    Q_PROPERTY(float sensitivityZoom MEMBER SensitivityZoom)

public:
    using platform::Component::Component;

    QPointer<QObject> Camera;
    QPointer<QObject> Target;
    float Distance = 3.0F;
    float FovMin = 5.0F;
    float FovMax = 60.0F;
    float AngleXMin = -45.0F;
    float AngleXMax = 45.0F;
    float SmoothTime = 0.5F;
    QVector2D SensitivityMove{0.01F, 0.01F};
    float SensitivityZoom = 0.25F;

    Q_INVOKABLE void Drag(QVector2D delta);
    Q_INVOKABLE void Zoom(float delta);

    float Pitch() const { return m_Pitch; }
    float Yaw() const { return m_Yaw; }
    float TargetFieldOfView() const { return m_TargetFov; }

protected:
    void inject(platform::Injector& injector) override;
    void onLateUpdate(double seconds) override;

private:
    double Now() const;

    float m_Pitch = 0.0F;
    float m_Yaw = 0.0F;
    float m_TargetFov = 60.0F;
    float m_FovVelocity = 0.0F;
    QVector2D m_Velocity;
    QVector2D m_InitialVelocity;
    double m_DragTime = 0.0;
    platform::FrameLoop* m_Loop = nullptr;
};

} // namespace pneumora

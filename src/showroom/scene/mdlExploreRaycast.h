#pragma once

#include "Component.h"

#include <QHash>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace platform {
class Input;
class SceneManager;
} // namespace platform

namespace pneumora {

Q_MOC_INCLUDE("mdlCameraController.h")

class mdlBoxCollider;
class mdlCameraController;
class mdlInfoPoint;

// Picks info points in the explore view: the ray from the camera through the pointer highlights the
// point it meets, a press and a release on the same point open or close its tooltip, and a press that
// ends elsewhere returns the point to where it was. The pointer over the explore view's buttons and
// tooltips picks nothing.
class mdlExploreRaycast : public platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(ExploreRaycast)
    Q_PROPERTY(int rayLength MEMBER rayLength)
    Q_PROPERTY(int layerMaskInteract MEMBER layerMaskInteract)
    Q_PROPERTY(int layerMaskExclude MEMBER layerMaskExclude)
    Q_PROPERTY(QString colliderTag MEMBER colliderTag)
    Q_PROPERTY(pneumora::mdlCameraController* cameraController MEMBER m_CameraController)

public:
    using platform::Component::Component;

    int rayLength = 5;
    int layerMaskInteract = ~0;
    // Its value is one more layer the ray hits, not one it leaves out.
    int layerMaskExclude = 0;
    QString colliderTag;
    QPointer<mdlInfoPoint> raycastedObj;
    QPointer<mdlInfoPoint> buttonDownRaycastedObj;
    QPointer<mdlInfoPoint> previousFrameRaycastedObj;

    // Registers the collider for the point; a collider registered already keeps its first point.
    void AddInfoPointCollider(mdlInfoPoint* infoPoint, mdlBoxCollider* collider);
    int RegisteredCount() const { return static_cast<int>(colliderToInfoPoint.size()); }

protected:
    void inject(platform::Injector& injector) override;
    void onUpdate(double seconds) override;

private:
    void OnHit(mdlInfoPoint* point, bool wentDown, bool wentUp);
    void OnMiss(bool wentUp);

    QHash<mdlBoxCollider*, QPointer<mdlInfoPoint>> colliderToInfoPoint;
    QPointer<mdlCameraController> m_CameraController;
    platform::Input* m_Input = nullptr;
    platform::SceneManager* m_Scenes = nullptr;
};

} // namespace pneumora

/*
 * Runs the camera flights as three tweens started together, for position, rotation and field of
 * view. A request reaches OnAnimateToVentilator through the event bus or directly, TargetPose
 * works out the goal, and FlyTo replaces whatever tweens were there. onUpdate then writes their
 * values to the selected camera frame by frame. The position tween alone decides whether the
 * camera counts as flying, and its completion switches the culling mask. Injection has to come
 * before enabling, since the subscription uses the injected bus unchecked.
 */
#include "mdlCameraManager.h"

#include "Injector.h"
#include "NodeAccess.h"
#include "PositionMarkers.h"
#include "SceneManager.h"
#include "SceneTree.h"
#include "mdlCameraTarget.h"

#include <QQuickItem>
#include <cmath>

namespace pneumora {

namespace {

// Climbs the scene tree to the nearest view above the camera; nullptr when the camera hangs under
// none.
QQuickItem* viewOf(const QObject* camera) {
    for (QObject* parent = platform::SceneTree::parentOf(camera); parent != nullptr;
         parent = platform::SceneTree::parentOf(parent)) {
        if (room::isView(parent)) {
            return qobject_cast<QQuickItem*>(parent);
        }
    }
    return nullptr;
}

} // namespace

mdlCameraManager::mdlCameraManager(QObject* parent)
    : platform::Component(parent) {}

mdlCameraManager::~mdlCameraManager() = default;

QObject* mdlCameraManager::selectedCamera() const {
    return SelectedCamera;
}

void mdlCameraManager::setSelectedCamera(QObject* camera) {
    // Anything that is not a 3D node counts as no camera, so passing one clears the selection.
    QObject* node = room::isNode(camera) ? camera : nullptr;
    if (node == SelectedCamera) {
        return;
    }
    // The tweens start from the old camera's pose; left running, they would drive the new camera
    // along that path.
    StopTweens();
    SelectedCamera = node;
    Q_EMIT selectedCameraChanged();
}

void mdlCameraManager::inject(platform::Injector& injector) {
    _cameraEventManager = &injector.get<EventManager<CameraEventType>>();
    m_Scenes = &injector.get<platform::SceneManager>();
}

void mdlCameraManager::onCreated() {
    SetCullingMask(MainMask);
}

void mdlCameraManager::onEnabled() {
    _cameraEventManager->Subscribe(CameraEventType::ANIMATE_TO_VENTILATOR, this,
                                   &mdlCameraManager::OnAnimateToVentilatorEvent);
}

void mdlCameraManager::onDisabled() {
    _cameraEventManager->Unsubscribe(CameraEventType::ANIMATE_TO_VENTILATOR, this,
                                     &mdlCameraManager::OnAnimateToVentilatorEvent);
}

// The caller must have checked that a camera is selected, as it is read here without a test.
room::FramingView mdlCameraManager::CurrentView() const {
    room::FramingView view;
    view.fieldOfViewDegrees = SelectedCamera->property("fieldOfView").toFloat();
    view.clipNear = SelectedCamera->property("clipNear").toFloat();
    view.screenFieldOfViewDegrees = static_cast<float>(UIFOV);
    // Without a view, or while its height is still zero, the aspect keeps the default of
    // FramingView, which also avoids a division by zero.
    if (const QQuickItem* viewport = viewOf(SelectedCamera); viewport != nullptr && viewport->height() > 0) {
        view.aspect = static_cast<float>(viewport->width() / viewport->height());
    }
    return view;
}

// The box is used only when the target asks for it and it is a Model; otherwise the target's own
// scene object gives the pose. With neither there is no goal, and the caller starts no flight.
std::optional<room::CameraPose> mdlCameraManager::TargetPose(const mdlCameraTarget& target) const {
    const QObject* box = target.CanvadBoxMeshRenderer.data();
    if (target.PositionUsingBounds && box != nullptr && box->inherits("QQuick3DModel")) {
        const room::Box bounds = room::sceneBoxOf(box);
        return room::framedPose(bounds.centre, bounds.size, room::rotationOf(box, "sceneRotation"),
                                room::vectorOf(box, "forward"), CurrentView());
    }
    if (const QObject* marker = target.sceneObject(); room::isNode(marker)) {
        return room::CameraPose{room::vectorOf(marker, "scenePosition"),
                                room::rotationOf(marker, "sceneRotation")};
    }
    return std::nullopt;
}

void mdlCameraManager::RequestAnimateToVentilator() {
    // Before injection there is no bus yet, and the request is dropped.
    if (_cameraEventManager != nullptr) {
        _cameraEventManager->Publish(CameraEventType::ANIMATE_TO_VENTILATOR);
    }
}

void mdlCameraManager::OnAnimateToVentilator() {
    // The flag is up only while a flight is being set up, so it stops a nested call, for example
    // from a flyingChanged handler. A request during the flight itself gets through and starts a
    // new one.
    if (IsPositioningCamera || SelectedCamera.isNull()) {
        return;
    }
    auto* target = m_Scenes->find<mdlCameraTarget>();
    if (target == nullptr) {
        return;
    }
    IsPositioningCamera = true;
    const std::optional<room::CameraPose> goal = TargetPose(*target);
    if (goal) {
        FlyTo(*goal, QEasingCurve::OutSine, QEasingCurve::InExpo, MainFOV, UIFOV, QEasingCurve::InQuad);
        // This must follow FlyTo, which creates the move tween anew; a callback set earlier would
        // go with the old tween.
        m_Move->whenDone([this] { OnAnimateToVentilatorComplete(); });
    }
    IsPositioningCamera = false;
}

void mdlCameraManager::OnAnimateToHome() {
    auto* home = m_Scenes->find<mdlCameraPosition>();
    const QObject* marker = home != nullptr ? home->sceneObject() : nullptr;
    if (SelectedCamera.isNull() || !room::isNode(marker)) {
        return;
    }
    // Replacing the tweens also discards an outward move with its completion, so a flight broken
    // off halfway cannot turn the mask to UIMask later.
    FlyTo({room::vectorOf(marker, "scenePosition"), room::rotationOf(marker, "sceneRotation")},
          QEasingCurve::InSine, QEasingCurve::OutQuad, UIFOV, MainFOV, QEasingCurve::OutQuad);
    SetCullingMask(MainMask);
}

void mdlCameraManager::OnAnimateToVentilatorComplete() {
    SetCullingMask(UIMask);
}

void mdlCameraManager::OnFieldOfViewValueChange(double value) {
    if (!SelectedCamera.isNull()) {
        // The camera gets whole degrees: a tween value of 23.82513 is written as 24.
        SelectedCamera->setProperty("fieldOfView", std::round(value));
    }
}

void mdlCameraManager::StopTweens() {
    // Read before the resets, as isFlying looks at the move tween. The camera stays at the pose
    // last written; it does not jump to the goal.
    const bool wasFlying = isFlying();
    m_Move.reset();
    m_Turn.reset();
    m_FieldOfView.reset();
    if (wasFlying) {
        Q_EMIT flyingChanged();
    }
}

void mdlCameraManager::FlyTo(const room::CameraPose& goal, QEasingCurve::Type moveEasing,
                             QEasingCurve::Type turnEasing, double fromFov, double toFov,
                             QEasingCurve::Type fovEasing) {
    StopTweens();
    // The goal is in scene space; the camera moves in its parent's.
    QVector3D position = goal.position;
    QQuaternion rotation = goal.rotation;
    // Under a parent node the goal is converted to local space. Since scene rotation is parent
    // times local, the parent's inverse goes on the left: with parent and goal both turned 90
    // degrees about Y, the local rotation is the identity. A camera directly under the view takes
    // the scene pose unchanged.
    if (QObject* parent = platform::SceneTree::parentOf(SelectedCamera); room::isNode(parent)) {
        position = room::mapFromScene(parent, goal.position);
        rotation = room::rotationOf(parent, "sceneRotation").inverted() * goal.rotation;
    }
    m_Move.emplace(room::vectorOf(SelectedCamera, "position"), position, AnimateTime, moveEasing,
                   room::mixPositions);
    m_Turn.emplace(room::rotationOf(SelectedCamera, "rotation"), rotation, AnimateTime, turnEasing,
                   room::mixRotations);
    m_FieldOfView.emplace(static_cast<float>(fromFov), static_cast<float>(toFov), AnimateTime, fovEasing,
                          room::mixNumbers);
    // When a flight replaces a running one, listeners get two signals: StopTweens reports false
    // first, then this reports true.
    Q_EMIT flyingChanged();
}

void mdlCameraManager::onUpdate(double seconds) {
    if (SelectedCamera.isNull() || !m_Move) {
        return;
    }
    const bool wasFlying = isFlying();
    if (m_Turn && m_Turn->isRunning()) {
        SelectedCamera->setProperty("rotation", m_Turn->advance(seconds));
    }
    if (m_FieldOfView && m_FieldOfView->isRunning()) {
        OnFieldOfViewValueChange(m_FieldOfView->advance(seconds));
    }
    // The move is stepped last because it ends the flight: turn and field of view have then had
    // their step for this frame.
    if (m_Move->isRunning()) {
        SelectedCamera->setProperty("position", m_Move->advance(seconds));
    }
    // Comparing with the state at the start of the step signals the end once, and not at all if a
    // new flight is already under way.
    if (wasFlying && !isFlying()) {
        Q_EMIT flyingChanged();
    }
}

void mdlCameraManager::SetCullingMask(int mask) {
    if (m_CullingMask != mask) {
        m_CullingMask = mask;
        Q_EMIT cullingMaskChanged();
    }
}

} // namespace pneumora

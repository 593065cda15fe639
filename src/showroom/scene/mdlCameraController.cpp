/*
 * Turns navigation events into camera targets and glides the camera to them frame by frame. An
 * event handler picks a device or a view level, publishes the panel changes and stores the target
 * position, turn and field of view; the late update then moves the camera node towards these. The
 * changing flags are raised when a target is set by a level change or a device step and fall once
 * the position has arrived, and a device step is refused during a level change. Subscriptions last
 * while the component is enabled.
 */
#include "mdlCameraController.h"

#include "FrameLoop.h"
#include "Injector.h"
#include "Input.h"
#include "Routine.h"
#include "SceneManager.h"
#include "SceneObject.h"
#include "SceneTree.h"
#include "ShowroomNavigationMessages.h"
#include "ShowroomSpace.h"
#include "mdlBoxCollider.h"
#include "mdlExploreCameraController.h"
#include "mdlPneumoraManager.h"
#include "mdlVentilatorsList.h"
#include "mdlVentilatorsManager.h"

#include <QQuickItem>
#include <limits>
#include <stdexcept>

namespace pneumora {

namespace {

using Nav = ShowroomNavigationEventType;

// The events the controller answers, each with what it does.
struct UntypedRoute {
    Nav type;
    void (mdlCameraController::*handler)();
};
struct TargetRoute {
    Nav type;
    void (mdlCameraController::*handler)(ShowroomNavigationTargetEventMessage&);
};

// Subscribing and unsubscribing both walk these tables, so a new row is enough to add an event and
// the two sides cannot drift apart.
constexpr UntypedRoute kUntypedRoutes[] = {
    {Nav::NAVIGATE_MAIN_VIEW_PREV, &mdlCameraController::MovePrevFromMainView},
    {Nav::NAVIGATE_MAIN_VIEW_NEXT, &mdlCameraController::MoveNextFromMainView},
    {Nav::NAVIGATE_MAIN_VIEW_FORWARD, &mdlCameraController::ShowCloseViewFromMainView},
    {Nav::NAVIGATE_CLOSE_VIEW_PREV, &mdlCameraController::MovePrevFromCloseView},
    {Nav::NAVIGATE_CLOSE_VIEW_NEXT, &mdlCameraController::MoveNextFromCloseView},
    {Nav::NAVIGATE_CLOSE_VIEW_FORWARD, &mdlCameraController::ShowExploreView},
    {Nav::NAVIGATE_CLOSE_VIEW_BACKWARD, &mdlCameraController::ShowMainViewFromCloseView},
    {Nav::NAVIGATE_EXPLORE_VIEW_PREV, &mdlCameraController::MovePrevFromExploreView},
    {Nav::NAVIGATE_EXPLORE_VIEW_NEXT, &mdlCameraController::MoveNextFromExploreView},
    {Nav::NAVIGATE_EXPLORE_VIEW_BACKWARD, &mdlCameraController::ShowCloseViewFromExploreView},
    {Nav::NAVIGATE_EXPLORE_VIEW_INITIAL, &mdlCameraController::ShowMainViewFromExploreView},
};
constexpr TargetRoute kTargetRoutes[] = {
    {Nav::NAVIGATE_MAIN_VIEW_HOVERED, &mdlCameraController::HoverLevel0},
    {Nav::NAVIGATE_MAIN_VIEW_CLICKED, &mdlCameraController::MoveToClicked},
    {Nav::NAVIGATE_MAIN_VIEW_NEAREST, &mdlCameraController::MoveToNearest},
};

QVector3D positionOf(QObject* point) {
    return showroom::PositionOf(point);
}

// Does nothing when there is no view or the view has no environment object.
void setEnvironmentBackground(QObject* view, const QColor& color) {
    QObject* environment = view != nullptr ? view->property("environment").value<QObject*>() : nullptr;
    if (environment != nullptr) {
        environment->setProperty("clearColor", color);
    }
}

} // namespace

// The input and the frame loop are optional: their pointers may stay null and are checked at each
// use. The event managers are used without a check, so they must be injected before the component
// is enabled.
void mdlCameraController::inject(platform::Injector& injector) {
    _UIEventManager = &injector.get<EventManager<UIEventType>>();
    _navigationEventManager = &injector.get<EventManager<ShowroomNavigationEventType>>();
    m_Input = injector.find<platform::Input>();
    m_Scenes = &injector.get<platform::SceneManager>();
    m_Loop = injector.find<platform::FrameLoop>();
}

void mdlCameraController::onEnabled() {
    _UIEventManager->Subscribe(UIEventType::CLICK_EXPLORE_BUTTON, this,
                               &mdlCameraController::ShowExploreView);
    for (const UntypedRoute& route : kUntypedRoutes) {
        _navigationEventManager->Subscribe(route.type, this, route.handler);
    }
    for (const TargetRoute& route : kTargetRoutes) {
        _navigationEventManager->Subscribe(route.type, this, route.handler);
    }
}

void mdlCameraController::onDisabled() {
    _UIEventManager->Unsubscribe(UIEventType::CLICK_EXPLORE_BUTTON, this,
                                 &mdlCameraController::ShowExploreView);
    for (const UntypedRoute& route : kUntypedRoutes) {
        _navigationEventManager->Unsubscribe(route.type, this, route.handler);
    }
    for (const TargetRoute& route : kTargetRoutes) {
        _navigationEventManager->Unsubscribe(route.type, this, route.handler);
    }
}

// Places the showroom in its main view. A camera set by the scene wins; otherwise the first node
// tagged MainCamera is taken. StartPositionIndex picks both the first camera point and the first
// selected device.
void mdlCameraController::onStarted() {
    if (_cam == nullptr && m_Scenes != nullptr) {
        const std::vector<QObject*> tagged = m_Scenes->findByTag(QStringLiteral("MainCamera"));
        _cam = tagged.empty() ? nullptr : tagged.front();
    }
    // The camera's own pose becomes the first target, so it stays where it is if no start point
    // exists for the index.
    if (_cam != nullptr) {
        _camInitialRotation = showroom::RotationOf(_cam);
        _camTargetPosition = showroom::PositionOf(_cam);
    }
    _camIsChangingLevel = false;
    _camIsChangingVentilator = false;
    _selectedCameraStart = StartPositionIndex;
    SelectDevice(StartPositionIndex);
    // Must be set before MoveLevel, which reads the smoothing time at once and needs the slower
    // opening value.
    isCameraPositioningOnStartScene = true;
    MoveLevel(mdlViewLevel::ViewLevel0);
    if (manager != nullptr) {
        manager->HideLevel0Tooltip();
    }
    startRoutine(CloseCoverAfterDelay());
}

// The cover stays up for the first half second, while the camera is already gliding to its start
// point.
platform::Routine mdlCameraController::CloseCoverAfterDelay() {
    co_await platform::waitSeconds(0.5);
    PublishUi(UIEventType::CLOSE_HIDE_ENVIRONMENT_PANEL);
}

void mdlCameraController::PublishUi(UIEventType type) {
    _UIEventManager->Publish(type);
}

// The index is stored even if the list has no such device; the shared selected id then keeps its
// former value. The signal is emitted even when the index has not changed.
void mdlCameraController::SelectDevice(int index) {
    _selected = index;
    mdlVentilatorsList* list = mdlVentilatorsList::Instance();
    mdlVentilatorInfos* device = list != nullptr ? list->Device(index) : nullptr;
    if (device != nullptr) {
        if (auto* selection = mdlPneumoraManager::Instance()) {
            selection->setSelectedVentilatorId(device->Id);
        }
    }
    Q_EMIT selectionChanged();
}

// Gives the smoothing time of the active level. Level 1 throws, and is not reached through
// MoveLevel, which is called with levels 0, 2 and 3.
float mdlCameraController::GetCameraSmoothTime() const {
    switch (activeViewLevel) {
    case mdlViewLevel::ViewLevel3:
        return CameraSmoothTimeLevel3;
    case mdlViewLevel::ViewLevel2:
        return CameraSmoothTimeLevel2;
    case mdlViewLevel::ViewLevel0:
        // During the opening pan the time follows the pan's length: 1.5 s gives 0.75 instead of
        // the usual 0.2.
        return isCameraPositioningOnStartScene ? CameraPanTime * 0.5F : CameraSmoothTimeLevel0;
    case mdlViewLevel::ViewLevel1:
        break;
    }
    throw std::logic_error("The showroom has no view level 1");
}

// Sets the camera targets for a level, then the level itself, then the tooltips and explore mode.
// Without a camera the level still changes and is announced. A point missing from the lists leaves
// the previous target in place.
void mdlCameraController::MoveLevel(mdlViewLevel level) {
    if (_cam != nullptr) {
        float targetSmoothTime = CameraSmoothTimeLevel0;
        if (level == mdlViewLevel::ViewLevel0) {
            _camTargetFOV = fovLevel0;
            if (QObject* point = CameraStartPosition.value(_selectedCameraStart)) {
                _camTargetPosition = positionOf(point);
                _camInitialRotation = showroom::RotationOf(point);
            }
        } else if (level == mdlViewLevel::ViewLevel2) {
            _camTargetFOV = fovLevel2;
            targetSmoothTime = CameraSmoothTimeLevel2;
            if (QObject* point = cameraPosition.value(_selected)) {
                _camTargetPosition = positionOf(point);
            }
            // The close views share the turn of the first point; only the position depends on the
            // selected device.
            if (QObject* first = cameraPosition.value(0)) {
                _camInitialRotation = showroom::RotationOf(first);
            }
        } else {
            // The explore view sets no turn of its own, so the camera keeps the target turn of the
            // view it came from.
            _camTargetFOV = fovLevel3;
            targetSmoothTime = CameraSmoothTimeLevel3;
            if (manager != nullptr) {
                _camTargetPosition = manager->GetLevel3VentilatorPosition(_selected);
            }
        }
        // Read before activeViewLevel changes, so this is the time of the level being left. The
        // glide starts with it and eases to the new level's time: from the main view to the close
        // view, 0.2 moves towards 0.1.
        const float smoothTime = GetCameraSmoothTime();
        _camSmoothTime = _camInitialSmoothTime = smoothTime;
        _camTargetSmoothTime = targetSmoothTime;
        _camIsChangingLevel = true;
    }
    activeViewLevel = level;
    Q_EMIT viewLevelChanged();
    if (manager == nullptr) {
        return;
    }
    manager->HideLevel0Tooltip();
    if (level == mdlViewLevel::ViewLevel2) {
        manager->ShowLevel2Tooltip();
    } else {
        manager->HideLevel2Tooltip();
    }
    SetExploreMode(level == mdlViewLevel::ViewLevel3);
}

// Uses the manager unchecked; MoveLevel returns before this call when there is none. The
// surroundings are hidden while exploring and shown again on leaving.
void mdlCameraController::SetExploreMode(bool on) {
    if (on) {
        manager->OnEnableExploreMode();
    } else {
        manager->OnDisableExploreMode();
    }
    if (_cam != nullptr) {
        setEnvironmentBackground(m_View, on ? exploreCameraColor : mainCameraColor);
        if (Enviroment != nullptr) {
            platform::SceneObject::setActive(Enviroment, !on);
        }
    }
}

void mdlCameraController::ShowCloseViewFromMainView() {
    if (manager != nullptr) {
        manager->UpdateLevel2View();
    }
    PublishUi(UIEventType::CLOSE_SHOWROOM_MAIN_VIEW_PANEL);
    PublishUi(UIEventType::OPEN_SHOWROOM_CLOSE_VIEW_PANEL);
    MoveLevel(mdlViewLevel::ViewLevel2);
}

void mdlCameraController::ShowMainViewFromCloseView() {
    PublishUi(UIEventType::CLOSE_SHOWROOM_CLOSE_VIEW_PANEL);
    PublishUi(UIEventType::OPEN_SHOWROOM_MAIN_VIEW_PANEL);
    MoveLevel(mdlViewLevel::ViewLevel0);
}

void mdlCameraController::ShowMainViewFromExploreView() {
    PublishUi(UIEventType::CLOSE_SHOWROOM_EXPLORE_VIEW_PANEL);
    PublishUi(UIEventType::OPEN_SHOWROOM_MAIN_VIEW_PANEL);
    MoveLevel(mdlViewLevel::ViewLevel0);
}

void mdlCameraController::ShowCloseViewFromExploreView() {
    if (manager != nullptr) {
        manager->UpdateLevel2View();
    }
    PublishUi(UIEventType::CLOSE_SHOWROOM_EXPLORE_VIEW_PANEL);
    PublishUi(UIEventType::OPEN_SHOWROOM_CLOSE_VIEW_PANEL);
    MoveLevel(mdlViewLevel::ViewLevel2);
}

// A device without an explore view leaves the panels and the level untouched. This handler answers
// both the explore button and the close view's forward event.
void mdlCameraController::ShowExploreView() {
    if (manager == nullptr || !manager->HasExplore(_selected)) {
        return;
    }
    manager->UpdateLevel3View();
    PublishUi(UIEventType::CLOSE_SHOWROOM_CLOSE_VIEW_PANEL);
    PublishUi(UIEventType::OPEN_SHOWROOM_EXPLORE_VIEW_PANEL);
    MoveLevel(mdlViewLevel::ViewLevel3);
}

// Steps along the start points and stops at the first one. Only the target moves: the level, the
// smoothing time and the changing flags stay as they are, so quick repeated steps are accepted.
void mdlCameraController::MovePrevFromMainView() {
    if (_selectedCameraStart <= 0) {
        return;
    }
    --_selectedCameraStart;
    if (QObject* point = CameraStartPosition.value(_selectedCameraStart)) {
        _camTargetPosition = positionOf(point);
        _camInitialRotation = showroom::RotationOf(point);
    }
}

// Stops at the last point. An empty list gives -1 as the last index, so nothing happens.
void mdlCameraController::MoveNextFromMainView() {
    if (_selectedCameraStart >= CameraStartPosition.size() - 1) {
        return;
    }
    ++_selectedCameraStart;
    if (QObject* point = CameraStartPosition.value(_selectedCameraStart)) {
        _camTargetPosition = positionOf(point);
        _camInitialRotation = showroom::RotationOf(point);
    }
}

// Unlike the main view's previous and next steps, this wraps round: with three points, index 2
// goes to 0. It also returns to the main view level.
void mdlCameraController::OnNextCamera() {
    _selectedCameraStart =
        _selectedCameraStart + 1 >= CameraStartPosition.size() ? 0 : _selectedCameraStart + 1;
    MoveLevel(mdlViewLevel::ViewLevel0);
}

// Moves the selection by one device in the close or explore view. It is refused during a level
// change, so that the step does not replace the target of that move.
void mdlCameraController::StepDevice(int direction) {
    if (_camIsChangingLevel) {
        return;
    }
    const int last = static_cast<int>(cameraPosition.size()) - 1;
    // The ends do not wrap: with five points, a step forward from 4 stays at 4. An empty list
    // gives index 0, as the upper bound is kept at 0 or more.
    const int index = std::clamp(_selected + direction, 0, std::max(0, last));
    // Done before the selection changes, while the device being left is still the selected one.
    if (manager != nullptr) {
        manager->ResetActiveVentilatorRotation();
    }
    SelectDevice(index);
    const bool explore = activeViewLevel == mdlViewLevel::ViewLevel3;
    if (_cam != nullptr) {
        if (explore && manager != nullptr) {
            _camTargetPosition = manager->GetLevel3VentilatorPosition(_selected);
        } else if (QObject* point = cameraPosition.value(_selected)) {
            _camTargetPosition = positionOf(point);
        }
        _camIsChangingVentilator = true;
        if (explore) {
            _camTargetFOV = fovLevel3;
            return;
        }
    }
    if (!explore && manager != nullptr) {
        manager->UpdateLevel2Tooltip();
    }
}

void mdlCameraController::MovePrev() {
    StepDevice(-1);
}

void mdlCameraController::MoveNext() {
    StepDevice(1);
}

// The view is refreshed even when the step was refused or stopped at an end; the selection is then
// unchanged.
void mdlCameraController::MovePrevFromCloseView() {
    MovePrev();
    if (manager != nullptr) {
        manager->UpdateLevel2View();
    }
}

void mdlCameraController::MoveNextFromCloseView() {
    MoveNext();
    if (manager != nullptr) {
        manager->UpdateLevel2View();
    }
}

void mdlCameraController::MovePrevFromExploreView() {
    MovePrev();
    if (manager != nullptr) {
        manager->UpdateLevel3View();
    }
}

void mdlCameraController::MoveNextFromExploreView() {
    MoveNext();
    if (manager != nullptr) {
        manager->UpdateLevel3View();
    }
}

bool mdlCameraController::IsPointerOverUi() const {
    return m_Input != nullptr && m_Input->isPointerOverUi();
}

// Gives {-1, null} when nothing suitable is hit. A Selector whose parent is not in the line-up
// gives -1 with a device that may be non-null, so callers must check the part they use.
std::pair<int, QObject*> mdlCameraController::DeviceAt(QVector2D screenPosition) const {
    const std::optional<showroom::Ray> ray = showroom::ScreenRay(_cam, m_View, screenPosition);
    if (!ray || m_Scenes == nullptr) {
        return {-1, nullptr};
    }
    // Only the closest box counts: another collider in front of a Selector hides it.
    const auto hit = mdlBoxCollider::RaycastAll(*m_Scenes, *ray, std::numeric_limits<float>::max());
    if (!hit || hit->collider->sceneObject() == nullptr ||
        hit->collider->sceneObject()->objectName() != QLatin1String("Selector")) {
        return {-1, nullptr};
    }
    QObject* device = platform::SceneTree::parentOf(hit->collider->sceneObject());
    const int index = manager != nullptr ? static_cast<int>(manager->ventilators.indexOf(device)) : -1;
    return {index, device};
}

void mdlCameraController::ShowCloseViewOfSelected() {
    if (_cam != nullptr) {
        if (QObject* point = cameraPosition.value(_selected)) {
            _camTargetPosition = positionOf(point);
        }
    }
    ShowCloseViewFromMainView();
}

void mdlCameraController::MoveToClicked(ShowroomNavigationTargetEventMessage& message) {
    if (IsPointerOverUi()) {
        return;
    }
    const auto [index, device] = DeviceAt(message.ScreenPosition);
    if (index < 0) {
        return;
    }
    SelectDevice(index);
    ShowCloseViewOfSelected();
}

// Selects the device whose box centre lies closest to the pointer's ray, so the ray need not hit a
// box. Each centre is compared in its own plane facing the camera.
void mdlCameraController::MoveToNearest(ShowroomNavigationTargetEventMessage& message) {
    if (IsPointerOverUi() || manager == nullptr) {
        return;
    }
    const std::optional<showroom::Ray> ray = showroom::ScreenRay(_cam, m_View, message.ScreenPosition);
    if (!ray) {
        return;
    }
    QVector3D normal = showroom::ForwardOf(_cam);
    // A forward vector of almost no length becomes zero; each device is then skipped by the facing
    // test below and nothing is selected.
    normal = normal.length() > 1e-5F ? normal.normalized() : QVector3D();
    float best = std::numeric_limits<float>::max();
    int nearest = -1;
    for (qsizetype index = 0; index < manager->ventilators.size(); ++index) {
        QObject* device = manager->ventilators[index];
        auto* collider = device != nullptr ? platform::SceneTree::find<mdlBoxCollider>(device) : nullptr;
        if (collider == nullptr) {
            continue;
        }
        const QVector3D centre = collider->WorldCenter();
        const float facing = QVector3D::dotProduct(ray->direction, normal);
        if (std::abs(facing) <= std::max(1e-6F * std::abs(facing), 1e-12F)) {
            continue;
        }
        // Where the ray crosses the plane through the centre, at right angles to the camera's
        // forward direction. With the origin at 0, forward and ray both along -z and a centre at
        // (1, 0, -10), t is 10 / 1 = 10, the crossing is (0, 0, -10) and the distance is 1.
        const float t =
            (QVector3D::dotProduct(centre, normal) - QVector3D::dotProduct(ray->origin, normal)) / facing;
        // The plane lies behind the ray's origin or passes through it.
        if (t <= 0.0F) {
            continue;
        }
        const float distance = (ray->origin + t * ray->direction - centre).length();
        // On equal distances the later device in the line-up wins.
        if (best >= distance) {
            best = distance;
            nearest = static_cast<int>(index);
        }
    }
    if (nearest < 0) {
        return;
    }
    SelectDevice(nearest);
    ShowCloseViewOfSelected();
}

// Shows the tooltip when the pointer enters a device and hides it when the pointer leaves or is
// over the interface.
void mdlCameraController::HoverLevel0(ShowroomNavigationTargetEventMessage& message) {
    if (manager == nullptr) {
        return;
    }
    if (!IsPointerOverUi()) {
        const auto [index, device] = DeviceAt(message.ScreenPosition);
        if (device != nullptr) {
            // Still over the same device, so the tooltip is not requested again on each hover
            // event.
            if (device == _lastHoveredVentilator) {
                return;
            }
            _lastHoveredVentilator = device;
            const int last = static_cast<int>(manager->ventilators.lastIndexOf(device));
            // A Selector outside the line-up has no name to show.
            if (last >= 0) {
                manager->ShowLevel0Tooltip(last);
            } else {
                manager->HideLevel0Tooltip();
            }
            return;
        }
    }
    // Forgetting the device lets its tooltip show again when the pointer comes back to it.
    _lastHoveredVentilator = nullptr;
    manager->HideLevel0Tooltip();
}

// Moves position, turn and field of view one step towards their targets. The velocities are
// members because each step continues from the speed of the last one, which keeps the motion
// smooth when a target changes midway. Needs a camera; the caller checks for it.
void mdlCameraController::Smooth(float deltaTime) {
    const QVector3D position = showroom::SmoothDamp(showroom::PositionOf(_cam), _camTargetPosition,
                                                    _camPosVelocity, _camSmoothTime, deltaTime);
    showroom::SetScenePosition(_cam, position);
    // The turn is smoothed per Euler angle, each with its own velocity.
    const QVector3D euler = showroom::RotationOf(_cam).toEulerAngles();
    const QVector3D target = _camInitialRotation.toEulerAngles();
    const QVector3D turned(
        showroom::SmoothDampAngle(euler.x(), target.x(), _camEulerXVelocity, _camSmoothTime, deltaTime),
        showroom::SmoothDampAngle(euler.y(), target.y(), _camEulerYVelocity, _camSmoothTime, deltaTime),
        showroom::SmoothDampAngle(euler.z(), target.z(), _camEulerZVelocity, _camSmoothTime, deltaTime));
    showroom::SetSceneRotation(_cam, QQuaternion::fromEulerAngles(turned));
    showroom::SetFieldOfView(_cam, showroom::SmoothDamp(showroom::FieldOfViewOf(_cam), _camTargetFOV,
                                                        _camFovVelocity, _camSmoothTime, deltaTime));
    // The smoothing time glides too, from the old level's value to the new one's, so the pace does
    // not jump at a level change.
    _camSmoothTime = showroom::SmoothDamp(_camSmoothTime, _camTargetSmoothTime, _camSmoothVelocity,
                                          _camInitialSmoothTime, deltaTime);
    // The limit is on the squared length, so arrival means within about 0.00001 units. Only the
    // position counts: the turn and field of view may still be settling when the flags fall.
    if ((showroom::PositionOf(_cam) - _camTargetPosition).lengthSquared() < 9.9999994e-11F) {
        _camIsChangingLevel = false;
        _camIsChangingVentilator = false;
    }
}

// The order matters: the glide comes first, the explore camera then works on its result, and
// listeners are told last, when the pose for this frame is final.
void mdlCameraController::onLateUpdate(double seconds) {
    const auto deltaTime = static_cast<float>(seconds);
    if (isCameraPositioningOnStartScene) {
        timerCameraPositioning += deltaTime;
        // Ends the opening pan once its time has passed, 1.5 s by default. The flag only affects
        // the smoothing time read by a later level change, not the glide under way.
        if (timerCameraPositioning / CameraPanTime > 1.0F) {
            isCameraPositioningOnStartScene = false;
        }
    }
    if (DebugCameraPosition && m_Input != nullptr) {
        if (!FlyCamera.character) {
            FlyCamera.character = _cam;
        }
        FlyCamera.Step(*m_Input, deltaTime);
    }
    // A frozen camera keeps its targets, and the glide resumes from the current pose when it is
    // released. The changing flags are not cleared here in the meantime.
    if (!_camIsFrozen && _cam != nullptr) {
        Smooth(deltaTime);
    }
    if (m_ExploreCamera != nullptr && m_ExploreCamera->isActiveAndEnabled()) {
        m_ExploreCamera->LateStep(m_Loop != nullptr ? m_Loop->time() : 0.0);
    }
    // Compares with the last announced state, so the signal goes out once per change even if both
    // flags were altered in this frame or by an event handler before it.
    if (changing() != m_WasChanging) {
        m_WasChanging = changing();
        Q_EMIT arrivedChanged();
    }
    cameraMoved.raise();
}

} // namespace pneumora

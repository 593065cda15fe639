/*
 * Fades the info points of a device model between the colours of their states, shows the group of
 * points nearest the camera, and opens and closes the tooltip of the current point. Init builds a
 * record per point, keyed by the point; SetInfoPointState writes a fade's start and target into
 * it, and UpdateInfoPointStates moves the colours along on each update. Tooltip traffic runs
 * through UI events: ShowInfo publishes the opening, and a close event, whoever sends it, comes
 * back through OnTooltipClosed. Init has to run before state changes have an effect, because
 * points without a record are ignored.
 */
#include "mdlInspectionController.h"

#include "DIManager.h"
#include "FrameLoop.h"
#include "InfoPointParts.h"
#include "Injector.h"
#include "MainStore.h"
#include "SceneManager.h"
#include "SceneObject.h"
#include "SceneTree.h"
#include "ShowroomSpace.h"
#include "ShowroomTooltipMessages.h"
#include "mdlBoxCollider.h"
#include "mdlCameraController.h"
#include "mdlExploreRaycast.h"

#include <QLoggingCategory>
#include <algorithm>
#include <limits>

namespace pneumora {

namespace {

// Blends each channel, alpha included, on its own: red 0.2 to 0.6 at fraction 0.5 gives 0.4. Keep
// the fraction within 0 to 1 so that the channels stay in the range fromRgbF accepts.
QColor lerp(const QColor& from, const QColor& to, float fraction) {
    const auto channel = [fraction](float a, float b) { return a + (b - a) * fraction; };
    return QColor::fromRgbF(channel(from.redF(), to.redF()), channel(from.greenF(), to.greenF()),
                            channel(from.blueF(), to.blueF()), channel(from.alphaF(), to.alphaF()));
}

mdlCameraController* showroomCamera(const platform::SceneManager* scenes) {
    // One camera controller per showroom: looked up once a scene, not every frame.
    static QPointer<mdlCameraController> known;
    // The QPointer turns null when the controller is destroyed, so the first call after a scene
    // change searches again. While no controller is found, the search repeats on every call.
    if (known == nullptr && scenes != nullptr) {
        known = scenes->find<mdlCameraController>();
    }
    return known.data();
}

} // namespace

// The event manager and DIManager are fetched with get and used without null checks. The frame
// loop and scene manager come from find and are checked before use.
void mdlInspectionController::inject(platform::Injector& injector) {
    _UIEventManager = &injector.get<EventManager<UIEventType>>();
    _diManager = &injector.get<DIManager>();
    m_Loop = injector.find<platform::FrameLoop>();
    m_Scenes = injector.find<platform::SceneManager>();
}

double mdlInspectionController::Now() const {
    return m_Loop != nullptr ? m_Loop->time() : 0.0;
}

// Rebuilds the records from scratch, so it can run again after the groups change.
// ExploreModeRaycast must be set beforehand, or the points' colliders are not registered with it.
void mdlInspectionController::Init() {
    infoPointsProps.clear();
    for (QObject* group : std::as_const(InfoPointGroups)) {
        if (group == nullptr) {
            continue;
        }
        for (mdlInfoPoint* point : platform::SceneTree::findAll<mdlInfoPoint>(group)) {
            auto* descriptor = platform::SceneTree::find<mdlInfoPointDescriptor>(point->sceneObject(),
                                                                                 platform::Inactive::Include);
            // A point without a descriptor has no colours or collider to work with, so it gets
            // neither a record nor a link to this controller.
            if (descriptor == nullptr) {
                continue;
            }
            point->inspectionController = this;
            if (ExploreModeRaycast != nullptr) {
                ExploreModeRaycast->AddInfoPointCollider(point, descriptor->Collider);
            }
            InfoPointProps props;
            props.ComponentsDescriptor = descriptor;
            // The record must be in the hash before SetInfoPointState, which looks the point up
            // there and returns if it is missing. The immediate update then makes the colours jump
            // to the normal look instead of fading.
            infoPointsProps.insert(point, props);
            SetInfoPointState(point, State::Normal);
            UpdateInfoPointStates(true);
        }
    }
}

void mdlInspectionController::onEnabled() {
    _UIEventManager->Subscribe(UIEventType::CLOSE_EXPLORE_VIEW_TOOLTIP, this,
                               &mdlInspectionController::OnTooltipClosed);
    _UIEventManager->Subscribe(UIEventType::CLICK_MORE_INFORMATION_BUTTON, this,
                               &mdlInspectionController::OnClickMoreInformation);
    // Points turn when the camera reports a move, not on every update. The subscription is skipped
    // when the scene has no camera controller.
    if (mdlCameraController* camera = showroomCamera(m_Scenes)) {
        camera->cameraMoved.subscribe(this, &mdlInspectionController::FaceCamera);
    }
    // Forgetting the known group makes the next update set every group's visibility anew, whatever
    // changed while this component was disabled.
    m_GroupsKnown = false;
    UpdateInfoPointStates(true);
}

void mdlInspectionController::onDisabled() {
    _UIEventManager->Unsubscribe(UIEventType::CLOSE_EXPLORE_VIEW_TOOLTIP, this,
                                 &mdlInspectionController::OnTooltipClosed);
    _UIEventManager->Unsubscribe(UIEventType::CLICK_MORE_INFORMATION_BUTTON, this,
                                 &mdlInspectionController::OnClickMoreInformation);
    if (mdlCameraController* camera = showroomCamera(m_Scenes)) {
        camera->cameraMoved.unsubscribe(this, &mdlInspectionController::FaceCamera);
    }
}

void mdlInspectionController::onUpdate(double seconds) {
    Q_UNUSED(seconds)
    UpdateInfoPointStates(false);
    UpdateInfoPointGroups();
}

// Points on inactive nodes are skipped and catch up at the next camera move after they are shown.
// The camera passed on is null when there is no controller.
void mdlInspectionController::FaceCamera() {
    mdlCameraController* controller = showroomCamera(m_Scenes);
    QObject* camera = controller != nullptr ? controller->Camera() : nullptr;
    for (mdlInfoPoint* point : infoPointsProps.keys()) {
        if (point != nullptr && platform::SceneObject::isActiveInHierarchy(point->sceneObject())) {
            point->FaceCamera(camera);
        }
    }
}

// Without a setting the result is a default, invalid QColor. Normal leaves the switch and shares
// the last return with any value outside the enum; the crosshair and shadow lookups follow the
// same pattern.
QColor mdlInspectionController::GetInfoPointCircleColor(State state) const {
    if (setting == nullptr) {
        return {};
    }
    switch (state) {
    case State::Hover:
        return setting->CircleColorHover;
    case State::Pressed:
        return setting->CircleColorPressed;
    case State::Active:
        return setting->CircleColorActive;
    case State::Disabled:
        return setting->CircleColorDisabled;
    case State::Normal:
        break;
    }
    return setting->CircleColorNormal;
}

QColor mdlInspectionController::GetInfoPointCrosshairColor(State state) const {
    if (setting == nullptr) {
        return {};
    }
    switch (state) {
    case State::Hover:
        return setting->CrosshairColorHover;
    case State::Pressed:
        return setting->CrosshairColorPressed;
    case State::Active:
        return setting->CrosshairColorActive;
    case State::Disabled:
        return setting->CrosshairColorDisabled;
    case State::Normal:
        break;
    }
    return setting->CrosshairColorNormal;
}

QColor mdlInspectionController::GetInfoPointShadowColor(State state) const {
    if (setting == nullptr) {
        return {};
    }
    switch (state) {
    case State::Hover:
        return setting->ShadowColorHover;
    case State::Pressed:
        return setting->ShadowColorPressed;
    case State::Active:
        return setting->ShadowColorActive;
    case State::Disabled:
        return setting->ShadowColorDisabled;
    case State::Normal:
        break;
    }
    return setting->ShadowColorNormal;
}

// Left and any value outside the enum fall through to 0.
int mdlInspectionController::ConvertPivotPosition(mdlInfoPoint::PivotPosition pivotPosition) {
    switch (pivotPosition) {
    case mdlInfoPoint::PivotPosition::Up:
        return 1;
    case mdlInfoPoint::PivotPosition::Down:
        return 3;
    case mdlInfoPoint::PivotPosition::Right:
        return 2;
    case mdlInfoPoint::PivotPosition::Left:
        break;
    }
    return 0;
}

// Starts a fade by recording its time, its start and its target; no colour is applied here. A
// point that Init did not record is ignored.
void mdlInspectionController::SetInfoPointState(mdlInfoPoint* infoPoint, State toState) {
    auto found = infoPointsProps.find(infoPoint);
    if (found == infoPointsProps.end()) {
        return;
    }
    InfoPointProps& props = found.value();
    props.requireUpdate = true;
    props.StateChangeTime = Now();
    props.TargetState = toState;
    if (props.ComponentsDescriptor != nullptr) {
        // The start is taken from the descriptor's present colours rather than from the old
        // state's target, so a change in the middle of a fade goes on from there without a jump.
        props.InitialCircleColor = props.ComponentsDescriptor->CircleColor;
        props.InitialCrosshairColor = props.ComponentsDescriptor->CrosshairColor;
        props.InitialShadowColor = props.ComponentsDescriptor->ShadowColor;
    }
    props.TargetCircleColor = GetInfoPointCircleColor(toState);
    props.TargetCrosshairColor = GetInfoPointCrosshairColor(toState);
    props.TargetShadowColor = GetInfoPointShadowColor(toState);
}

// Moves each pending fade forward, or with applyImmediately puts every point at its target colours
// at once, including points with no fade pending.
void mdlInspectionController::UpdateInfoPointStates(bool applyImmediately) {
    const float fade = setting != nullptr ? setting->ColorFadeDuration : 0.1F;
    for (auto it = infoPointsProps.begin(); it != infoPointsProps.end(); ++it) {
        InfoPointProps& props = it.value();
        if (!applyImmediately && !props.requireUpdate) {
            continue;
        }
        const auto elapsed = static_cast<float>(Now() - props.StateChangeTime);
        // With a fade of 0.1 seconds, 0.05 seconds after the change gives 0.5, and anything from
        // 0.1 seconds on is clamped to 1. A duration of zero or less goes straight to 1, which
        // also avoids dividing by zero.
        const float fraction =
            applyImmediately || fade <= 0.0F ? 1.0F : std::clamp(elapsed / fade, 0.0F, 1.0F);
        if (props.ComponentsDescriptor != nullptr) {
            props.ComponentsDescriptor->SetColors(
                lerp(props.InitialCircleColor, props.TargetCircleColor, fraction),
                lerp(props.InitialCrosshairColor, props.TargetCrosshairColor, fraction),
                lerp(props.InitialShadowColor, props.TargetShadowColor, fraction));
        }
        // The flag drops after the final colours have been applied, so a finished point costs
        // nothing on later updates.
        if (fraction >= 1.0F) {
            props.requireUpdate = false;
        }
    }
}

// Switches the groups behind the back of the culling, so the remembered group is no longer valid
// and the next UpdateInfoPointGroups must touch all of them.
void mdlInspectionController::SetGroupsActive(bool active) {
    for (QObject* group : std::as_const(InfoPointGroups)) {
        if (group != nullptr) {
            platform::SceneObject::setActive(group, active);
        }
    }
    m_GroupsKnown = false;
}

void mdlInspectionController::UpdateInfoPointGroups() {
    mdlCameraController* controller = showroomCamera(m_Scenes);
    QObject* camera = controller != nullptr ? controller->Camera() : nullptr;
    if (camera == nullptr) {
        return;
    }
    const QVector3D cameraPosition = showroom::PositionOf(camera);
    QObject* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (QObject* group : std::as_const(InfoPointGroups)) {
        if (group == nullptr) {
            continue;
        }
        const float distance = (showroom::PositionOf(group) - cameraPosition).length();
        // The strict comparison lets the earlier group in the list win when two are equally far
        // away.
        if (distance < best) {
            best = distance;
            nearest = group;
        }
    }
    // The limit itself still counts as near. With the default of 2.0, groups at 1.5 and 1.8 show
    // the first one alone; at 2.5 and 3.0 none is shown.
    QObject* shown = nearest != nullptr && best <= CamDistanceOn ? nearest : nullptr;
    // As a difference: only the groups whose state changes are touched.
    if (m_GroupsKnown && shown == m_ShownGroup) {
        return;
    }
    for (QObject* group : std::as_const(InfoPointGroups)) {
        if (group != nullptr) {
            platform::SceneObject::setActive(group, group == shown);
        }
    }
    m_ShownGroup = shown;
    m_GroupsKnown = true;
}

// Opens the tooltip for a point, which must not be null, and makes it the current one. Calling it
// again for the same point publishes the new page without closing first.
void mdlInspectionController::ShowInfo(mdlInfoPoint* infoPoint) {
    if (VentilatorInfoPoints == nullptr) {
        qWarning().noquote() << "Missing VentilatorInfoPoints";
    }
    // The current point is replaced at the end of the method, so a close handled during this call
    // still hides the previous point.
    if (_currentInfoPoint != nullptr && _currentInfoPoint != infoPoint) {
        CloseTooltip();
    }
    QString title = QStringLiteral("NA");
    QString content = QStringLiteral("NA");
    bool more = false;
    const qsizetype pages = infoPoint->InfoPointsTexts.size();
    if (pages > 0) {
        // The page index is clamped, so index 5 of 3 pages shows the last page. A point without
        // pages keeps the NA texts.
        const mdlInfoPointsText& page =
            infoPoint->InfoPointsTexts[std::clamp<qsizetype>(infoPoint->IdInfoSelected, 0, pages - 1)];
        title = page.Header;
        content = page.BodyText;
        // Another page is offered until the last one: with 3 pages, indexes 0 and 1 give true and
        // index 2 gives false.
        more = pages > 1 && infoPoint->IdInfoSelected < pages - 1;
    }
    _UIEventManager->Publish(UIEventType::OPEN_EXPLORE_VIEW_TOOLTIP,
                             ShowroomExploreViewTooltipEventMessage::GetPooled(
                                 title, content, more, ConvertPivotPosition(infoPoint->boardPivotPosition),
                                 infoPoint->boardPivotOffset, infoPoint->sceneObject()));
    _diManager->ResolveMainStore().Dispatch(StateActionType::ShowroomExplorerTooltipTriggered,
                                            QString::number(infoPoint->IdInfo));
    _currentInfoPoint = infoPoint;
}

void mdlInspectionController::HideInfo(mdlInfoPoint* infoPoint) {
    Q_UNUSED(infoPoint)
    _currentInfoPoint = nullptr;
}

// Only publishes the event; the point itself is hidden in OnTooltipClosed, the same path that a
// close sent from elsewhere takes.
void mdlInspectionController::CloseTooltip() {
    _UIEventManager->Publish(UIEventType::CLOSE_EXPLORE_VIEW_TOOLTIP);
}

void mdlInspectionController::OnTooltipClosed() {
    if (_currentInfoPoint != nullptr) {
        _currentInfoPoint->HideInfo();
    }
}

// Passes the click to the open point, which advances its own text; without a current point the
// click is ignored.
void mdlInspectionController::OnClickMoreInformation() {
    if (_currentInfoPoint != nullptr) {
        _currentInfoPoint->NexTextInfo();
    }
}

} // namespace pneumora

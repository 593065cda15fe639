/*
 * Casts a ray through the pointer each frame and turns the result, with the button's edges, into
 * state changes on info points. A collider leads to its point through the registered table. OnHit
 * and OnMiss share three pointers: the point under the ray, the point the press began on, and the
 * point hovered before, which has to be restored when the ray moves on. They are guarded pointers,
 * so a destroyed point reads as null.
 */
#include "mdlExploreRaycast.h"

#include "Injector.h"
#include "Input.h"
#include "SceneManager.h"
#include "SceneObject.h"
#include "ShowroomSpace.h"
#include "mdlBoxCollider.h"
#include "mdlCameraController.h"
#include "mdlInfoPoint.h"

namespace pneumora {

void mdlExploreRaycast::inject(platform::Injector& injector) {
    m_Input = injector.find<platform::Input>();
    m_Scenes = injector.find<platform::SceneManager>();
}

void mdlExploreRaycast::AddInfoPointCollider(mdlInfoPoint* infoPoint, mdlBoxCollider* collider) {
    if (collider != nullptr && !colliderToInfoPoint.contains(collider)) {
        colliderToInfoPoint.insert(collider, infoPoint);
    }
}

void mdlExploreRaycast::onUpdate(double seconds) {
    Q_UNUSED(seconds)
    if (m_Input == nullptr || m_Scenes == nullptr) {
        return;
    }
    // Looked up again on later frames while it is null. Without a camera there is no ray, and the
    // frame counts as a miss.
    if (m_CameraController == nullptr) {
        m_CameraController = m_Scenes->find<mdlCameraController>();
    }
    const bool wentDown = m_Input->buttonWentDown(0);
    const bool wentUp = m_Input->buttonWentUp(0);
    const QPointF pointer = m_Input->pointerPosition();
    std::optional<showroom::Ray> ray;
    if (m_CameraController != nullptr) {
        ray =
            showroom::ScreenRay(m_CameraController->Camera(), m_CameraController->View(),
                                QVector2D(static_cast<float>(pointer.x()), static_cast<float>(pointer.y())));
    }
    // The remainder keeps the shift below 32 bits. An interact mask of 1 with an exclude value of
    // 3 gives binary 1001.
    const unsigned mask =
        static_cast<unsigned>(layerMaskInteract) | (1U << (static_cast<unsigned>(layerMaskExclude) % 32U));
    const auto hit =
        ray ? mdlBoxCollider::RaycastAll(*m_Scenes, *ray, static_cast<float>(rayLength), mask) : std::nullopt;
    const bool tagged = hit && platform::SceneObject::tagOf(hit->collider->sceneObject()) == colliderTag;
    if (tagged && !m_Input->isPointerOverUi()) {
        const auto registered = colliderToInfoPoint.constFind(hit->collider);
        // A tagged collider with no entry is neither hit nor miss: hover and press stay as the
        // last frame left them.
        if (registered == colliderToInfoPoint.constEnd()) {
            return;
        }
        OnHit(registered.value(), wentDown, wentUp);
        return;
    }
    OnMiss(wentUp);
}

void mdlExploreRaycast::OnHit(mdlInfoPoint* point, bool wentDown, bool wentUp) {
    raycastedObj = point;
    if (point == nullptr) {
        return;
    }
    if (wentDown) {
        point->SetState(mdlInfoPoint::State::Pressed);
        buttonDownRaycastedObj = point;
        // A click quicker than a frame went down and up in this one: it is released here as well.
        if (wentUp) {
            point->SetState(mdlInfoPoint::State::Active);
            point->ToggleInfo();
        }
    } else if (!wentUp) {
        // A pressed point is skipped, because its state is settled only when the button is
        // released.
        if (previousFrameRaycastedObj != nullptr && previousFrameRaycastedObj != point &&
            previousFrameRaycastedObj->m_State != mdlInfoPoint::State::Pressed) {
            previousFrameRaycastedObj->SetState(previousFrameRaycastedObj->m_StateBeforeHover);
        }
        previousFrameRaycastedObj = point;
        point->SetState(mdlInfoPoint::State::Hover);
    } else if (point == buttonDownRaycastedObj) {
        // Active is set before the toggle, so that a state set while the tooltip closes is not
        // overwritten afterwards.
        point->SetState(mdlInfoPoint::State::Active);
        point->ToggleInfo();
    } else if (buttonDownRaycastedObj != nullptr) {
        // The release came on another point, so the press is undone and no tooltip is toggled.
        buttonDownRaycastedObj->RestoreBeforePressedState();
        buttonDownRaycastedObj = nullptr;
    }
}

void mdlExploreRaycast::OnMiss(bool wentUp) {
    if (raycastedObj != nullptr && raycastedObj->m_State != mdlInfoPoint::State::Pressed) {
        // A point with its tooltip open keeps its state here, since SetState refuses Normal and
        // Disabled while it is open.
        raycastedObj->SetState(raycastedObj->m_StateBeforeHover);
    }
    raycastedObj = nullptr;
    if (wentUp && buttonDownRaycastedObj != nullptr) {
        buttonDownRaycastedObj->RestoreBeforePressedState();
        buttonDownRaycastedObj = nullptr;
    }
    previousFrameRaycastedObj = nullptr;
}

} // namespace pneumora

/*
 * Runs the state machine of one info point and passes tooltip requests to the inspection
 * controller. SetState is the gate: it refuses some changes, remembers the state to return to,
 * then tells the controller and the listeners. Showing, hiding and paging keep hasOpenInfo in
 * step, and that flag in turn decides which changes SetState accepts.
 */
#include "mdlInfoPoint.h"

#include "ShowroomSpace.h"
#include "mdlExploreCameraController.h"
#include "mdlInspectionController.h"

namespace pneumora {

void mdlInfoPoint::SetState(State state) {
    if (state == m_State ||
        (state == State::Hover && (m_State == State::Pressed || m_State == State::Active))) {
        return;
    }
    switch (state) {
    case State::Hover: {
        const bool dragging = inspectionController != nullptr &&
                              inspectionController->ExploreCameraController != nullptr &&
                              inspectionController->ExploreCameraController->IsDragging();
        if (dragging || hasOpenInfo) {
            return;
        }
        // Saved only after the refusals above, so a rejected hover leaves the earlier value alone.
        m_StateBeforeHover = m_State;
        break;
    }
    case State::Pressed:
        m_StateBeforePressed = m_State;
        break;
    case State::Active:
        break;
    case State::Normal:
    case State::Disabled:
        if (hasOpenInfo) {
            return;
        }
        break;
    }
    // Stored before the notifications, so that listeners read the new state.
    m_State = state;
    if (inspectionController != nullptr) {
        inspectionController->SetInfoPointState(this, state);
    }
    Q_EMIT stateChanged();
}

void mdlInfoPoint::ToggleInfo() {
    if (hasOpenInfo) {
        if (inspectionController != nullptr) {
            inspectionController->CloseTooltip();
        }
    } else {
        ShowInfo();
    }
}

void mdlInfoPoint::ShowInfo() {
    if (hasOpenInfo) {
        return;
    }
    IdInfoSelected = 0;
    // Filled once, while the list is empty, with the pages whose Id matches, in table order; later
    // openings reuse them.
    if (InfoPointsTexts.isEmpty() && inspectionController != nullptr &&
        inspectionController->VentilatorInfoPoints != nullptr) {
        for (const mdlInfoPointsText& page :
             std::as_const(inspectionController->VentilatorInfoPoints->infoPointText)) {
            if (page.Id == IdInfo) {
                InfoPointsTexts.append(page);
            }
        }
    }
    if (inspectionController != nullptr) {
        inspectionController->ShowInfo(this);
    }
    hasOpenInfo = true;
}

void mdlInfoPoint::HideInfo() {
    if (!hasOpenInfo) {
        return;
    }
    if (inspectionController != nullptr) {
        inspectionController->HideInfo(this);
    }
    // Has to be cleared before SetState, which would otherwise refuse Disabled.
    hasOpenInfo = false;
    m_StateBeforeHover = m_StateBeforePressed = State::Disabled;
    SetState(State::Disabled);
}

void mdlInfoPoint::NexTextInfo() {
    // With three pages, index 2 stops here; an empty list stops too, as 0 >= -1.
    if (IdInfoSelected >= InfoPointsTexts.size() - 1) {
        return;
    }
    ++IdInfoSelected;
    if (inspectionController != nullptr) {
        inspectionController->CloseTooltip();
        // Calls the controller directly, since this class's own ShowInfo would go back to page 0.
        inspectionController->ShowInfo(this);
    }
    hasOpenInfo = true;
    m_StateBeforeHover = m_StateBeforePressed = State::Active;
    SetState(State::Active);
}

void mdlInfoPoint::RestoreBeforeHoverState() {
    if (m_State != State::Pressed) {
        SetState(m_StateBeforeHover);
    }
}

void mdlInfoPoint::RestoreBeforePressedState() {
    // After Normal, Hover, Pressed the saved state is Hover, but the pointer has left, so the
    // point returns to Normal.
    State state = m_StateBeforePressed;
    if (state == State::Hover) {
        state = m_StateBeforeHover;
        m_StateBeforePressed = state;
    }
    SetState(state);
}

void mdlInfoPoint::FaceCamera(QObject* camera) {
    if (camera == nullptr) {
        return;
    }
    // Copying the rotation, rather than aiming at the camera's position, keeps markers parallel to
    // each other.
    const QQuaternion rotation = showroom::RotationOf(camera);
    showroom::SetSceneRotation(sceneObject(), rotation);
}

} // namespace pneumora

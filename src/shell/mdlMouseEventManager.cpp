/*
 * Turns polled mouse or touch input into events once per frame and publishes them through the
 * injected event manager. Each update records presses, then drags, then releases, then clicks and
 * the stop check. The order matters: a drag clears the click eligibility before the release is
 * looked at, so a drag's release is not counted as a click. Both buttons keep their own state but
 * share one begin-drag and end-drag pair.
 */
#include "mdlMouseEventManager.h"

#include "FrameLoop.h"
#include "Injector.h"
#include "Input.h"
#include "MouseEventMessages.h"

namespace pneumora {

namespace {

constexpr int kLeft = platform::Input::LeftButton;
constexpr int kRight = platform::Input::RightButton;

QVector2D toVector(QPointF point) {
    return QVector2D(static_cast<float>(point.x()), static_cast<float>(point.y()));
}

} // namespace

void mdlMouseEventManager::inject(platform::Injector& injector) {
    m_Input = &injector.get<platform::Input>();
    m_Loop = &injector.get<platform::FrameLoop>();
    _inputEventManager = &injector.get<EventManager<InputEventType>>();
}

void mdlMouseEventManager::onUpdate(double seconds) {
    const QVector2D position = toVector(m_Input->pointerPosition());
    const QVector2D movement = m_Input->touchCount() > 0 ? toVector(m_Input->touches().front().delta)
                                                         : toVector(m_Input->pointerDelta());
    const bool moved = movement.lengthSquared() > 0.0F;
    if (const double wheel = m_Input->wheel(); wheel != 0.0) {
        _inputEventManager->Publish(InputEventType::MOUSE_SCROLL,
                                    MouseScrollEventMessage::GetPooled(position, static_cast<float>(wheel)));
    }
    // Cleared each frame because TrackPress leaves early for a button that is not held; an old
    // delta would otherwise be published again as movement.
    m_Left.dragDelta = QVector2D();
    m_Right.dragDelta = QVector2D();
    for (const auto& [button, state] : {std::pair{kLeft, &m_Left}, std::pair{kRight, &m_Right}}) {
        if (m_Input->buttonWentDown(button)) {
            state->eligibleForClick = true;
            state->pressPos = position;
        }
    }
    TrackPress(kLeft, m_Left, position, moved);
    TrackPress(kRight, m_Right, position, moved);

    // Taken before TrackRelease clears the flags, so the end of a drag is published in the frame
    // after the button went up. A second button joining a running drag causes no second begin
    // event.
    const bool dragging = m_Left.isDragging || m_Right.isDragging;
    if (!_prevIsDragging && dragging) {
        _inputEventManager->Publish(InputEventType::MOUSE_BEGIN_DRAG);
    }
    PublishDrag(m_Left, position);
    PublishDrag(m_Right, position);
    if (_prevIsDragging && !dragging) {
        _inputEventManager->Publish(InputEventType::MOUSE_END_DRAG);
    }
    _prevIsDragging = dragging;

    TrackRelease(kLeft, m_Left);
    TrackRelease(kRight, m_Right);
    PublishFirstClick(kLeft, m_Left, position);
    PublishFirstClick(kRight, m_Right, position);
    DetectStop(position, moved, seconds);
}

void mdlMouseEventManager::TrackPress(int button, ButtonState& state, QVector2D position, bool moved) {
    if (!m_Input->isButtonHeld(button)) {
        return;
    }
    // The squared lengths avoid a square root: an offset of (6, 8) gives 36 + 64 = 100, which
    // reaches 10 * 10 and starts the drag. A locked cursor starts none.
    if (moved && !m_Input->isCursorLocked() && !state.isDragging &&
        (position - state.pressPos).lengthSquared() >= _dragThreshold * _dragThreshold) {
        state.isDragging = true;
    }
    // In the frame of the press this still measures from the end of the previous press. It is not
    // published, since the distance from pressPos is zero then and no drag can start.
    state.dragDelta = position - state.prevDragPos;
    state.prevDragPos = position;
}

void mdlMouseEventManager::PublishDrag(ButtonState& state, QVector2D position) {
    if (!state.isDragging) {
        return;
    }
    state.eligibleForClick = false;
    if (!state.dragDelta.isNull()) {
        _inputEventManager->Publish(InputEventType::MOUSE_DRAG,
                                    MouseDragEventMessage::GetPooled(position, state.dragDelta));
    }
}

void mdlMouseEventManager::TrackRelease(int button, ButtonState& state) {
    if (!m_Input->buttonWentUp(button)) {
        return;
    }
    if (state.eligibleForClick) {
        state.eligibleForClick = false;
        ++state.clickCount;
    }
    state.isDragging = false;
}

void mdlMouseEventManager::PublishFirstClick(int button, ButtonState& state, QVector2D position) {
    // The count stays at 1 while a second click is awaited; the flag keeps the same click from
    // being published again in each of those frames.
    if (state.clickCount != 1 || !state.isClickTimeCheckAllowed) {
        return;
    }
    _inputEventManager->Publish(InputEventType::MOUSE_CLICK,
                                MouseClickEventMessage::GetPooled(position, button, 1));
    state.clickTime = m_Loop->time();
    startRoutine(DetectDoubleClick(button, state));
}

// Waits across frames for the second click, holding state by reference, so state must be a member
// and not a local. The first click has already gone out with count 1; a first at 10.0 s and a
// second at 10.3 s add an event with count 2, while from 10.5 s on the count starts again at zero.
platform::Routine mdlMouseEventManager::DetectDoubleClick(int button, ButtonState& state) {
    state.isClickTimeCheckAllowed = false;
    for (;;) {
        if (m_Loop->time() >= state.clickTime + _doubleClickDelay) {
            state.clickCount = 0;
            state.isClickTimeCheckAllowed = true;
            co_return;
        }
        if (state.clickCount == 2) {
            _inputEventManager->Publish(
                InputEventType::MOUSE_CLICK,
                MouseClickEventMessage::GetPooled(toVector(m_Input->pointerPosition()), button, 2));
            state.clickCount = 0;
            state.isClickTimeCheckAllowed = true;
            co_return;
        }
        co_await platform::nextFrame();
    }
}

void mdlMouseEventManager::DetectStop(QVector2D position, bool moved, double seconds) {
    if (moved) {
        _mouseStabilized = false;
        _mouseStopTimeCount = 0.0F;
        return;
    }
    _mouseStopTimeCount += static_cast<float>(seconds);
    // With frames of 0.016 s the seventh still frame (0.112 s) passes the limit of 0.1 s. The flag
    // then holds back further stops until the pointer moves.
    if (_mouseStopTimeCount > _minMouseStopTimeCount) {
        _mouseStopTimeCount = 0.0F;
        if (!_mouseStabilized) {
            _mouseStabilized = true;
            _inputEventManager->Publish(InputEventType::MOUSE_STOP,
                                        MouseStopEventMessage::GetPooled(position));
        }
    }
}

} // namespace pneumora

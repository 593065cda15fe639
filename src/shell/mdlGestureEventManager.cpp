/*
 * Feeds touch input to the gesture recogniser every frame and turns its callbacks into pooled
 * input events. The callbacks are set while the component is enabled, and onUpdate drives the
 * recogniser with the input and the loop's time.
 */
#include "mdlGestureEventManager.h"

#include "FrameLoop.h"
#include "GestureEventMessages.h"
#include "Injector.h"
#include "Input.h"

namespace pneumora {

namespace {

QVector2D toVector(QPointF point) {
    return QVector2D(static_cast<float>(point.x()), static_cast<float>(point.y()));
}

} // namespace

void mdlGestureEventManager::inject(platform::Injector& injector) {
    m_Input = &injector.get<platform::Input>();
    m_Loop = &injector.get<platform::FrameLoop>();
    _inputEventManager = &injector.get<EventManager<InputEventType>>();
}

void mdlGestureEventManager::onEnabled() {
    m_Gestures.onFingerSwipe = [this](const GestureFinger& finger) { OnFingerSwipe(finger); };
    m_Gestures.onGesture = [this](const QList<GestureFinger>& fingers) { OnGesture(fingers); };
}

// The reset drops a half-finished gesture, so it can't go on after the next enable with old finger
// positions.
void mdlGestureEventManager::onDisabled() {
    m_Gestures.onFingerSwipe = nullptr;
    m_Gestures.onGesture = nullptr;
    m_Gestures.Reset();
}

void mdlGestureEventManager::onUpdate(double /*seconds*/) {
    m_Gestures.Update(*m_Input, m_Loop->time());
}

void mdlGestureEventManager::OnFingerSwipe(const GestureFinger& finger) {
    _inputEventManager->Publish(
        InputEventType::SWIPE,
        SwipeEventMessage::GetPooled(toVector(finger.swipeDelta), toVector(finger.position)));
}

void mdlGestureEventManager::OnGesture(const QList<GestureFinger>& fingers) {
    // Published for a single finger as well, with the finger count; only the pinch below needs at
    // least two.
    _inputEventManager->Publish(InputEventType::GESTURE,
                                GestureEventMessage::GetPooled(static_cast<int>(fingers.size())));
    if (fingers.size() <= 1) {
        return;
    }
    const double scale = m_Gestures.PinchScale();
    // A scale of exactly 1.0 means the distance has not changed, so resting fingers send GESTURE
    // but no PINCH.
    if (scale != 1.0) {
        _inputEventManager->Publish(
            InputEventType::PINCH,
            PinchEventMessage::GetPooled(static_cast<float>(scale), toVector(m_Gestures.FingersCenter())));
    }
}

} // namespace pneumora

/*
 * Follows fingers from frame to frame and derives swipes, the list of touching fingers and a pinch
 * ratio from them. Update builds this frame's fingers from the previous ones, lets EndLifted
 * compare the two sets, and then replaces the old set. MeasureSpread runs before onGesture, so a
 * listener reads the pinch scale and centre of the same frame.
 */
#include "TouchGestures.h"

#include "Input.h"

#include <QLineF>

namespace pneumora {

void TouchGestures::Update(const platform::Input& input, double now) {
    // Without a window or a height the scale stays 1; a 720-pixel-high window gives 2, so a
    // 40-pixel move counts as 80.
    const double height = input.window() != nullptr ? input.window()->height() : 0.0;
    const double referenceScale = height > 0.0 ? 1440.0 / height : 1.0;
    QHash<int, GestureFinger> current;
    QList<GestureFinger> touching;
    for (const platform::Touch& touch : input.touches()) {
        Follow(touch.id, touch.position, now, current);
        touching.append(current.value(touch.id));
    }
    // The mouse counts while no finger touches, and it stays out of `touching`: it can swipe but
    // takes no part in the gesture list or the pinch.
    if (touching.isEmpty() && input.isButtonHeld(platform::Input::LeftButton)) {
        Follow(kMouseFingerId, input.pointerPosition(), now, current);
    }
    // Has to run before m_Fingers is overwritten, as a lifted finger exists only in the old set.
    EndLifted(current, now, referenceScale);
    m_Fingers = current;
    MeasureSpread(touching);
    if (!touching.isEmpty() && onGesture) {
        onGesture(touching);
    }
}

void TouchGestures::Follow(int id, QPointF position, double now, QHash<int, GestureFinger>& current) {
    // A known id keeps its start position, start time and trail; a new one starts here and now.
    GestureFinger finger = m_Fingers.value(id, GestureFinger{id, position, position, now, {}, {}});
    finger.position = position;
    finger.trail.emplace_back(now, position);
    // The oldest sample kept is the last one from before the flick's moments began.
    while (finger.trail.size() > 1 && finger.trail[1].first <= now - kFlickSeconds) {
        finger.trail.erase(finger.trail.begin());
    }
    current.insert(id, finger);
}

void TouchGestures::EndLifted(const QHash<int, GestureFinger>& current, double now, double referenceScale) {
    for (const GestureFinger& finger : std::as_const(m_Fingers)) {
        if (current.contains(finger.id)) {
            continue;
        }
        const QPointF travel = (finger.position - finger.startPosition) * referenceScale;
        const bool quick = now - finger.startTime <= kMaximumSwipeSeconds;
        const QPointF lastMoments =
            (finger.position - (finger.trail.empty() ? finger.position : finger.trail.front().second)) *
            referenceScale;
        const bool flicked = QLineF(QPointF(), lastMoments).length() >= kMinimumFlickDistance;
        if (quick && flicked && QLineF(QPointF(), travel).length() >= kMinimumSwipeDistance &&
            onFingerSwipe) {
            GestureFinger swiped = finger;
            swiped.swipeDelta = travel;
            onFingerSwipe(swiped);
        }
    }
}

void TouchGestures::MeasureSpread(const QList<GestureFinger>& touching) {
    m_PinchScale = 1.0;
    if (touching.isEmpty()) {
        m_PreviousSpread = 0.0;
        m_PreviousCount = 0;
        return;
    }
    QPointF sum;
    for (const GestureFinger& finger : touching) {
        sum += finger.position;
    }
    m_Center = sum / static_cast<double>(touching.size());
    double spread = 0.0;
    for (const GestureFinger& finger : touching) {
        spread += QLineF(m_Center, finger.position).length();
    }
    spread /= static_cast<double>(touching.size());
    // A finger added or lifted changes the spread by itself, so the ratio stays 1 for that frame.
    // A single finger has spread 0 and also stays at 1; a spread going from 100 to 110 gives 1.1.
    if (touching.size() == m_PreviousCount && m_PreviousSpread > 0.0) {
        m_PinchScale = spread / m_PreviousSpread;
    }
    m_PreviousSpread = spread;
    m_PreviousCount = static_cast<int>(touching.size());
}

// Forgets the followed fingers without reporting swipes for them.
void TouchGestures::Reset() {
    m_Fingers.clear();
    m_PreviousSpread = 0.0;
    m_PreviousCount = 0;
    m_PinchScale = 1.0;
}

} // namespace pneumora

#pragma once

#include <QHash>
#include <QList>
#include <QPointF>
#include <functional>
#include <utility>
#include <vector>

namespace platform {
class Input;
}

namespace pneumora {

// One finger as the gesture recogniser follows it; the mouse with its left button held is a finger too,
// so that a flick of the mouse swipes as a finger would.
struct GestureFinger {
    int id = 0;
    QPointF position;      // screen pixels, y up
    QPointF startPosition; // where it touched down
    double startTime = 0.0;
    // Its swipe in units of a 1440-pixel-high screen, so a swipe measures the same on every screen.
    QPointF swipeDelta;
    // Where it was over the last moments (frame time, position), oldest first.
    std::vector<std::pair<double, QPointF>> trail;
};

// Turns the per-frame touches into the notifications that the gesture adapter listens to: a swipe when
// a finger (or the held mouse) lifts after a quick, long enough move while it is still moving fast (a
// flick; a drag that turns a device and slows before it lets go is no swipe), and every frame while fingers
// touch the screen, the list of them. The pinch scale of a set of fingers is their spread against the
// spread they had in the previous frame.
class TouchGestures {
public:
    static constexpr double kMaximumSwipeSeconds = 0.5;
    // Of the 1440-pixel reference height.
    static constexpr double kMinimumSwipeDistance = 60.0;
    // Of the reference height too: how far it must still have moved in the last moments before it lifted.
    static constexpr double kFlickSeconds = 0.1;
    static constexpr double kMinimumFlickDistance = 80.0;
    static constexpr int kMouseFingerId = -1;

    std::function<void(const GestureFinger&)> onFingerSwipe;
    std::function<void(const QList<GestureFinger>&)> onGesture;

    // One frame: `now` is the frame time in seconds.
    void Update(const platform::Input& input, double now);
    // Ratio of the fingers' spread to their spread in the previous frame; 1 when unchanged or unknown.
    double PinchScale() const { return m_PinchScale; }
    // The middle of the fingers of this frame.
    QPointF FingersCenter() const { return m_Center; }
    void Reset();

private:
    void Follow(int id, QPointF position, double now, QHash<int, GestureFinger>& current);
    void EndLifted(const QHash<int, GestureFinger>& current, double now, double referenceScale);
    void MeasureSpread(const QList<GestureFinger>& touching);

    QHash<int, GestureFinger> m_Fingers;
    double m_PreviousSpread = 0.0;
    int m_PreviousCount = 0;
    double m_PinchScale = 1.0;
    QPointF m_Center;
};

} // namespace pneumora

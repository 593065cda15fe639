#pragma once

#include <QEasingCurve>
#include <QQuaternion>
#include <QVector3D>
#include <functional>

namespace pneumora::room {

// One eased change of a value over a time, stepped with frame time: a move, a turn or a field of view.
// Each frame's `advance` gives the value at the time reached; `done` runs once, in the step that ends it.
template <typename Value> class Tween {
public:
    using Mix = std::function<Value(const Value&, const Value&, float)>;

    Tween(Value from, Value to, double seconds, QEasingCurve::Type easing, Mix mix)
        : m_from(std::move(from))
        , m_to(std::move(to))
        , m_seconds(seconds)
        , m_easing(easing)
        , m_mix(std::move(mix)) {}

    void whenDone(std::function<void()> done) { m_done = std::move(done); }

    bool isRunning() const { return m_running; }

    Value advance(double seconds) {
        m_elapsed += seconds;
        const double progress = m_seconds > 0.0 ? std::min(1.0, m_elapsed / m_seconds) : 1.0;
        const Value value = m_mix(m_from, m_to, static_cast<float>(m_easing.valueForProgress(progress)));
        if (progress >= 1.0 && m_running) {
            m_running = false;
            if (m_done) {
                m_done();
            }
        }
        return value;
    }

private:
    Value m_from;
    Value m_to;
    double m_seconds;
    QEasingCurve m_easing;
    Mix m_mix;
    std::function<void()> m_done;
    double m_elapsed = 0.0;
    bool m_running = true;
};

inline QVector3D mixPositions(const QVector3D& from, const QVector3D& to, float amount) {
    return from + (to - from) * amount;
}

inline QQuaternion mixRotations(const QQuaternion& from, const QQuaternion& to, float amount) {
    return QQuaternion::slerp(from, to, amount);
}

inline float mixNumbers(const float& from, const float& to, float amount) {
    return from + (to - from) * amount;
}

} // namespace pneumora::room

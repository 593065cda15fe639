#pragma once

namespace pneumora {

// A value against a target range with 1 % hysteresis: inside the bounds it is in range, more than 1 % of
// the range's width outside a bound it is out of range, and in between the previous answer holds. A
// reversed range runs from its upper bound (low end) to its lower bound (high end).
struct PercentSliderRange {
    float lowerBound = -4000.0F;
    float upperBound = -4000.0F;
    bool reversed = false;

    // The value's place along the range, 0 at the low end and 1 at the high end (not clamped).
    float fraction(float value) const;
    // In range (true), out of range (false), or unchanged (the previous answer).
    bool withinRange(float value, bool previous) const;
};

// Time in range of simulated seconds: it grows while in range, and starts again from zero once the value
// has been out of range for more than 120 s. The shown hours and minutes keep their values out of range.
class RangeTimer {
public:
    void step(bool withinRange, double simulatedSeconds);
    double secondsInRange() const { return m_inRange; }
    int hours() const { return m_hours; }
    int minutes() const { return m_minutes; }

private:
    double m_inRange = 0.0;
    double m_outOfRange = 0.0;
    int m_hours = 0;
    int m_minutes = 0;
};

} // namespace pneumora

/*
 * Places a value on a target range, judges it with hysteresis, and counts the simulated time spent
 * inside.
 */
#include "PercentSliderRange.h"

#include <cmath>

namespace pneumora {

float PercentSliderRange::fraction(float value) const {
    const float width = std::fabs(upperBound - lowerBound);
    const float fromLowEnd = (value - (reversed ? upperBound : lowerBound)) / width;
    return reversed ? 1.0F - fromLowEnd : fromLowEnd;
}

bool PercentSliderRange::withinRange(float value, bool previous) const {
    // For bounds 30 and 40 the margin is 0.1: 40.05 keeps the previous answer and 40.2 is out.
    const float margin = std::fabs(upperBound - lowerBound) / 100.0F;
    const float low = reversed ? upperBound : lowerBound;
    const float high = reversed ? lowerBound : upperBound;
    if (low <= value && value <= high) {
        return true;
    }
    if (value < low - margin || value > high + margin) {
        return false;
    }
    return previous;
}

void RangeTimer::step(bool withinRange, double simulatedSeconds) {
    if (withinRange) {
        // Clearing this on each return means that only an unbroken absence can reset the time.
        m_outOfRange = 0.0;
        m_inRange += simulatedSeconds;
        // 3725 s gives 62 whole minutes, shown as 1 h 2 min.
        const double minutes = std::floor(m_inRange / 60.0);
        m_hours = static_cast<int>(std::floor(minutes / 60.0));
        m_minutes = static_cast<int>(std::fmod(minutes, 60.0));
        return;
    }
    m_outOfRange += simulatedSeconds;
    if (m_outOfRange > 120.0) {
        m_inRange = 0.0;
    }
}

} // namespace pneumora

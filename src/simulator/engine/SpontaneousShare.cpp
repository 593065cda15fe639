/*
 * Keeps a queue of recent breath lengths with their running sum, trims it from the old end as
 * breaths arrive, and reports the spontaneous ones as a percentage by count, not by time.
 */
#include "SpontaneousShare.h"

#include <algorithm>
#include <cmath>

namespace pneumora {

// The newest breath always counts; older ones leave once the newer ones alone fill the window.
void SpontaneousShare::Add(float breathSeconds, bool spontaneous) {
    // A NaN or an infinity would stay in the running sum for good, so it counts as zero seconds.
    const float seconds = std::isfinite(breathSeconds) ? std::max(breathSeconds, 0.0F) : 0.0F;
    m_breaths.push_back({seconds, spontaneous});
    m_seconds += seconds;
    // With 25, 20, 20 and a new 20 s the sum is 85; without the 25 it is still 60, so the 25
    // leaves.
    while (m_breaths.size() > 1 && m_seconds - m_breaths.front().seconds >= WindowSeconds) {
        m_seconds -= m_breaths.front().seconds;
        m_breaths.pop_front();
    }
}

void SpontaneousShare::Clear() {
    m_breaths.clear();
    m_seconds = 0.0F;
}

float SpontaneousShare::Percent() const {
    if (m_breaths.empty()) {
        return 0.0F;
    }
    const auto spontaneous = std::count_if(m_breaths.begin(), m_breaths.end(),
                                           [](const Breath& breath) { return breath.spontaneous; });
    return 100.0F * static_cast<float>(spontaneous) / static_cast<float>(m_breaths.size());
}

} // namespace pneumora

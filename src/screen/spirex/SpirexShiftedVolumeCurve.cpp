/*
 * Recognises the caption of the shifted volume curve and builds its segments in one pass, first
 * looking for the turn from negative to non-negative and then emitting moved samples.
 */
#include "SpirexShiftedVolumeCurve.h"

#include <algorithm>
#include <limits>

namespace pneumora {

bool drawsShiftedVolumeCurve(const QString& verticalCaption) {
    return verticalCaption.toUpper() == QLatin1StringView("VOLUME11");
}

namespace {
struct Shift {
    float left = 0.0F;  // pixels
    float raise = 0.0F; // vertical units
    int back = 0;       // samples
};
} // namespace

std::vector<SpirexCurveSegment> shiftedVolumeSegments(const std::vector<float>& horizontal,
                                                      const std::vector<float>& vertical,
                                                      const std::function<QPointF(float, float)>& point) {
    const int n = static_cast<int>(std::min(horizontal.size(), vertical.size()));
    const auto h = [&](int k) { return horizontal[static_cast<std::size_t>(k)]; };
    const auto v = [&](int k) { return vertical[static_cast<std::size_t>(k)]; };
    std::vector<SpirexCurveSegment> segments;
    float lowest = std::numeric_limits<float>::max();
    int lowestAt = 0;
    bool turned = false;
    Shift shift;
    for (int i = 1; i < n; ++i) {
        if (!turned) {
            // Looking at both ends lets sample 0 count towards the lowest volume when i is 1.
            for (int k : {i - 1, i}) {
                if (v(k) < lowest) {
                    lowest = v(k);
                    lowestAt = k;
                }
            }
            turned = v(i - 1) < 0.0F && v(i) >= 0.0F;
            if (turned) {
                // For volumes 0.2, -0.3, -0.1, 0.1 the turn is at i = 3: raise is 0.1 + 0.3 = 0.4
                // and back is 3 - 1 = 2, so segment 3 joins samples 0 and 1.
                shift = {h(i), v(i) - lowest, i - lowestAt};
            } else {
                if (v(i - 1) >= 0.0F && v(i) >= 0.0F) {
                    segments.push_back({i, point(h(i - 1), v(i - 1)), point(h(i), v(i))});
                }
                continue;
            }
        }
        const int a = i - 1 - shift.back;
        // Happens when the lowest volume is sample 0, which has no predecessor to start a segment
        // from.
        if (a < 0) {
            continue;
        }
        const auto shifted = [&](int k) {
            return point(h(k), v(k) + shift.raise) - QPointF(shift.left, 0.0);
        };
        segments.push_back({i, shifted(a), shifted(a + 1)});
    }
    return segments;
}

} // namespace pneumora
